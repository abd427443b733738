#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

/// The one tree of objects. Main thread only.
class Scene {
 public:
  /// The parent of every top-level object; always active, never moved.
  static Object& Root();

  /// A top-level object that outlasts `Unload`.
  static Object& AddPersistent(std::string name);
  /// Destroys every top-level object but the persistent ones, at the end of the frame.
  static void Unload();

  /// The first component of that type on an active object, or all of them. Walks the whole tree.
  template <class T>
  static T* Find() {
    const std::vector<T*> all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  static std::vector<T*> FindAll() {
    return Root().GetAllInActiveChildren<T>();
  }

  // For the frame loop. Hooks run in the order in which their components started running.

  static void RunPhysicsStepHooks();
  static void RunFrameHooks();
  static void RunAfterFrameHooks();
  static void SendFocus(bool hasFocus);
  static void SendPause(bool isPaused);
  static void SendQuit();
  static void CarryOutDestruction();
  /// Destroys everything at once, persistent objects included.
  static void Clear();

 private:
  friend class Component;
  friend class Object;

  template <class Hook>
  static void CallHook(Component& component, Hook hook);
  template <class Hook>
  static void ForEachRunning(Hook hook);
  static void RunStartHooks();
  static void SetRunning(Component& component, bool running);
  static void Doom(Object& object);
  static void Doom(Component& component);
  static void Retire(Component& component);
  static void DestroyNow(Object& object);
  static void DestroyNow(Component& component);
  static void ExpireTree(Object& object);
};

}  // namespace engine
