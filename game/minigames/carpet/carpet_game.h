// A dusty carpet hangs on a line; each tap on a dusty spot sends the beater to strike it, and every strike brightens
// the carpet a step.
#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/render/deformers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/ui/world_text.h"
#include "game/core/input/player_input_base.h"
#include "game/core/mini_game_manager.h"
#include "game/core/toolbox/tool_set_handler.h"
#include "game/core/utilities/anim_event_trigger_detector.h"
#include "game/core/utilities/tween_wrapper.h"

namespace MiniGame::CarpetGame {
class CarpetGame_Gameplay;
}

class CarpetGame_SopaBehaviour;
class CarpetGame_ShakeBehaviour;

enum class DustRow { Top = 0, Mid = 1, Bottom = 2 };

/// Drives the carpet's wave deformer through one ripple, starting from a row.
class WaveBehaviour : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::WaveDeformer> _wave;
  float _shakeDuration = 1;  ///< Seconds.
  float _maxLengthValue = 1;
  engine::Curve _lengthCurve{{0, 1}};  ///< Over 0..1.
  float _maxSpeedValue = 1;
  engine::Curve _speedCurve{{0, 1}};

  /// Throws `std::out_of_range` for a row that isn't one.
  void Play(DustRow pos);
  float CurrentOffset() const { return _currentOffset; }

 private:
  void Apply(float length, float speed, float offset);

  Utilities::TweenWrapper _playWaveTween;
  float _currentOffset = 0;
};

/// Drives the carpet's noise deformer through one shudder.
class NoiseBehaviour : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::NoiseDeformer> _noise;
  float _shakeDuration = 1;  ///< Seconds.
  float _maxMagnitudeValue = .1f;
  engine::Curve _MagnitudeCurve{{0, 1}};
  float _maxFreqValue = 2;
  engine::Curve _freqCurve{{0, 1}};
  float _maxOffsetValue = 1;
  engine::Curve _offsetCurve{{0, 1}};

  void Play();

 private:
  void Apply(float magnitude, float frequency, float offsetSpeed);

  Utilities::TweenWrapper _playWaveTween;
};

/// The carpet's motion after a strike: a ripple, a shudder and a swing on its line.
class CarpetGame_ShakeBehaviour : public engine::Component {
 public:
  static constexpr float kSwingDegrees = -10;
  static constexpr float kSwingBackSeconds = 4;

  // Set by the scene.
  engine::Ref<engine::Object> _rotationParent;  ///< Swings about its local x.
  engine::Curve _rotationCurve{{0, 0}, {1, 1, engine::Ease::OutElastic}};
  engine::Ref<NoiseBehaviour> _noise;  ///< Optional.
  engine::Ref<WaveBehaviour> _wave;    ///< Optional.

  void Play(DustRow pos);
  void Rotate();
  float SwingSeconds() const { return _time; }

 private:
  Utilities::TweenWrapper _rotationTween, _remainRotation;
  float _time = 0;
  float _deltaAngle = 0;
};

class CarpetGame_CarpetBehaviour;

/// A dusty spot that takes its own touches; its collider is on its object.
class CarpetGame_DustBehaviour : public PlayerInputBase {
 public:
  // Set by the scene.
  engine::Ref<engine::Particles> _dustParticle;  ///< Optional.
  DustRow position = DustRow::Mid;
  engine::Ref<engine::Object> SopaTransform;  ///< The pose the beater strikes from.

  void InitializeDust(CarpetGame_CarpetBehaviour& carpet) { _carpet = carpet; }
  void Shake();
  void PlayParticle();

 private:
  void InitOnActivate() override { MultiTouchSupport = true; }
  void OnObjectSelected(const engine::Pointer&) override { Shake(); }

  engine::Ref<CarpetGame_CarpetBehaviour> _carpet;
};

/// The carpet: counts the strikes, shows "strikes/total" and brightens with each.
class CarpetGame_CarpetBehaviour : public engine::Component {
 public:
  static constexpr float kHue = 21.f / 360;
  static constexpr float kSaturation = .44f;
  static constexpr float kCountDelay = .25f;  ///< From the tap to the count, about when the beater lands.

  // Set by the scene.
  std::vector<engine::Ref<CarpetGame_DustBehaviour>> _dusts;
  engine::Ref<engine::MeshRenderer> _mesh;
  int32_t _hitCount = 1;                     ///< Strikes needed; at least 1.
  engine::Ref<engine::ui::WorldText> _text;  ///< Optional.
  engine::Ref<engine::Animator> _textAnim;   ///< Optional; has the trigger "Hit".
  float _initialV = .44f;
  float _targetV = 1;
  /// Optional: renderers of the dust that lies on the carpet, which fades as the carpet brightens.
  std::vector<engine::Ref<engine::MeshRenderer>> _grime;

