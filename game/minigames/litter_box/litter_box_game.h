// Clumps lie in a cat's litter, and a scoop pushes them into the bin.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "game/minigames/shared/lagged_tool.h"
#include "game/minigames/shared/scene_flagged_mini_game.h"

namespace MiniGame::LitterBox_Minigame::LitterBox_Scripts {

class LitterBoxInputManager : public ToolDragInput {
 public:
  LitterBoxInputManager() : ToolDragInput(false) {}
};

/// Plays the gritty pulse of a scoop in sand, while the player's switch allows.
class SandVibrator : public engine::Component {
 public:
  // Set by the scene.
  std::string AHAPFile;                                    ///< The same pattern for devices that read one from text.
  std::vector<int> _wobbleAndroidPattern{0, 40, 40, 80};   ///< Milliseconds.
  std::vector<int> _wobbleAndroidAmplitude{0, 40, 0, 80};  ///< 0 to 255.

  void VibrateAHAP();
};

/// Drags push the scoop through the litter, which tilts it and pulses the sand pattern.
class PoopScoopController : public LaggedToolController {
 public:
  static constexpr float kTiltPerUnit = 35;  ///< Degrees.
  static constexpr float kYaw = 12.181f;
  static constexpr float kPatternSeconds = .25f;

  PoopScoopController() : LaggedToolController({.writesWorldOnFloor = true}) {
    ControlLerpSensitivity = 15;
    _stepSize = .01f;
  }

  // Set by the scene.
  engine::Ref<SandVibrator> Vibrator;
  engine::Ref<engine::Object> PoopScoop;  ///< What tilts.

  /// Lets go of the input and of the haptics.
  void Dispose();
  /// Opens or closes the scoop's flap, where it has one.
  void Animate(bool isOpening);
  bool IsDragging() const { return _onDragging; }

 private:
  void OnCreate() override { _animator = GetObject().Get<engine::Animator>(); }
  void OnStart() override;
  void Move(const engine::Pointer& pointer) override;
  void OnObjectSelected() override;
  void OnObjectRelease() override { _onDragging = false; }
  void AfterFollow() override;

  engine::Ref<engine::Animator> _animator;
  bool _firstTouch = false;
  bool _onDragging = false;
  float _elapsed = 0;
  engine::Vec3 _currentEulerAngles{0, kYaw, 0};
};

/// The bin's trigger: counts each clump that falls in, once.
class LitterSandBox : public engine::Component {
 public:
  static constexpr int kLooseClumpLayer = 17;
  static constexpr int kCountedClumpLayer = 18;

  // Set by the scene.
  engine::Ref<SandVibrator> Vibrator;

  engine::Event<> CleaningFinished;

  int CollectedItem() const { return _collectedItem; }
  void SetCollectedItem(int value);

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  int _collectedItem = 0;
};

/// Plays the intro, then hands over to the scoop.
class LitterBoxLevelManager : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<PoopScoopController> _controller;  ///< Disabled until the intro ends.

  /// Called by the intro's last event.
  void OnAnimationEnd();

 private:
  void OnCreate() override { _animator = GetObject().Get<engine::Animator>(); }
  void OnStart() override { _animator->SetEnabled(true); }

  engine::Ref<engine::Animator> _animator;
};

class LitterBoxMinigameManager : public SceneFlaggedMiniGame {
 public:
  static constexpr int kScore = 100;

  /// The running game; empty once it is destroyed.
  static inline engine::Ref<LitterBoxMinigameManager> Instance;

  // Set by the scene.
  std::vector<engine::Ref<engine::Object>> _sands;  ///< The clumps.
  engine::Ref<LitterSandBox> _sandBox;
  engine::Ref<PoopScoopController> _controller;
  engine::Ref<engine::Object> _cleanParticle;
  /// A clump that gets out of this box, in world space, goes back to where it lay.
  engine::Bounds _playArea{engine::Vec3(-engine::kInfinity), engine::Vec3(engine::kInfinity)};

  int TotalSands() const { return static_cast<int>(_sands.size()); }

  /// Only the first call counts.
  void FinishGame();
  /// 100 points, for levels that want them.
  void Score();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;

  std::vector<std::pair<engine::Vec3, engine::Quat>> _homes;
  bool _isFinishing = false;
};

/// Level AFa.
GameMechBehaviours::MiniGames::MiniGameManager& BuildLitterBoxGame(engine::Object& root);

}  // namespace MiniGame::LitterBox_Minigame::LitterBox_Scripts
