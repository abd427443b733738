// All that the commands need to know of the application.
#pragma once

#include <vector>

#include "engine/platform/application.h"
#include "game/core/level_ids.h"

namespace playtest {

/// The program that the game's own `main` runs.
engine::Program GameProgram();
/// Every level of the catalogue. May be asked before launch.
std::vector<LevelIDs> RecordedLevels();
/// Every game of the catalogue, once each. May be asked before launch.
std::vector<MiniGameTypes> RecordedGames();

}  // namespace playtest
