#include "game/minigames/shared/drag_step_mover.h"

#include "engine/core/time.h"

using namespace engine;

void DragStepMover::ResetTarget() { _targetMovementPosition = GetObject().Position(); }

void DragStepMover::StepTarget(Vec3 movement) {
  const Vec3 position = GetObject().Position();
  const int second = SecondAxis();
  const Vec2 range = SecondRange();
  _targetMovementPosition = position;
  _targetMovementPosition.x = std::clamp(position.x + movement.x * _stepSize, MinX, MaxX);
  _targetMovementPosition[second] = std::clamp(position[second] + movement.y * _stepSize, range.x, range.y);
}

Vec3 DragStepMover::Approach() const {
  const Vec3 position = GetObject().Position();
  const float share = std::clamp(Time::Delta() * _smooth, 0.f, 1.f);
  return position + (_targetMovementPosition - position) * share;
}

void DampedDragStepMover::DampedStep(Vec3 goal, float smoothTime) {
  _finalPosition = SmoothDamp(Approach(), goal, velocity, smoothTime, Time::Delta());
  GetObject().SetPosition(_finalPosition);
}
