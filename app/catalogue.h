#pragma once

#include "game/core/mini_game_system_manager.h"

namespace app {

/// Every mini-game of the game. A level exists exactly when its game is here with that variant.
Managers::Catalogue MakeCatalogue();
/// The level of every variant of every game, in the catalogue's order.
std::vector<LevelIDs> LevelsOf(const Managers::Catalogue& catalogue);

}  // namespace app
