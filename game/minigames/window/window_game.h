// A grimy window is sprayed with cleaner, and then wiped with a squeegee.
#pragma once

#include "game/core/toolbox/tool_set_handler.h"
#include "game/minigames/shared/staged_game_play.h"
#include "game/minigames/window/window_instruments.h"

namespace TierCleaning {

class GlassCleaningStageBehaviour : public StageBehaviour {};

/// The window's two stages. The spray stage ends when the spray counter has changed, up or down, by more than
/// `FoamingCompleteValue` texels in all since the start.
class GlassCleaningGamePlay : public StagedGamePlay {
 public:
  // Set by the scene.
  engine::Ref<GlassCleaningInstrumentController> _instrument;
  engine::Ref<engine::Object> _dirtyGlass;
  engine::Ref<engine::Animator> _finishAnimator;

  void InitializeGamePlay();

  /// The spray measure so far.
  int CurentFisFisValue = 0;

 private:
  bool IsFirstStageDone() override;
  void SetToolType(int stageIndex) override { _instrument->SetInstrumentType(stageIndex); }
  void FinishGamePlay() override;

  int _lastFoamingCount = 0;
  bool _isSprayMeasured = false;
};

}  // namespace TierCleaning

namespace GlassCleaning {

class GlassCleaningMiniGameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static inline engine::Ref<GlassCleaningMiniGameManager> Instance;

  // Set by the scene.
  engine::Ref<TierCleaning::GlassCleaningGamePlay> _currentGamePlay;
  engine::Ref<GameMechBehaviours::RewardedObject::ToolSetHandler> ToolSetHandler;
  bool _hasOwnKeyCollectionImplementation = false;

  bool HideRestartButton() const override { return true; }
  bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollectionImplementation; }

 private:
  void OnCreate() override { Instance = this; }
  void OnJustBeforeMiniGameActivated(int levelIndex) override;
};

/// Level Na; one set-up for every level.
GameMechBehaviours::MiniGames::MiniGameManager& BuildWindowGame(engine::Object& root);
/// The icon of one of its tools, drawn without building the game.
engine::ui::SpritePtr WindowToolIcon(int tool);

}  // namespace GlassCleaning
