// An air blower is pushed over a dusty surface; the dust it blows on shrinks away.
#pragma once

#include "engine/motion/animator.h"
#include "game/core/input/pass_through_input.h"
#include "game/core/mini_game_manager.h"
#include "game/core/toolbox/tool_set_handler.h"
#include "game/minigames/shared/drag_step_mover.h"
#include "game/minigames/shared/magnet.h"

namespace BlowClean {

/// The blower's input: the driving finger's press, drags (as movements) and release.
class DustBlowerInputManager : public PassThroughInput {
 public:
  DustBlowerInputManager() : PassThroughInput(Fingers::Many) {}

 private:
  void InitOnActivate() override { MultiTouchSupport = true; }
};

/// A piece of dust. Once blown on, it shrinks to nothing over a second, and tells so once.
class Dust : public FadingEntry {
 public:
  static constexpr float kShrinkSeconds = 1;

  engine::Event<Dust&> OnDisappeared;

  void Disappear() override;
  bool IsDisappearing() const override { return _disappearing; }
  void DisappearOverTime() {
    if (!_disappearing) Disappear();
  }

 private:
  engine::Tween _waitTween;
  bool _disappearing = false;
};

/// On the walls' trigger volumes: dust blown into them goes.
class Walls : public engine::Component {
 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

class BlowCleanMiniGameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static constexpr int kScore = 50;
  /// Pieces that may stay when the game ends.
  static constexpr int kLeftOver = 4;
  /// Seconds from the finish to the end of the game.
  static constexpr float kFinishDelay = 2;
  static constexpr std::string_view kFinishTrigger = "Finish";

  // Set by the scene.
  engine::Ref<DustBlowerInputManager> _dustBlowerInputManager;
  engine::Ref<DustBlowerMagnet> _magnet;
  engine::Ref<DustBlowerMover> _mover;
  engine::Ref<engine::Object> _dustsParent;
  engine::Ref<engine::Animator> _finishAnimator;
  engine::Ref<GameMechBehaviours::RewardedObject::ToolSetHandler> _toolSetHandler;

  const std::vector<engine::Ref<Dust>>& Dusts() const { return _dusts; }
  int DisappearedDustCount() const { return _disappearedDustCount; }
  bool IsGameFinished() const { return _gameFinished; }

 private:
  void OnJustBeforeMiniGameActivated(int levelIndex) override;

  void OnDustDisappeared(Dust& dust);

  std::vector<engine::Ref<Dust>> _dusts;
  int _disappearedDustCount = 0;
  engine::Tween _waitTween;
  bool _gameFinished = false;
};

/// Level Da.
GameMechBehaviours::MiniGames::MiniGameManager& BuildDustBlowingGame(engine::Object& root);
/// The icon of one of its tools, drawn without building the game.
engine::ui::SpritePtr DustBlowingToolIcon(int tool);

}  // namespace BlowClean
