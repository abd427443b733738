#pragma once

#include "game/core/level_manager.h"
#include "sdk/core/value.h"

namespace Managers {

/// The running level's number, under `numberKey`, and its name: how the game's analytics events begin.
inline sdk::Dictionary LevelParameters(std::string numberKey = "LevelIndex") {
  const LevelManager::SessionData& session = LevelManager::Session();
  return {{std::move(numberKey), session.CurrentLevelIndex() + 1}, {"LevelTag", LevelName(session.CurrentLevelID())}};
}

}  // namespace Managers
