/*
 * Turns the first finger's offset from the base, in units of `_radius`, into a direction no longer
 * than 1, and moves the handle to match. Later fingers are ignored until Release, which recentres
 * the handle and returns the base to the position saved on touch.
 */
#include "engine/ui/joystick.h"

namespace engine::ui {

void Joystick::OnPointerDown(const Pointer& pointer) {
  if (_finger || !IsInteractable()) return;
  _restPosition = _base->GetObject().LocalPosition();
  _finger = pointer.id;
  if (_isFloating) _base->SetScreenPosition(pointer.position);
  OnDrag(pointer);
}

void Joystick::OnDrag(const Pointer& pointer) {
  if (_finger != pointer.id) return;
  constexpr float kRoundingError = 1e-4f;
  Vec2 lean = _base->ScreenToLocal(pointer.position) / _radius;
  float length = glm::length(lean);
  if (_isFloating && _isDragged && length > 1) {
    const Vec2 base = _base->ScreenPosition();
    // Pulls the base along until the finger is on the rim: at a length of 1.5 it moves a third of
    // the way, leaving 1.
    _base->SetScreenPosition(base + (pointer.position - base) * (1 - 1 / length));
    lean = _base->ScreenToLocal(pointer.position) / _radius;
    length = glm::length(lean);
  }
  Tilt(length > std::max(_deadZone, kRoundingError) ? lean / std::max(length, 1.f) : Vec2(0));
}

void Joystick::OnPointerUp(const Pointer& pointer) {
  if (_finger == pointer.id) Release();
}

void Joystick::Tilt(Vec2 lean) {
  _direction = lean;
  if (_handle) _handle->GetObject().SetLocalPosition(Vec3(lean * _radius, 0));
}

void Joystick::Release() {
  // Without a finger `_restPosition` may never have been saved, so the base stays put.
  if (_finger && _base) _base->GetObject().SetLocalPosition(_restPosition);
  _finger.reset();
  Tilt({0, 0});
}

}  // namespace engine::ui
