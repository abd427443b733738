// The parts that popups have in common.
#pragma once

#include "art/ui/motion.h"
#include "art/ui/skin.h"

namespace art {

/// An inactive child that fills the screen, on a canvas of its own.
engine::Object& AddScreen(engine::Object& parent, std::string name, int canvasOrder);

/// A dimmed screen with content that springs in. The content is centred above the banner, and has 620 units of room
/// upward and downward on the squattest screen.
class Dialog {
 public:
  static constexpr float kClosingSeconds = .25f;

  explicit Dialog(engine::Object& parent);

  engine::ui::Image& Dimmer() const { return _dimmer; }
  engine::Object& Content() const { return _content; }

  /// Clips for the owner's animator, to add tracks and events to.
  engine::Clip Opening(float seconds = .4f) const;
  /// It lasts `kClosingSeconds` beyond the delay.
  engine::Clip Closing(float delay = 0) const;

 private:
  engine::ui::Image& _dimmer;
  engine::Object& _content;
};

/// Slowly turning rays with glints among them, to set a prize off.
engine::Object& AddSunburst(engine::Object& parent, engine::Vec2 position, float diameter);
/// The big green button that starts a rewarded video. It breathes.
engine::ui::Button& AddVideoButton(engine::Object& parent, std::string name, engine::ui::Place place,
                                   std::string label);
/// The quiet one beneath it.
engine::ui::Button& AddNoThanksButton(engine::Object& parent, engine::ui::Place place);

}  // namespace art
