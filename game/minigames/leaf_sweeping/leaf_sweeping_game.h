// A broom sweeps the leaves on a garden path into a bin.
#pragma once

#include "game/core/mini_game_manager.h"
#include "game/core/toolbox/tool_set_handler.h"
#include "game/minigames/shared/finger_follow_mover.h"
#include "game/minigames/shared/magnet.h"

namespace CollectGarbage {

class CollectLeavesMiniGameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static constexpr int kScore = 150;
  /// Seconds from the last leaf to the end of the game.
  static constexpr float kFinishDelay = 1;

  // Set by the scene.
  std::vector<engine::Template<engine::Object>> _levelPrefabs;  ///< At least one; each builds its leaves.
  engine::Ref<CollectLeavesBroomMover> _characterMover;
  engine::Ref<CollectLeavesBroomMagnet> _broomMagnet;
  engine::Ref<CollectLeavesBaseMagnet> _baseMagnet;
  engine::Ref<GameMechBehaviours::RewardedObject::ToolSetHandler> ToolSetHandler;

  bool IsMultitouchOn() const override { return true; }
  bool HideRestartButton() const override { return true; }

  /// The leaves of the level in play.
  const std::vector<engine::Ref<Collectibles>>& AllCollectibles() const { return _allCollectibles; }
  bool IsGameFinished() const { return _isGameFinished; }

  /// Raised when the last leaf is in, ahead of the score.
  engine::Event<> OnSwept;

 private:
  void OnJustBeforeMiniGameActivated(int levelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override;

  void OnLeafCollected();
  void OnLastFiveCollected();
  void OnAllCollected();

  std::vector<engine::Ref<Collectibles>> _allCollectibles;
  bool _isGameFinished = false;
};

/// Levels Ta and Tb.
GameMechBehaviours::MiniGames::MiniGameManager& BuildLeafSweepingGame(engine::Object& root);
/// The icon of one of its tools, drawn without building the game.
engine::ui::SpritePtr LeafSweepingToolIcon(int tool);

}  // namespace CollectGarbage
