#pragma once

#include "game/meta/chest_room/chest_opening_meta_mini_game_manager.h"

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

/// Adds the room, closed, as a child of `sceneRoot`. Costs next to nothing: the set is built at the first visit.
ChestOpeningMetaMiniGameManager& BuildChestRoom(engine::Object& sceneRoot);

}  // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
