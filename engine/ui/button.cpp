#include "engine/ui/button.h"

#include <utility>

#include "engine/ui/scroll_view.h"

namespace engine::ui {

bool Control::IsInteractable() const {
  for (const Object* object = &GetObject(); object; object = object->Parent()) {
    const auto* group = object->Get<Group>();
    if (group && group->IsEnabled() && !group->_isInteractable) return false;
  }
  return _isInteractable;
}

void Control::OnDrag(const Pointer& pointer) {
  if (auto* scrollView = GetObject().GetInParents<ScrollView>()) scrollView->Claim(pointer);
}

void Button::OnDisable() {
  _finger.reset();
  _clickingFinger.reset();
  SetPressed(false);
}

void Button::OnPointerDown(const Pointer& pointer) {
  _clickingFinger.reset();
  if (!IsInteractable()) return;
  _finger = _clickingFinger = pointer.id;
  SetPressed(true);
}

void Button::OnPointerUp(const Pointer& pointer) {
  if (_finger != pointer.id) return;
  _finger.reset();
  SetPressed(false);
}

void Button::OnPointerEnter(const Pointer& pointer) {
  if (_finger == pointer.id) SetPressed(true);
}

void Button::OnPointerExit(const Pointer& pointer) {
  if (_finger == pointer.id) SetPressed(false);
}

// A press that went down while the button was out of play is not its click, though the button is back by the lift.
void Button::OnPointerClick(const Pointer& pointer) {
  if (std::exchange(_clickingFinger, std::nullopt) != pointer.id || !IsInteractable()) return;
  OnClick();
  Clicked();
}

void Button::SetPressed(bool pressed) {
  if (std::exchange(_isPressed, pressed) != pressed) PressedChanged(pressed);
}

void Toggle::SetOn(bool on, bool notify) {
  const bool hasChanged = std::exchange(_isOn, on) != on;
  if (_onMark) _onMark->SetActive(on);
  if (_offMark) _offMark->SetActive(!on);
  if (hasChanged && notify) Changed(on);
}

}  // namespace engine::ui
