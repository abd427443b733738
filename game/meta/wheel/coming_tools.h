// What the wheel needs to know of the game that follows it.
#pragma once

#include <array>
#include <optional>

#include "engine/render/texture.h"
#include "game/core/mini_game_types.h"
#include "game/core/toolbox/rewarded_object_manager.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

using ToolPictures = std::array<engine::TexturePtr, GameMechBehaviours::RewardedObject::kToolCount>;

/// The game of the level after the running one; none outside the level flow.
std::optional<MiniGameTypes> ComingGame();
/// The icons of that game's tool box, as it draws them, from a copy of the game built aside; none when it has no box.
std::optional<ToolPictures> ToolPicturesOf(MiniGameTypes game);

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
