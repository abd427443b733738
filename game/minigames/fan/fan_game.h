// A room full of smell: holding a finger spins the ceiling fan up, and the clouds leave through the window.
#pragma once

#include "game/core/mini_game_manager.h"
#include "game/minigames/fan/fan_input.h"
#include "game/minigames/fan/fan_motor.h"

namespace MiniGame::KeyboardCleaning {

/// The one level: it ends when the first of the largest clouds is outside.
class FC_Gameplay : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<FC_FanBehaviour> _fan;
  engine::Ref<engine::Object> _cleanParticle;  ///< Switched on a moment after the points.

  void InitializeGamePlay();
  /// Scores and finishes once, however often it is called.
  void FinishGame();

 private:
  bool _isFinished = false;
};

}  // namespace MiniGame::KeyboardCleaning

namespace Minigame::FanCleaning {

class FC_MiniGameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  /// The running game; empty once it has gone.
  static inline engine::Ref<FC_MiniGameManager> Instance;

  // Set by the scene.
  engine::Ref<MiniGame::KeyboardCleaning::FC_Gameplay> _gamePlay;

  bool HideRestartButton() const override { return true; }
  void FinishGamePlay() { _gamePlay->FinishGame(); }

 private:
  // Here rather than at activation, which the level selection's thumbnails go through too.
  void OnCreate() override { Instance = this; }
  void OnJustBeforeMiniGameActivated(int /*levelIndex*/) override { InitializeGame(); }

  void InitializeGame() { _gamePlay->InitializeGamePlay(); }
};

/// Level La: one room, whatever the variant.
GameMechBehaviours::MiniGames::MiniGameManager& BuildFanGame(engine::Object& root);

}  // namespace Minigame::FanCleaning
