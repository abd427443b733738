// A muddy wheel is covered in foam, and then rinsed.
#pragma once

#include <vector>

#include "game/core/toolbox/tool_set_handler.h"
#include "game/minigames/shared/staged_game_play.h"
#include "game/minigames/tyre/tyre_hoses.h"

namespace TierCleaning {

class TierCleaningStageBehaviour : public StageBehaviour {};

/// One level: the wheel, the hose, and what ends each stage.
class TierCleaningGamePlay : public StagedGamePlay {
 public:
  // Set by the scene.
  engine::Ref<TierCleaningHoseController> _hose;
  engine::Ref<engine::Object> _finishCleanParticle;
  engine::Ref<engine::Object> _dirtyTyre;
  engine::Ref<engine::Animator> _levelCompleteObjectAnim;  ///< Optional.
  engine::Ref<engine::Camera> _levelCamera;
  std::vector<engine::Ref<engine::Object>> Items0, Items1, Items2;

  void InitializeGamePlay(TierCleaningInputManager& input);

 private:
  bool IsFirstStageDone() override { return _counters[0]->Count() > FoamingCompleteValue; }
  void SetToolType(int stageIndex) override { _hose->SetHoseType(stageIndex); }
  void FinishGamePlay() override;
};

class TierCleaningMiniGameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  /// The running game, from its creation; empty once it is destroyed. Parts find their game with `GameOf`.
  static inline engine::Ref<TierCleaningMiniGameManager> Instance;

  // Set by the scene.
  std::vector<engine::Template<TierCleaningGamePlay>> _levels;
  engine::Ref<GameMechBehaviours::RewardedObject::ToolSetHandler> _toolSetHandler;
  engine::Ref<TierCleaningInputManager> _inputManager;

  bool HideRestartButton() const override { return true; }

 private:
  void OnCreate() override { Instance = this; }
  void OnJustBeforeMiniGameActivated(int levelIndex) override { InitializeMiniGame(levelIndex); }
  void OnJustAfterMiniGameActivated() override { RegisterTools(); }

  void InitializeMiniGame(int index);
  void RegisterTools();

  engine::Ref<TierCleaningGamePlay> _currentGamePlay;
};

/// Levels Fa to Fc.
GameMechBehaviours::MiniGames::MiniGameManager& BuildTyreGame(engine::Object& root);
/// The icon of one of its tools, drawn without building the game.
engine::ui::SpritePtr TyreToolIcon(int tool);

}  // namespace TierCleaning
