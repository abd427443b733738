/*
 * Supplies scale curves for popping things in and out, and endless idle motions. Each idle motion
 * gives its object an unscaled animator with one looping clip that sets the pose from an angle.
 */
#include "art/ui/motion.h"

namespace art {

using namespace engine;

namespace {

/// `pose` gets an angle in radians that goes round once in each period.
Object& Idle(Object& object, float seconds, std::function<void(float)> pose) {
  const auto apply = [=, pose = std::move(pose)](float time) { pose(kTau * time / seconds); };
  AddUnscaledAnimator(object).AddStartState("Idle", Clip(seconds).Loop().Track(object, apply));
  return object;
}

}  // namespace

Animator& AddUnscaledAnimator(Object& object) {
  auto& animator = object.Add<Animator>();
  animator._isUnscaled = true;
  return animator;
}

Curve PopIn(float start, float seconds) { return {{start, 0}, {start + seconds, 1, Ease::OutBack}}; }

Curve PopOut(float start, float seconds) { return {{start, 1}, {start + seconds, 0, Ease::InBack}}; }

Curve PopInAndOut(float start, float end) {
  // Needs more than .52 seconds between start and end to keep the keys in order; from 0 to 2 it
  // holds full size from .3 to 1.78.
  return {{start, 0}, {start + .3f, 1, Ease::OutBack}, {end - .22f, 1}, {end, 0, Ease::InBack}};
}

Object& Pulse(Object& object, float amount, float seconds) {
  return Idle(object, seconds,
              [=, &object](float angle) { object.SetLocalScale(1 + amount * (1 - std::cos(angle)) / 2); });
}

Object& Revolve(Object& object, float seconds) {
  return Idle(object, seconds, [&object](float angle) { object.SetLocalEulerAngles({0, 0, -glm::degrees(angle)}); });
}

Object& Hover(Object& object, float height, Vec3 degrees, float seconds) {
  // Home and rest are read now, so place the object first. Sine against cosine makes the tilt
  // greatest at mid-height and nil at top and bottom.
  return Idle(object, seconds, [=, &object, home = object.LocalPosition(), rest = object.LocalRotation()](float angle) {
    object.SetLocalPosition(home + kUp * height * std::sin(angle));
    object.SetLocalRotation(Euler(degrees * std::cos(angle)) * rest);
  });
}

}  // namespace art
