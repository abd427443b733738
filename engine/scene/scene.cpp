/*
 * Takes components through creation, enabling, start, frame hooks and destruction.
 * `Component::Refresh` compares whether a component should run with whether it does, and
 * `SetRunning` updates the shared lists. A pass of hooks first runs the start hooks still due,
 * then walks the running list; an exception from a hook is logged and the pass goes on.
 * Destruction is queued until `CarryOutDestruction`, which also closes the gaps left by stopped
 * components.
 */
#include "engine/scene/scene.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Lists {
  std::vector<Component*> running;  // one that stops keeps its place until the end of the frame; null if destroyed
  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Object>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  bool hasStopped = false;
};

Lists& GetLists() {
  static Lists& lists = *new Lists;
  return lists;
}

}  // namespace

template <class Hook>
void Scene::CallHook(Component& component, Hook hook) {
  try {
    std::invoke(hook, component);
  } catch (...) {
    Log::CurrentException(component.GetObject().Path());
  }
}

template <class Hook>
void Scene::ForEachRunning(Hook hook) {
  RunStartHooks();
  const std::vector<Component*>& running = GetLists().running;
  for (size_t i = 0, count = running.size(); i < count; ++i) {  // newcomers wait for their start hook
    // A component that stopped before its start hook keeps its slot, so one enabled again during
    // this pass may lie within `count` and still be unstarted.
    if (running[i] && running[i]->_isRunning && running[i]->_isStarted) CallHook(*running[i], hook);
  }
}

void Component::Refresh() {
  if (!_isCreated && !_isDying && _object->IsActiveInHierarchy()) {
    // Set before the hook, which may change activity and so re-enter this method.
    _isCreated = true;
    Scene::CallHook(*this, &Component::OnCreate);
  }
  // Worked out after `OnCreate`, which may have disabled the component.
  const bool shouldRun = _isCreated && !_isDying && _isEnabled && _object->IsActiveInHierarchy();
  if (shouldRun == _isRunning) return;
  Scene::SetRunning(*this, shouldRun);
  Scene::CallHook(*this, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

Object& Scene::Root() {
  static Object& root = *new Object("", nullptr, true);
  return root;
}

Object& Scene::AddPersistent(std::string name) {
  Object& object = Root().AddChild(std::move(name));
  object._isPersistent = true;
  return object;
}

void Scene::Unload() {
  for (Object* object : Root().Children()) {
    if (!object->_isPersistent) object->Destroy();
  }
}

void Scene::Clear() {
  do {  // a hook may add objects
    for (Object* object : Root().Children()) object->Destroy();
    CarryOutDestruction();
  } while (Root().ChildCount() > 0);
}

void Scene::SetRunning(Component& component, bool running) {
  Lists& lists = GetLists();
  component._isRunning = running;
  if (!running) {
    lists.hasStopped = true;
    return;
  }
  if (!component._isStarted) lists.unstarted.push_back(component);
  // Stopped and restarted before the list was compacted: it takes its old slot back instead of
  // appearing twice.
  if (component._runIndex >= 0) return;
  component._runIndex = static_cast<int>(lists.running.size());
  lists.running.push_back(&component);
}

void Scene::RunStartHooks() {
  std::vector<Ref<Component>>& unstarted = GetLists().unstarted;
  // The size is read anew, so components enabled by a start hook start in this same pass. One that
  // is not running is dropped here and queued again by `SetRunning`.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    Component* component = unstarted[i].Get();
    if (!component || !component->_isRunning || component->_isStarted) continue;
    component->_isStarted = true;
    CallHook(*component, &Component::OnStart);
  }
  unstarted.clear();
}

void Scene::RunPhysicsStepHooks() { ForEachRunning(&Component::OnPhysicsStep); }
void Scene::RunFrameHooks() { ForEachRunning(&Component::OnFrame); }
void Scene::RunAfterFrameHooks() { ForEachRunning(&Component::OnAfterFrame); }
void Scene::SendQuit() { ForEachRunning(&Component::OnQuit); }

void Scene::SendFocus(bool hasFocus) {
  ForEachRunning([=](Component& component) { component.OnFocus(hasFocus); });
}

void Scene::SendPause(bool isPaused) {
  ForEachRunning([=](Component& component) { component.OnPause(isPaused); });
}

void Scene::Doom(Object& object) { GetLists().doomedObjects.push_back(object); }
void Scene::Doom(Component& component) { GetLists().doomedComponents.push_back(component); }

void Scene::CarryOutDestruction() {
  Lists& lists = GetLists();
  while (!lists.doomedComponents.empty() || !lists.doomedObjects.empty()) {  // a hook may doom more
    // Taking the list first lets hooks queue more. A target queued twice, or already freed with
    // its parent, is an empty reference by its turn.
    for (const Ref<Component>& component : std::exchange(lists.doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const Ref<Object>& object : std::exchange(lists.doomedObjects, {})) {
      if (object) DestroyNow(*object);
    }
  }
  if (!std::exchange(lists.hasStopped, false)) return;
  int count = 0;
  // Keeps the order: A, null, C stopped, D becomes A at 0 and D at 1, while C gets -1 and joins at
  // the end if it runs again.
  for (Component* component : lists.running) {
    if (!component) continue;
    component->_runIndex = component->_isRunning ? count : -1;
    if (component->_isRunning) lists.running[count++] = component;
  }
  lists.running.resize(count);
}

void Scene::Retire(Component& component) {
  if (std::exchange(component._isDying, true)) return;
  // With `_isDying` set this can only stop the component, so `OnDisable` comes before `OnDestroy`.
  component.Refresh();
  if (component._runIndex >= 0) GetLists().running[component._runIndex] = nullptr;
  if (component._isCreated) CallHook(component, &Component::OnDestroy);
}

void Scene::DestroyNow(Component& component) {
  Retire(component);
  // Expiring ends the routines it owns, so they can be freed while its memory is still there.
  component.Expire();
  Routines::DropOrphans();  // their locals may still point at the component
  std::erase_if(component._object->_components, [&](const auto& owned) { return owned.get() == &component; });
}

void Scene::DestroyNow(Object& object) {
  object.SetActive(false);
  for (bool retiredAny = true; retiredAny;) {  // a hook may add components
    retiredAny = false;
    for (Component* component : object.GetAllInChildren<Component>()) {
      // Asked before `Retire` sets the flag; the loop ends with a pass that finds nothing new.
      retiredAny |= !component->_isDying;
      Retire(*component);
    }
  }
  ExpireTree(object);
  Routines::DropOrphans();
  // Dropping the returned owner frees the whole tree.
  object.Detach();
}

void Scene::ExpireTree(Object& object) {
  object.Expire();
  for (const auto& component : object._components) component->Expire();
  for (const auto& child : object._children) ExpireTree(*child);
}

}  // namespace engine
