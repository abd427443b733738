#pragma once

#include <optional>

#include "engine/input/pointer.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

/// Base of what a finger operates. Its whole rectangle takes touches, with or without a graphic.
class Control : public Component, public PointerHandler {
 public:
  bool _isInteractable = true;

  /// Its own flag and that of every group above it.
  bool IsInteractable() const;

 protected:
  /// Gives a finger that has travelled far enough to the scroll view around it, if there is one.
  void OnDrag(const Pointer& pointer) override;
};

class Button : public Control {
 public:
  Event<> Clicked;
  /// True when a finger goes down on it and false when that lifts, slides off or the button is hidden: for its look.
  Event<bool> PressedChanged;

 protected:
  /// Just before `Clicked`.
  virtual void OnClick() {}

  void OnDisable() override;
  void OnPointerDown(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void OnPointerClick(const Pointer& pointer) override;
  void OnPointerEnter(const Pointer& pointer) override;
  void OnPointerExit(const Pointer& pointer) override;

 private:
  void SetPressed(bool pressed);

  std::optional<int> _finger;
  std::optional<int> _clickingFinger;  ///< The finger whose press it took, until that finger's click
  bool _isPressed = false;
};

class Toggle : public Button {
 public:
  /// Shown while it is on, and while it is off. Both are optional.
  Ref<Object> _onMark;
  Ref<Object> _offMark;

  Event<bool> Changed;

  bool IsOn() const { return _isOn; }
  /// Notifies only of a real change.
  void SetOn(bool on, bool notify = true);

 protected:
  void OnEnable() override { SetOn(_isOn); }
  void OnClick() override { SetOn(!_isOn); }

 private:
  bool _isOn = false;
};

}  // namespace engine::ui
