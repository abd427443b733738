// All that the commands need to know of the application and of the players of its mini-games.
#pragma once

#include <memory>
#include <vector>

#include "engine/platform/application.h"
#include "game/core/level_ids.h"
#include "game/core/mini_game_manager.h"

namespace playtest {

/// The program that the game's own `main` runs.
engine::Program GameProgram();
/// Every level of the catalogue. May be asked before launch.
std::vector<LevelIDs> RecordedLevels();

/// A player at work on one instance of a mini-game. Destroying it lifts its fingers.
class Attempt {
 public:
  virtual ~Attempt() = default;

  /// Feeds the touches of the coming frame.
  virtual void Act() = 0;
  /// From when the player has marked the middle of its work.
  virtual bool IsPastMidway() const = 0;
};

/// Throws when that mini-game has no player.
std::unique_ptr<Attempt> BeginAttempt(GameMechBehaviours::MiniGames::MiniGameManager& game);

}  // namespace playtest
