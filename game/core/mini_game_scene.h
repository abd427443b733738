// The parts that mini-games' scenes have in common. Call these while building, under the inactive root.
#pragma once

#include <array>

#include "game/core/mini_game_manager.h"
#include "game/core/toolbox/tool_set_handler.h"

namespace GameMechBehaviours::MiniGames {

/// The game's own canvas, beneath the HUD; made on first use.
engine::Object& CanvasOf(MiniGameManager& game);

/// A surface that fills the screen behind everything else on the game's canvas. Put the input component on it.
///
///     auto& input = AddTouchSurface(game).Add<DragInputHandler>();
engine::Object& AddTouchSurface(MiniGameManager& game);

/// The tray of three tools and both offers of the third. `price` is that of the second. Give each tool its objects with
/// `RegisterItemManually`; the game's base opens, updates and closes the box around the game's hooks.
RewardedObject::ToolSetHandler& AddToolBox(MiniGameManager& game, int price,
                                           const std::array<engine::ui::SpritePtr, RewardedObject::kToolCount>& icons);

}  // namespace GameMechBehaviours::MiniGames
