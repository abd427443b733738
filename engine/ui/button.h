#pragma once

#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

/// Base of what a finger operates. Its whole rectangle takes touches, with or without a graphic.
class Control : public Component, public PointerHandler {
 public:
  bool _isInteractable = true;

  /// Its own flag and that of every group above it.
  bool IsInteractable() const;
};

class Button : public Control {
 public:
  Event<> Clicked;
  /// True when a finger goes down on it and false when that lifts, slides off or the button is hidden: for its look.
  Event<bool> PressedChanged;
};

class Toggle : public Button {
 public:
  /// Shown while it is on, and while it is off. Both are optional.
  Ref<Object> _onMark;
  Ref<Object> _offMark;

  Event<bool> Changed;

  bool IsOn() const;
  void SetOn(bool on, bool notify = true);
};

}  // namespace engine::ui
