/*
 * Turns the raw touches of one object into select, drag, release and hand-over hooks for a
 * subclass. The handler is found on creation and subscribed to on start, after which activating
 * and deactivating only switch it on and off.
 */
#include "game/core/input/player_input_base.h"

using namespace engine;

void PlayerInputBase::InitializeOnCreate() {
  inputEventHandler = GetObject().GetOrAdd<InputEventHandler>();
  _touchIDlist.clear();
}

void PlayerInputBase::InitializeOnStart() {
  inputEventHandler->PointerDowned.Add(this, &PlayerInputBase::OnPressed);
  inputEventHandler->PointerDragged.Add(this, &PlayerInputBase::OnMoved);
  inputEventHandler->PointerUpped.Add(this, &PlayerInputBase::OnLifted);
  ActivateController();
}

void PlayerInputBase::ActivateController() {
  auto& handler = GetObject().GetOrAdd<InputEventHandler>();
  // Activating a handler that is already on skips this, so a finger held at that moment goes on
  // driving.
  if (!handler.IsEnabled()) {
    // A finger that lifted while we were deaf would stay the driving one for ever.
    _touchingInputID = kNoFinger;
    _touchIDlist.clear();
  }
  handler.SetEnabled(true);
  InitOnActivate();
}

void PlayerInputBase::DeactivateController() { GetObject().GetOrAdd<InputEventHandler>().SetEnabled(false); }

void PlayerInputBase::OnPressed(const Pointer& pointer) {
  _lastData = pointer;
  if (MultiTouchSupport) {
    if (std::ranges::count(_touchIDlist, pointer.id) == 0) _touchIDlist.push_back(pointer.id);
    if (_touchingInputID == kNoFinger) _touchingInputID = pointer.id;
    if (_touchingInputID == pointer.id) OnObjectSelected(pointer);
  } else if (_touchingInputID == kNoFinger) {
    // The hook runs before the id is stored, so an override still reads kNoFinger here; the
    // multi-touch branch stores it first.
    OnObjectSelected(pointer);
    _touchingInputID = pointer.id;
  }
}

void PlayerInputBase::OnMoved(const Pointer& pointer) {
  _lastData = pointer;
  if (pointer.id == _touchingInputID) {
    OnObjectDragged(pointer);
  } else if (MultiTouchSupport) {
    OnMultitouchOtherFingersDragged(pointer);
  }
}

void PlayerInputBase::OnLifted(const Pointer& pointer) {
  _lastData = pointer;
  std::erase(_touchIDlist, pointer.id);
  if (pointer.id != _touchingInputID) return;
  // With 3, 5 and 7 pressed in that order, lifting 3 hands over to 5. Single touch does not fill
  // the list, so there the lift is a release.
  if (_touchIDlist.empty()) {
    _touchingInputID = kNoFinger;
    OnObjectReleased(pointer);
  } else {
    _touchingInputID = _touchIDlist.front();
    OnFingerChanged(pointer, _touchingInputID);
  }
}
