/*
 * Finds objects by name among the active ones and projects them through the level's camera,
 * searching the scene afresh on each call.
 */
#include "tools/playtest/players/sight.h"

#include "engine/scene/scene.h"

namespace playtest {

using namespace engine;

Object* FindShown(Object& parent, std::string_view name) {
  for (Object* child : parent.Children()) {
    // Skips the whole subtree, so nothing under an inactive parent is found.
    if (!child->IsActiveInHierarchy()) continue;
    if (child->Name() == name) return child;
    if (Object* found = FindShown(*child, name)) return found;
  }
  return nullptr;
}

Object* FindShown(std::string_view name) { return FindShown(Scene::Root(), name); }

const Camera* LevelCamera() {
  const Object* pivot = FindShown("CameraPivot");
  return pivot ? pivot->GetInChildren<Camera>() : nullptr;
}

Vec2 OnScreen(const Object& object) { return Vec2(LevelCamera()->WorldToScreen(object.Position())); }

}  // namespace playtest
