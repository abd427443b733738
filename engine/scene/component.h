#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/tween.h"

namespace engine {

class Collider;
struct Collision;

/// A piece of behaviour on an object, which owns it. Override the hooks that you need; each runs behind its own error
/// barrier. Settings are public fields that the scene assigns before the object first becomes active.
class Component : public Tracked {
 public:
  /// Not yet available in the constructor: use `OnCreate`.
  Object& GetObject() const { return *_object; }

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool enabled);
  /// Enabled, and on an object that is active in the hierarchy.
  bool IsRunning() const { return _isRunning; }

  /// Removes this component at the end of the frame.
  void Destroy();

  /// Calls `action` after that much game time, or real time; dropped if this component is destroyed first.
  Tween After(float seconds, Action action) const;
  Tween AfterRealSeconds(float seconds, Action action) const;
  /// Runs the routine's first step at once. It goes on while the object is inactive, and ends with this component.
  RoutineHandle StartRoutine(Routine routine) const;

 protected:
  /// Once, when the object first becomes active, even if this component is disabled.
  virtual void OnCreate() {}
  /// Whenever the component starts running, and stops.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Once, before its first frame or physics step.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  /// After tweens, routines and animators have moved things, and before drawing.
  virtual void OnAfterFrame() {}
  /// Only if `OnCreate` ran. Everything destroyed along with it is still there.
  virtual void OnDestroy() {}

  /// Contacts go to the components on the collider's object and on its rigid body's, disabled ones included.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}

  /// The application's lifecycle, for running components.
  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Object;
  friend class Scene;
  friend class ContactDispatcher;

  /// Calls whichever of the creation, enable and disable hooks are due.
  void Refresh();

  Object* _object = nullptr;
  int _runIndex = -1;  // place in the scene's list of running components
  bool _isEnabled = true;
  bool _isRunning = false;
  bool _isCreated = false;
  bool _isStarted = false;
  bool _isDying = false;
};

}  // namespace engine
