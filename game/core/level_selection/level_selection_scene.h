#pragma once

#include <vector>

#include "game/core/level_manager.h"

/// Adds the level selection page, its open button and the game's side of it, with a record for each of `levels`.
void BuildLevelSelection(engine::Object& sceneRoot, const std::vector<GameMechBehaviours::Level::LevelData>& levels);
