#pragma once

#include "game/core/mini_game_types.h"
#include "tools/playtest/hand.h"

namespace playtest {

/// Plays one kind of mini-game until it is stopped. It may look at the scene as a person looks at the screen, but acts
/// only through the hand, and never calls into the game.
using Player = engine::Routine (*)(Hand& hand);

/// Null for a game that nobody has learnt to play.
Player PlayerFor(MiniGameTypes type);

/// Makes `player` the one PlayerFor gives for `type`; a second player for the same type is a mistake and aborts.
bool RegisterPlayer(MiniGameTypes type, Player player);

}  // namespace playtest

/// Registers a player from its own file, so that a new game's player is that one file. The playtest layer is linked
/// as objects, so the linker keeps these registrations though nothing names them.
#define PLAYTEST_PLAYER(type, player) \
  [[maybe_unused]] static const bool kIsRegistered##player = ::playtest::RegisterPlayer(type, player)
