#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace Utilities {

/// Captures a finger that presses or slides onto its object, and follows it until it leaves the screen.
class SnappedInputManager : public engine::Component, public engine::PointerHandler {
 public:
  engine::Event<const engine::Pointer&> ObjectSelected;
  engine::Event<const engine::Pointer&> PointerDrag;
  // Screen positions, with z = 0.
  engine::Event<engine::Vec3> SnapAndDrag;  ///< Every frame while a finger is captured.
  engine::Event<engine::Vec3> ObjectReleased;
  engine::Event<engine::Vec3> PointerExit;

  bool ThisSnaps() const { return _thisSnaps; }

  void OnPointerDown(const engine::Pointer& pointer) override { OnPointerEnter(pointer); }
  void OnPointerEnter(const engine::Pointer& pointer) override;
  void OnDrag(const engine::Pointer& pointer) override { PointerDrag(pointer); }
  void OnPointerUp(const engine::Pointer& pointer) override { OnPointerExit(pointer); }
  void OnPointerExit(const engine::Pointer& pointer) override { PointerExit(engine::Vec3(pointer.position, 0)); }

 private:
  void OnFrame() override;

  static inline std::vector<int> TouchIdList;  // the fingers that any instance has captured

  bool _thisSnaps = false;
  int _pointerId = 0;
  engine::Vec3 _lastTouchPosition{0};
};

}  // namespace Utilities
