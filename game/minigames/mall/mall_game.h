// A floor cleaner is driven over a dirty shopping-centre floor; its path comes up clean.
#pragma once

#include "engine/motion/animator.h"
#include "engine/paint/counters.h"
#include "game/core/toolbox/tool_set_handler.h"
#include "game/minigames/shared/finger_follow_mover.h"
#include "game/minigames/shared/scene_flagged_mini_game.h"

namespace MiniGame::MallCleaning_Minigame::MallCleaning_Scripts {

/// The cleaner: it follows the finger, and ends the game once enough of the floor is clean.
class MallCleanerController : public HummingMover {
 public:
  /// More clean texels than this finish the game.
  static constexpr int kCleanTexelsToFinish = 261500;

  // Set by the scene.
  engine::Ref<engine::ColorCounter> ChangeCounter;  ///< Of the floor's clean colour.

  bool IsGameFinished() const { return _gameFinished; }

 private:
  void OnPhysicsStep() override;

  bool _gameFinished = false;
};

class MallCleaningMinigameManager : public SceneFlaggedMiniGame {
 public:
  /// The running game; empty once it has gone.
  static inline engine::Ref<MallCleaningMinigameManager> Instance;

  // Set by the scene.
  engine::Ref<MallCleanerController> _mallCleanerController;
  engine::Ref<engine::Animator> _finishAnimation;  ///< Disabled until the finish.
  engine::Ref<GameMechBehaviours::RewardedObject::ToolSetHandler> ToolSetHandler;

  /// Scores, plays the finish and ends the game a moment later.
  void FinishGame();
  void Score();

 private:
  // Here rather than at activation, which the level selection's thumbnails go through too.
  void OnCreate() override { Instance = this; }
  void OnJustAfterMiniGameActivated() override;
};

/// Level Ja.
GameMechBehaviours::MiniGames::MiniGameManager& BuildMallGame(engine::Object& root);
/// The icon of one of its tools, drawn without building the game.
engine::ui::SpritePtr MallToolIcon(int tool);

}  // namespace MiniGame::MallCleaning_Minigame::MallCleaning_Scripts
