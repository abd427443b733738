#pragma once

#include "game/core/mini_game_types.h"
#include "tools/playtest/hand.h"

namespace playtest {

/// Plays one kind of mini-game until it is stopped. It may look at the scene as a person looks at the screen, but acts
/// only through the hand, and never calls into the game.
using Player = engine::Routine (*)(Hand& hand);

/// Null for a game that nobody has learnt to play.
Player PlayerFor(MiniGameTypes type);

}  // namespace playtest
