// A muddy wheel is covered in foam, and then rinsed.
#pragma once

#include <vector>

#include "engine/paint/counters.h"
#include "game/core/mini_game_manager.h"
#include "game/core/toolbox/tool_set_handler.h"
#include "game/minigames/tyre/tyre_hoses.h"

namespace TierCleaning {

class TierCleaningGamePlay;

class TierCleaningStageBehaviour : public engine::Component {
 public:
  void InitializeStage(TierCleaningGamePlay& gamePlay);
  void FinishCurrentStage();

 private:
  engine::Ref<TierCleaningGamePlay> _gamePlay;
};

/// One level: its stages, and what ends each.
class TierCleaningGamePlay : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<TierCleaningStageBehaviour>> _stages;  ///< Foam, then rinse.
  std::vector<engine::Ref<engine::ChangeCounter>> _counters;     ///< Likewise.
  engine::Ref<TierCleaningHoseController> _hose;
  int FoamingCompleteValue = 0;
  int WateringCompleteValue = 0;
  engine::Ref<engine::Object> _finishCleanParticle;
  engine::Ref<engine::Object> _dirtyTyre;
  engine::Ref<engine::Animator> _levelCompleteObjectAnim;  ///< Optional.
  engine::Ref<engine::Camera> _levelCamera;
  std::vector<engine::Ref<engine::Object>> Items0, Items1, Items2;

  void InitializeGamePlay(TierCleaningInputManager& input);
  void SetNewStage();
  void FinishGamePlay();
  void SetCurrentStage(TierCleaningStageBehaviour& stage);

 private:
  void OnFrame() override;

  int _currentStageIndex = -1;
  bool _stageInitialized = false;
  bool _washingPartStarts = false;
};

class TierCleaningMiniGameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static inline engine::Ref<TierCleaningMiniGameManager> Instance;

  // Set by the scene.
  std::vector<engine::Template<TierCleaningGamePlay>> _levels;
  engine::Ref<GameMechBehaviours::RewardedObject::ToolSetHandler> _toolSetHandler;
  engine::Ref<TierCleaningInputManager> _inputManager;

  bool HideRestartButton() const override { return true; }

 private:
  void OnCreate() override { Instance = this; }
  void OnJustBeforeMiniGameActivated(int levelIndex) override { InitializeMiniGame(levelIndex); }
  void OnJustAfterMiniGameActivated() override { ToolSetHandler(); }
  void OnJustBeforeMiniGameDeActivated() override { _toolSetHandler->OnMiniGameDeActivated(); }

  void InitializeMiniGame(int index);
  void ToolSetHandler();

  engine::Ref<TierCleaningGamePlay> _currentGamePlay;
};

/// Levels Fa to Fc.
GameMechBehaviours::MiniGames::MiniGameManager& BuildTyreGame(engine::Object& root);

}  // namespace TierCleaning
