// What a player sees of the scene: the objects on the screen, and where they show.
#pragma once

#include <string_view>

#include "engine/render/camera.h"

namespace playtest {

/// The first object of that name that is on show under `parent`, depth first; null when there is none.
engine::Object* FindShown(engine::Object& parent, std::string_view name);
/// Anywhere in the scene.
engine::Object* FindShown(std::string_view name);
/// The running level's own camera, by its pivot's name; null between levels.
const engine::Camera* LevelCamera();
/// Where an object shows through the level's camera. Call only while `LevelCamera` has one.
engine::Vec2 OnScreen(const engine::Object& object);

}  // namespace playtest
