/*
 * Turns drag deltas into moves of a target object and lets a visible model lag behind it. Drag
 * events run `Move`, which keeps the target inside its box; the frame or the physics callback, as
 * the follow rule selects, runs `FollowStep`, so input and model meet only through the target's
 * position. The nozzle feeds the same two steps from its own input handler and adds a press state.
 */
#include "game/minigames/shared/lagged_tool.h"

#include "engine/core/time.h"

using namespace engine;

namespace {

constexpr float kConstantTimeTerm = .01f;

}  // namespace

void LaggedToolController::Attach() {
  Dispose();
  // Remembers the input actually subscribed to, so `Dispose` still finds it if the scene reference
  // is changed meanwhile.
  _attachedTo = _inputManager;
  _inputManager->OnDrag.Add(this, &LaggedToolController::Move);
  _inputManager->OnSelected.Add(this, &LaggedToolController::OnObjectSelected);
  _inputManager->OnReleased.Add(this, &LaggedToolController::OnObjectRelease);
  // Members that step from their own position skip this, since `Move` never reads their target.
  if (!_rules.stepsFromOwnPosition) _targetPosWithoutLerp->SetPosition(CharacterModel->Position());
}

void LaggedToolController::Dispose() {
  if (!_attachedTo) return;
  _attachedTo->OnDrag.RemoveAll(this);
  _attachedTo->OnSelected.RemoveAll(this);
  _attachedTo->OnReleased.RemoveAll(this);
  _attachedTo = {};
}

void LaggedToolController::Move(const Pointer& pointer) {
  const int second = _rules.plane == Plane::XZ ? 2 : 1;
  Vec3 p = _rules.stepsFromOwnPosition ? _charModelPos : _targetPosWithoutLerp->Position();
  // With a step of .05, a drag of 10 units adds .5: from x = .8 that gives 1.3, clamped to 1.
  p.x = std::clamp(p.x + pointer.delta.x * _stepSize, _xMin, _xMax);
  p[second] = std::clamp(p[second] + pointer.delta.y * _stepSize, _yMin, _yMax);
  if (_rules.writesWorldOnFloor) p.y = 0;
  _charModelPos = p;
  if (_rules.writesWorldOnFloor) {
    _targetPosWithoutLerp->SetPosition(p);
  } else {
    _targetPosWithoutLerp->SetLocalPosition(p);
  }
}

void LaggedToolController::MoveTargetWithLerp() {
  const float term = _rules.timeTerm == TimeTerm::Frame      ? Time::Delta()
                     : _rules.timeTerm == TimeTerm::Constant ? kConstantTimeTerm
                                                             : Time::kPhysicsStep;
  // The constant term with k = 5 gives 1 - .5^.05, about .034. `SmoothDamp` takes it as a time,
  // the linear follow as the share of the gap closed in one step.
  const float s = SmoothingTime(term, ControlLerpSensitivity);
  const Vec3 position = CharacterModel->Position(), target = _targetPosWithoutLerp->Position();
  CharacterModel->SetPosition(_rules.follow == Follow::Damped ? SmoothDamp(position, target, vel, s, Time::Delta())
                                                              : position + (target - position) * Clamp01(s));
}

void LaggedToolController::FollowStep() {
  BeforeFollow();
  MoveTargetWithLerp();
  AfterFollow();
}

void LaggedToolController::OnFrame() {
  EachFrame();
  if (_rules.follow == Follow::Damped && IsFollowing()) FollowStep();
}

void LaggedToolController::OnPhysicsStep() {
  if (_rules.follow == Follow::Linear && IsFollowing()) FollowStep();
}

void AirNozzleController::AttachNozzle() {
  DetachNozzle();
  _attachedInput = _inputHandler;
  _inputHandler->DragInput.Add(this, &AirNozzleController::ControlCharacter);
  // Registered under `this` although it is a lambda, so that `RemoveAll(this)` drops it too.
  _inputHandler->PointerDownInput.Add(this, [this](const Pointer& pointer) { OnPressed(&pointer); });
  _inputHandler->PointerUpInput.Add(this, [this](const Pointer& pointer) { OnReleased(&pointer); });
}

void AirNozzleController::DetachNozzle() {
  if (!_attachedInput) return;
  _attachedInput->DragInput.RemoveAll(this);
  _attachedInput->PointerDownInput.RemoveAll(this);
  _attachedInput->PointerUpInput.RemoveAll(this);
  _attachedInput = {};
}

void AirNozzleController::OnPressed(const Pointer*) {
  // Set ahead of the hook, so `OnPress` already sees `IsPressed()` as true.
  _isPressed = true;
  OnPress();
}

void AirNozzleController::OnReleased(const Pointer*) {
  _isPressed = false;
  OnRelease();
}

void AirNozzleController::ControlCharacter(const Pointer& pointer) {
  if (!_isPressed) OnPressed(&pointer);
  Move(pointer);
}

void AirNozzleController::ControlCharacterWithLerp() { FollowStep(); }

// Replaces the base step and its test of the follow rule; the linear rule still keeps `OnFrame`
// from following as well.
void AirNozzleController::OnPhysicsStep() {
  if (IsFollowing()) ControlCharacterWithLerp();
}
