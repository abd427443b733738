#pragma once

#include "engine/ui/button.h"

namespace engine::ui {

/// An on-screen stick, worked by one finger anywhere in its rectangle.
class Joystick : public Control {
 public:
  // Set by the scene.
  Ref<Rect> _base;    ///< A child.
  Ref<Rect> _handle;  ///< A child of the base.
  float _radius = 140;
  float _deadZone = 0;
  bool _isFloating = true;  ///< The base jumps to the finger, and returns when it lifts.
  /// A finger that leaves the radius drags a floating base along, so that a stroke back leans the other way at once.
  bool _isDragged = false;

  /// At most 1 long; exactly zero at rest.
  Vec2 Direction() const { return _direction; }
  float Horizontal() const { return Direction().x; }
  float Vertical() const { return Direction().y; }

 private:
  void OnDisable() override { Release(); }
  void OnPointerDown(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnPointerUp(const Pointer& pointer) override;
  void Tilt(Vec2 lean);
  void Release();

  std::optional<int> _finger;
  Vec3 _restPosition;
  Vec2 _direction{0};
};

}  // namespace engine::ui
