/*
 * Turns the handler's pointer events into a press, drags and a release for the whole hand: the
 * first finger down raises OnSelected, later ones only join Touches, and OnRelease waits until
 * that list is empty.
 */
#include "game/minigames/keyboard_slime/keyboard_slime_input.h"

#include "engine/core/screen.h"

using namespace engine;

void KC_InputManager::InitializeOnStart() {
  // The base's own finger bookkeeping is not used: the handler's events come here.
  inputEventHandler->PointerDowned.Add(this, &KC_InputManager::OnDown);
  inputEventHandler->PointerDragged.Add(this, &KC_InputManager::OnDrag);
  inputEventHandler->PointerUpped.Add(this, &KC_InputManager::OnUp);
  ActivateController();
  _inputEnabled = true;
}

bool KC_InputManager::IsTouching(const Pointer& pointer) const {
  return std::ranges::any_of(Touches, [&](const auto& touch) { return touch.Get() == &pointer; });
}

void KC_InputManager::OnDown(const Pointer& pointer) {
  if (!_inputEnabled) return;
  if (Touches.empty()) {
    OnSelected();
    CurrentActiveTouch = pointer;
    Touches.emplace_back(pointer);
  }
  // The first finger was added just above, so IsTouching keeps it from being listed twice.
  if (!IsTouching(pointer) && MultiTouchSupport) Touches.emplace_back(pointer);
}

// Does not look at _inputEnabled, so a finger lifted after DisableInput still raises OnRelease.
void KC_InputManager::OnUp(const Pointer& pointer) {
  const bool wasActive = CurrentActiveTouch.Get() == &pointer;
  // A record whose finger has gone is dropped along with it.
  std::erase_if(Touches, [&](const auto& touch) { return !touch || touch.Get() == &pointer; });
  if (Touches.empty()) {
    CurrentActiveTouch = {};
    OnRelease();
  } else if (wasActive) {
    // The oldest finger still down takes over.
    CurrentActiveTouch = Touches.front();
  }
}

void KC_InputManager::OnDrag(const Pointer& pointer) {
  if (!MultiTouchSupport && CurrentActiveTouch.Get() != &pointer) return;
  if (Touches.empty() || !_inputEnabled) return;
  _totalDragDelta = Vec2(0);
  for (const auto& touch : Touches) {
    if (touch) _totalDragDelta += touch->delta;
  }
  const float width = Screen::Width();
  // The threshold tests pixels, while both reported axes are divided by the width: at 1080 wide, a
  // sum of (54, 0) passes 1.11 and reports (.05, 0).
  if (glm::length(_totalDragDelta) > _inputMinThresold / width)
    OnDragged(_totalDragDelta.x / width, _totalDragDelta.y / width);
}

void KC_InputManager::DisableInput() {
  _inputEnabled = false;
  Touches.clear();
}
