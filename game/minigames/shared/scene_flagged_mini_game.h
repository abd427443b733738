#pragma once

#include "game/core/mini_game_manager.h"

/// A mini-game whose restart button and own handling of keys and restarts are set on its scene object.
class SceneFlaggedMiniGame : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  // Set by the scene.
  bool _hideRestartButton = false;
  bool _hasOwnKeyCollectionImplementation = false;
  bool _hasOwnRestartSystem = false;

  bool HideRestartButton() const override { return _hideRestartButton; }
  bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollectionImplementation; }
  bool HasOwnRestartSystem() const override { return _hasOwnRestartSystem; }
};
