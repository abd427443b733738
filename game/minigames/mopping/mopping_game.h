// A mop is pushed over a dirty floor; where it passes the floor comes clean.
#pragma once

#include "game/core/mini_game_manager.h"
#include "game/minigames/shared/finger_follow_mover.h"

namespace MopUp {

class MopUpMiniGameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static constexpr int kScore = 120;
  static constexpr float kFinishDelay = 1.25f;

  // Set by the scene.
  engine::Ref<MopUpInput> _inputManager;
  engine::Ref<MopMover> _mopMover;

  /// Lets go of the mop, scores and ends the game a moment later. The scene calls it when the floor is clean; a second
  /// call scores again, but the game ends once.
  void FinishGame();
  void Score();

 private:
  void OnJustBeforeMiniGameActivated(int levelIndex) override;
};

/// Level AEa.
GameMechBehaviours::MiniGames::MiniGameManager& BuildMoppingGame(engine::Object& root);

}  // namespace MopUp
