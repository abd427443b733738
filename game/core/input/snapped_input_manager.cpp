/*
 * Takes a finger by its id, then follows it through the frame's touch list instead of pointer
 * events, so the drag continues outside the object.
 */
#include "game/core/input/snapped_input_manager.h"

#include "engine/input/input.h"

using namespace engine;

namespace Utilities {

void SnappedInputManager::OnPointerEnter(const Pointer& pointer) {
  if (std::ranges::count(TouchIdList, pointer.id) > 0) return;
  _pointerId = pointer.id;
  TouchIdList.push_back(pointer.id);
  _thisSnaps = true;
  ObjectSelected(pointer);
}

void SnappedInputManager::OnFrame() {
  const std::span<const Touch> touches = Input::Touches();
  // The list is shared by the instances, so this also drops ids that no instance is left to erase.
  if (touches.empty()) TouchIdList.clear();
  if (!_thisSnaps) return;

  if (const auto touch = std::ranges::find(touches, _pointerId, &Touch::id); touch != touches.end()) {
    _lastTouchPosition = Vec3(touch->position, 0);
    SnapAndDrag(_lastTouchPosition);
  } else {
    _thisSnaps = false;
    std::erase(TouchIdList, _pointerId);
    ObjectReleased(_lastTouchPosition);
  }
}

}  // namespace Utilities
