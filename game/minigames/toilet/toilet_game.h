// A grimy toilet: gel is squirted into the bowl, then a brush turned round it scrubs it clean.
#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/paint/counters.h"
#include "engine/render/particles.h"
#include "game/core/mini_game_manager.h"
#include "game/core/toolbox/tool_set_handler.h"
#include "game/minigames/shared/dpad_tool.h"
#include "game/minigames/shared/hose_input.h"

namespace MiniGame::ToiletCleaning_MiniGame::ToiletCleaning_Scripts {

/// The brush's dpad: a third of the screen's width, and its centre stays where the press put it, so the ratio has no
/// bound and a long stroke turns the brush round more than once.
class ToiletBrushInputManager : public DpadInput {
 public:
  ToiletBrushInputManager() : DpadInput({.radiusInScreenWidths = 1.f / 3, .pullsCenter = false}) {}
};

/// The gel bottle: it glides over the bowl in an ellipse and squirts while held. The stage ends once enough gel is on.
class ScrubvelController : public DpadTool {
 public:
  /// Counts of gel-free texels, which fall as gel goes on.
  static constexpr int kEnoughAtRelease = 225000;
  static constexpr int kEnoughAtOnce = 200000;
  static constexpr float kPulseSeconds = .45f;
  static constexpr float kGelRate = 100;  ///< Particles a second while squirting.

  /// What the stage has measured.
  class JobDoneManager {
   public:
    float HitCount = 0;
    bool IsFinished() const { return HitCount <= kEnoughAtRelease; }
  };

  // Set by the scene.
  engine::Ref<engine::TexelCounter> Counter;  ///< Gel-free texels of the bowl.
  engine::Ref<HoseInputManager> _inputManager;
  engine::Ref<engine::Particles> _scrubvelParticle;
  engine::Ref<engine::Object> _painter;  ///< Lays the gel; on while squirting.
  float MaxX = 1;                        ///< World half extents of the ellipse it reaches, about the world's origin.
  float MaxZ = 1;

  /// Once, when the stage ends.
  engine::Event<> JobDone;

  /// Tweens it away to the right.
  void Outro();
  /// Switches its animator off, for animation events.
  void DisableAnimator();

  bool IsStageFinished() const { return _isStageFinished; }
  bool IsSquirting() const { return _discontinuousPlaying; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnObjectSelected() override;
  void OnObjectDragged(engine::Vec2 ratio) override;
  void OnObjectReleased() override;

  void EndStage();

  bool _isStageFinished = false;
  bool _isReleasedFinger = false;
  bool _isDone = false;
  bool _discontinuousPlaying = false;
  float _elapsed = 0;
  JobDoneManager _jobDoneManager;
};

/// The brush: the dpad's sideways ratio turns it round the bowl, and it scrubs while held. It starts switched off.
class ToiletBrushController : public DpadTool {
 public:
  /// Counts of scrubbed texels.
  static constexpr int kCleanAtRelease = 243500;
  static constexpr int kCleanAtOnce = 245599;
  static constexpr float kPulseSeconds = .25f;
  static constexpr float kPitch = -20;
  static constexpr float kDegreesPerRatio = 359;
  static constexpr engine::Vec3 kActivePosition{0, 7.425f, -2.5f};

  // Set by the scene.
  engine::Ref<engine::TexelCounter> Counter;
  engine::Ref<ToiletBrushInputManager> _inputManager;
  engine::Ref<engine::Object> _painter;  ///< Scrubs while shown.

  /// Tweens it to where it works.
  void Activate();

  bool IsGameFinished() const { return _isGameFinished; }
  bool IsScrubbing() const { return _discontinuousPlaying; }

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnObjectSelected() override;
  void OnObjectDragged(engine::Vec2 ratio) override;
  void OnObjectReleased() override;

  void Finish();

  bool _isReleasedFinger = false;
  bool _discontinuousPlaying = false;
  float _elapsed = 0;
};

class ToiletCleaningMiniGameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static constexpr int kScore = 100;
  static constexpr float kFinishDelay = 3;

  /// One tool-box choice: the bottle's and the brush's looks.
  struct ToolSet {
    engine::Ref<engine::Object> Scrubvel;
    engine::Ref<engine::Object> Brush;
  };

  /// The running game; empty once it has gone.
  static inline engine::Ref<ToiletCleaningMiniGameManager> Instance;

  // Set by the scene.
  engine::Ref<GameMechBehaviours::RewardedObject::ToolSetHandler> ToolSetHandler;
  engine::Ref<ScrubvelController> _scrubvelController;
  engine::Ref<ToiletBrushController> _toiletBrushController;
  engine::Ref<engine::Object> _scrubvelInput;  ///< Carry the two inputs; the brush's is hidden until its stage.
  engine::Ref<engine::Object> _brushInput;
  std::vector<ToolSet> _tools;
  bool _hideRestartButton = true;
  bool _hasOwnKeyCollectionImplementation = false;
  bool _hasOwnRestartSystem = false;

  bool HideRestartButton() const override { return _hideRestartButton; }
  bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollectionImplementation; }
  bool HasOwnRestartSystem() const override { return _hasOwnRestartSystem; }

  /// Plays the outro, scores and finishes 3 s later; only the first call counts.
  void FinishGame();
  /// A score for animation events.
  void Score() { GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback); }

 private:
  void OnCreate() override { Instance = this; }
  void OnJustBeforeMiniGameActivated(int levelIndex) override;
  void HandleRewardedObject() override;
  void OnJustAfterMiniGameActivated() override;

  void OnStageChanged();

  engine::Ref<engine::Animator> _animator;
  bool _isFinishing = false;
};

/// Level Ma: one toilet, whatever the variant.
GameMechBehaviours::MiniGames::MiniGameManager& BuildToiletGame(engine::Object& root);
/// The icon of one of its tools, drawn without building the game.
engine::ui::SpritePtr ToiletToolIcon(int tool);

}  // namespace MiniGame::ToiletCleaning_MiniGame::ToiletCleaning_Scripts
