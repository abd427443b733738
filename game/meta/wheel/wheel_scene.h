#pragma once

#include "game/core/mini_game_manager.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

/// Levels Za to Zc: a free wheel on a stage, and a gold mega wheel offered after it. Its tool slices are dressed in
/// the coming game's own tool icons.
GameMechBehaviours::MiniGames::MiniGameManager& BuildWheelOfFortuneGame(engine::Object& root);

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
