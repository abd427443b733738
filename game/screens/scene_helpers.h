// Small conveniences for the code that builds screens.
#pragma once

#include "art/ui/dialog.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/screens/canvas_order.h"

namespace UI {

/// Adds a screen that `UIManager` will file under `type`, closed, on a canvas of its own.
template <class Screen, class Key>
Screen& AddKeyedScreen(engine::Object& parent, std::string name, Key type, int canvasOrder) {
  auto& screen = art::AddScreen(parent, std::move(name), canvasOrder).template Add<Screen>();
  screen._type = type;
  return screen;
}

/// The action of a clip's event: tells the detector's listeners that name, which must be a literal.
inline engine::Action Relay(Utilities::AnimEventTriggerDetector& detector, std::string_view name) {
  return [&detector, name] { detector.OnAnimEvent(name); };
}

}  // namespace UI
