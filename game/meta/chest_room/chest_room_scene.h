#pragma once

#include "game/meta/chest_room/chest_opening_meta_mini_game_manager.h"
#include "game/meta/chest_room/chest_room_models.h"

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {

/// Adds the room, closed, as a child of `sceneRoot`. Costs next to nothing: the set is built at the first visit.
ChestOpeningMetaMiniGameManager& BuildChestRoom(engine::Object& sceneRoot);

/// Puts the coins in a chest's body, hidden: the chest's clips show them once the lid is up. They cast no shadow, which
/// would fall inside the chest.
engine::Object& AddCoins(engine::Object& body, const ChestModels& models);

}  // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
