#pragma once

#include "game/core/mini_game_system_manager.h"

namespace app {

/// Every mini-game of the game. A level exists exactly when its game is here with that variant.
Managers::Catalogue MakeCatalogue();
/// The level of every variant of every game, in the catalogue's order.
std::vector<LevelIDs> LevelsOf(const Managers::Catalogue& catalogue);
/// The games that offer the tool box, in the catalogue's order.
std::vector<MiniGameTypes> ToolBoxGamesOf(const Managers::Catalogue& catalogue);
/// Gives the game's settings what the records say: which games offer the tool box unless remote configuration says
/// otherwise.
void ConfigureFrom(const Managers::Catalogue& catalogue);

}  // namespace app