  void InitializeCarpet(MiniGame::CarpetGame::CarpetGame_Gameplay& gamePlay);
  void Shake(CarpetGame_DustBehaviour& dust);
  void SetColor();

  int32_t CurrentHit() const { return _currentHit; }
  float CurrentV() const { return _currentV; }
  bool IsGameFinished() const { return isGameFinished; }
  /// The colour of that brightness.
  static engine::Color ColorOf(float value);

 private:
  int32_t _currentHit = 0;
  float _currentV = .44f;
  float _VDiffPerHit = 0;
  bool isGameFinished = false;
  engine::Ref<CarpetGame_SopaBehaviour> _sopa;
  engine::Ref<MiniGame::CarpetGame::CarpetGame_Gameplay> _gamePlay;
};

/// The beater: flies to a spot, strikes it, and flies back to where it rests.
class CarpetGame_SopaBehaviour : public engine::Component {
 public:
  static constexpr float kReturnDelay = .25f;

  // Set by the scene.
  engine::Ref<engine::Animator> _anim;  ///< Has the triggers "Hit" (raising the event at impact) and "Leave".
  engine::Ref<Utilities::AnimEventTriggerDetector> _animEvent;
  float HitDuration = .25f;  ///< Seconds of each flight.

  bool HitEnable = true;
  bool GameFinished = false;

  void InitSopa();
  void Hit(CarpetGame_DustBehaviour& dust, bool gameFinished);
  void HitMoment();
  void ReturnIdle();
  void Leave();

 private:
  engine::Vec3 _initialPosition{0};
  engine::Quat _initialRotation = engine::kNoRotation;
  Utilities::TweenWrapper _returnPosTween, _returnRotTween, _hitTween;
  engine::Ref<CarpetGame_DustBehaviour> _currentDust;
  engine::Ref<CarpetGame_ShakeBehaviour> _shake;
};

/// Does nothing: the spots take their own touches.
class CarpetGame_InputManager : public PlayerInputBase {
 public:
  engine::Event<engine::Vec3> OnDrag;
  engine::Event<> OnRelease;
  engine::Event<> OnSelected;
};

namespace MiniGame::CarpetGame {

/// At a level's root.
class CarpetGame_Gameplay : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<CarpetGame_CarpetBehaviour> _carpet;
  engine::Ref<CarpetGame_ShakeBehaviour> _carpetShake;
  engine::Ref<engine::Animator> _carpetAnimator;  ///< Optional; has the trigger "Exit".

  void InitializeGamePlay();
  void FinishLevel();

 private:
  bool _isFinished = false;
};

}  // namespace MiniGame::CarpetGame

namespace Minigame::CarpetGame {

class CarpetGame_MinigameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static constexpr int kScore = 200;
  static constexpr float kFinishDelay = 1;

  /// The running game, from its creation; empty once it is destroyed. Parts find their game with `GameOf`.
  static inline engine::Ref<CarpetGame_MinigameManager> Instance;

  // Set by the scene.
  bool _hasOwnKeyCollection = false;
  std::vector<engine::Template<MiniGame::CarpetGame::CarpetGame_Gameplay>> _levels;  ///< At least one.
  engine::Ref<GameMechBehaviours::RewardedObject::ToolSetHandler> ToolSetHandler;    ///< Optional.
  engine::Ref<CarpetGame_SopaBehaviour> sopa;

  bool IsMultitouchOn() const override { return true; }
  bool HideRestartButton() const override { return true; }
  bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollection; }

  void InitializeGame();
  void GiveScore() { GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback); }
  MiniGame::CarpetGame::CarpetGame_Gameplay* CurrentGameplay() const { return _currentGameplay.Get(); }

 private:
  void OnCreate() override { Instance = this; }
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override;

  engine::Ref<MiniGame::CarpetGame::CarpetGame_Gameplay> _currentGameplay;
};

/// Levels ACa and ACb.
GameMechBehaviours::MiniGames::MiniGameManager& BuildCarpetGame(engine::Object& root);
/// The icon of one of its tools, drawn without building the game.
engine::ui::SpritePtr CarpetToolIcon(int tool);

}  // namespace Minigame::CarpetGame
