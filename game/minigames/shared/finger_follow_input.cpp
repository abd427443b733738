#include "game/minigames/shared/finger_follow_input.h"

using namespace engine;

void FingerFollowInput::InitializeOnStart() {
  // Ahead of the base's own listeners, so that the first click comes before the select.
  inputEventHandler->PointerDowned.Add(this, [this](const Pointer&) { OnFirstClick(); });
  inputEventHandler->PointerDragged.Add(this, [this](const Pointer& pointer) { _movedFingers.insert(pointer.id); });
  PlayerInputBase::InitializeOnStart();
  inputEventHandler->PointerUpped.Add(this, [this](const Pointer& pointer) {
    if (_movedFingers.erase(pointer.id) > 0) OnObjectEndDrag(pointer);
  });
}
