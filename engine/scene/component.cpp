/*
 * Passes a component's requests on to the scene, tweens and routines, with the component itself as
 * their owner.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  _isEnabled = enabled;
  // Before `Object::Attach` there is no object, and its own `Refresh` follows later.
  if (_object) Refresh();
}

void Component::Destroy() { Scene::Doom(*this); }

Tween Component::After(float seconds, Action action) const { return tween::Delay(*this, seconds, std::move(action)); }

Tween Component::AfterRealSeconds(float seconds, Action action) const {
  return After(seconds, std::move(action)).Unscaled();
}

RoutineHandle Component::StartRoutine(Routine routine) const { return engine::StartRoutine(*this, std::move(routine)); }

}  // namespace engine
