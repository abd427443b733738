/*
 * Keeps a floating centre and reports the finger's offset from it in radii, with the ratio at
 * release or finger change kept for the next press or finger.
 */
#include "game/minigames/shared/dpad_input.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"

using namespace engine;

DpadInput::DpadInput(const Rules& rules) : _rules(rules), _dpadRadius(Screen::Width() * rules.radiusInScreenWidths) {
  MultiTouchSupport = rules.isMultiTouch;
}

void DpadInput::OnObjectSelected(const Pointer& pointer) {
  currentDeltaRatio = _rules.resumes ? currentDeltaRatio : Vec2(0);
  // Puts the centre where the finger already reads as the last ratio: with radius 360, ratio .5
  // and a press at x = 600, it is at 420.
  _dpadCenter = pointer.position - (_rules.resumes ? lastDeltaRatio : Vec2(0)) * _dpadRadius;
  _isHeld = true;
  OnSelected(Vec3(pointer.delta, 0));
}

void DpadInput::OnObjectDragged(const Pointer& pointer) {
  if (_rules.pullsCenter && glm::distance(pointer.position, _dpadCenter) > _dpadRadius) {
    _dpadCenter = pointer.position - Normalize(pointer.position - _dpadCenter) * _dpadRadius;
  }
  currentDeltaRatio = (pointer.position - _dpadCenter) / _dpadRadius;
  OnDrag(Vec3(currentDeltaRatio, 0));
}

void DpadInput::OnObjectReleased(const Pointer&) {
  lastDeltaRatio = currentDeltaRatio;
  _isHeld = false;
  OnRelease();
}

void DpadInput::OnFingerChanged(const Pointer&, int newFingerID) {
  if (_rules.resumes) return;
  lastDeltaRatio = currentDeltaRatio;
  for (const Touch& touch : Input::Touches()) {
    // Re-centred so the ratio doesn't jump between fingers; without a matching touch the centre
    // stays.
    if (touch.id == newFingerID) _dpadCenter = touch.position - lastDeltaRatio * _dpadRadius;
  }
}
