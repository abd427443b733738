/*
 * Moves tools by relative drags: StepTarget places a clamped target from the tool's present
 * position, and Approach returns a point part of the way there. The blower applies that point at
 * each drag and also smooths toward the same target every frame, so both paths write the object's
 * position. Initialize has to come first, as OnFrame does nothing without an input.
 */
#include "game/minigames/shared/drag_step_mover.h"

#include "engine/core/time.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/minigames/shared/magnet.h"

using Managers::VibrationManager;

using namespace engine;

void DragStepMover::ResetTarget() { _targetMovementPosition = GetObject().Position(); }

void DragStepMover::StepTarget(Vec3 movement) {
  const Vec3 position = GetObject().Position();
  const int second = SecondAxis();
  const Vec2 range = SecondRange();
  _targetMovementPosition = position;
  // Measured from the tool, not from the old target, so unfinished steps do not pile up. From x =
  // 0.95, a movement of 2 at step size 0.1 gives 1.15, which a MaxX of 1 cuts to 1.
  _targetMovementPosition.x = std::clamp(position.x + movement.x * _stepSize, MinX, MaxX);
  _targetMovementPosition[second] = std::clamp(position[second] + movement.y * _stepSize, range.x, range.y);
}

Vec3 DragStepMover::Approach() const {
  const Vec3 position = GetObject().Position();
  // A frame of 0.02 s at a _smooth of 5 covers a tenth of the way. The cap at 1 keeps a long frame
  // from overshooting the target.
  const float share = std::clamp(Time::Delta() * _smooth, 0.f, 1.f);
  return position + (_targetMovementPosition - position) * share;
}

void DampedDragStepMover::DampedStep(Vec3 goal, float smoothTime) {
  _finalPosition = SmoothDamp(Approach(), goal, velocity, smoothTime, Time::Delta());
  GetObject().SetPosition(_finalPosition);
}

namespace BlowClean {

void DustBlowerMover::Initialize(PassThroughInput& input, DustBlowerMagnet& magnet) {
  // Has to precede the assignment below, since Dispose unsubscribes from whatever _input still
  // holds.
  Dispose();
  _input = input;
  _magnet = magnet;
  _input->OnDragDelta.Add(this, &DustBlowerMover::OnObjectDragged);
  _input->OnSelected.Add(this, &DustBlowerMover::OnObjectSelected);
  _input->OnRelease.Add(this, &DustBlowerMover::OnObjectReleased);
  _isAttached = true;
  ResetTarget();
  _finalPosition = _targetMovementPosition;
  if (_particleObject) _particleObject->SetActive(false);
}

void DustBlowerMover::Dispose() {
  if (_input) {
    _input->OnDragDelta.RemoveAll(this);
    _input->OnSelected.RemoveAll(this);
    _input->OnRelease.RemoveAll(this);
  }
  if (_isAttached && _particleObject) _particleObject->SetActive(false);
  _isAttached = false;
}

void DustBlowerMover::OnFrame() {
  if (!_input) return;  // not yet placed
  _finalPosition =
      SmoothDamp(GetObject().Position(), _targetMovementPosition, velocity, _smoothDampTime, Time::Delta());
  GetObject().SetPosition(_finalPosition);
}

void DustBlowerMover::OnObjectDragged(Vec3 movement) {
  // The target has to be renewed before Approach reads it, or the tool would step toward the
  // previous drag's target.
  StepTarget(movement);
  GetObject().SetPosition(Approach());
}

void DustBlowerMover::OnObjectSelected(const Pointer&) {
  if (_particleObject) _particleObject->SetActive(true);
  VibrationManager::Vibrate(HapticType::HeavyImpact);
  VibrationManager::ContinuousHaptic(.3f, 1, 99, this, true);
  _magnet->Enable();
}

void DustBlowerMover::OnObjectReleased(const Pointer&) {
  if (_particleObject) _particleObject->SetActive(false);
  VibrationManager::StopAllHaptics();
  VibrationManager::Vibrate(HapticType::SoftImpact);
}

}  // namespace BlowClean
