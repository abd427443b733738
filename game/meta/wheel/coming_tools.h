// What the wheel needs to know of the game that follows it.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/render/texture.h"
#include "game/core/mini_game_types.h"
#include "game/core/toolbox/rewarded_object_manager.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

using ToolPictures = std::array<engine::TexturePtr, GameMechBehaviours::RewardedObject::kToolCount>;

/// The game of the level after the running one; none outside the level flow.
std::optional<MiniGameTypes> ComingGame();
/// Starts drawing the icons of that game's tool box, as it draws them, beside the caller; the call it returns waits
/// for them and uploads them, or gives none when the game has no box. Both on the main thread.
std::function<std::optional<ToolPictures>()> StartToolPicturesOf(MiniGameTypes game);

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
