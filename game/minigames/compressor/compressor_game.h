// A level lies under a coat of dust and a few dust clumps; an air nozzle that the finger aims blows the clumps away,
// and each one gone fades the coat a step further.
#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/mini_game_manager.h"
#include "game/core/toolbox/tool_set_handler.h"
#include "game/minigames/shared/lagged_tool.h"

namespace MiniGame::CompressorCleaner::CompressorCleaner_Scripts {

class ToolController;

/// Eases a material's colour toward a target, every frame while active: `_lerpTime` of the gap per second.
class MatColorAlphaChanger : public engine::Component {
 public:
  // Set by the scene.
  float _lerpTime = .1f;
  bool _activateOnEnable = true;

  /// Takes the renderer of this object and holds its present colour.
  void OnInit();
  void Activate() { _isActive = true; }
  void DeActivate() { _isActive = false; }
  void SetTargetColor(engine::Color color) { _targetColor = color; }
  void SetTargetAlpha(float alpha);
  engine::Color GetColor() const { return _renderer->_material.color; }
  engine::Color TargetColor() const { return _targetColor; }

 private:
  void OnFrame() override;

  engine::Ref<engine::MeshRenderer> _renderer;
  engine::Color _targetColor{};
  bool _isActive = false;
};

/// One dust clump: each hit of the air wears it down, at most one hit per `_processTime`.
class ParticleTrigger : public engine::Component {
 public:
  // Set by the scene.
  int _health = 10;          ///< Hits left.
  float _processTime = .4f;  ///< Seconds between two hits.
  engine::Ref<engine::Object> _particleModel;
  engine::Ref<engine::Object> _particleSystem;  ///< The puff of a hit; restarted on each.
  engine::Ref<engine::Collider> _collider;
  engine::Ref<engine::Object> _cleanParticle;    ///< Shown once the clump is gone.
  engine::Ref<engine::Animator> _bonusAnimator;  ///< Optional: plays while the air keeps hitting a finished clump.
  float _bonusAnimatorSpeed = 1;
  float _negativeTime = .05f;  ///< Bonus speed lost per frame.

  void LowerTheHealth();
  bool IsFinished() const { return _finished; }
  int Health() const { return _health; }

 private:
  void OnEnable() override;
  void OnFrame() override;
  void Hit();

  bool _isProcessed = false;
  int _startHealth = 0;
  engine::Vec3 _startScale{1};
  float _scaleProcessTime = 0;
  engine::Vec3 _scalePiecePercent{0};
  float _currentBonusAnimatorSpeed = 0;
  bool _finished = false;
};

/// The air ray: while active, every physics step it hits the first clump in front of it, up to `kReach`.
class ToolBehaviour : public engine::Component {
 public:
  static constexpr float kReach = 20;

  // Set by the scene.
  engine::LayerMask CollisionLayers = 0;
  engine::Ref<engine::Object> _airParticle;  ///< Shown while the ray hits a clump.
  engine::Ref<ToolController> _toolController;

  void Activate() { _isActive = true; }
  void DeActivate() { _isActive = false; }
  bool IsActive() const { return _isActive; }

 private:
  void OnPhysicsStep() override;
  void CheckCollision();

  bool _isActive = false;
};

/// A trigger volume that gives the nozzle's swivel a new direction when it enters.
class ToolRotatorTrigger : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> rotateGuideTransform;  ///< Its local rotation is the guide.
};

/// Turns the nozzle toward the guide of the last trigger it met, angle by angle as plain numbers.
class ToolRotator : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _targetRotateTransform;
  float _rotateSpeed = 5;

  void Activate();
  void DeActivate() { _isActive = false; }

 private:
  void OnPhysicsStep() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Vec3 _targetRotation{0};
  bool _isActive = false;
};

/// The air nozzle: brought out with a demonstration blow, then aimed by drags and blowing while the finger is down.
class ToolController : public AirNozzleController {
 public:
  static constexpr float kAppearSeconds = .5f;
  static constexpr float kDemoSeconds = .5f;
  static constexpr float kRotatorChildSeconds = .3f;

  // Set by the scene.
  engine::Ref<ToolRotator> _rotator;
  engine::Ref<ToolBehaviour> _behaviour;
  engine::Ref<engine::Object> _cameraTarget;
  engine::Ref<engine::Object> _particleObject;
  engine::Ref<engine::Object> _toolRotatorChild;
  engine::Vec3 _targetRotatorChildPosPressed{0}, _targetRotatorChildPosReleased{0};

  void Init(GameMechBehaviours::GameItems::DragInputHandler& inputHandler, engine::Object& cameraTransform);
  /// Brings the nozzle out; the player may aim it once it has blown once.
  void Move();
  /// Puts it away; the camera goes back when it has shrunk to nothing.
  void Stop();

 private:
  void OnPress() override;
  void OnRelease() override;
  void AfterFollow() override;

  engine::Ref<engine::Object> _cameraTransform;
  engine::Tween _rotatorChildTween;
  bool _hasRotatorChildTween = false;
};

/// Turns the camera's parent toward a target every frame while active. The game never activates it; a level may.
class CameraRotator : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _cameraParent;
  engine::Ref<engine::Object> _target;

  /// Keeps the camera's transform; the input is not used.
  void Init(engine::Object& cameraTransform, GameMechBehaviours::GameItems::DragInputHandler& inputHandler);
  void Activate() { _isActive = true; }
  void DeActivate() { _isActive = false; }
  void UpdateCamera();

 private:
  void OnFrame() override {
    if (_isActive) UpdateCamera();
  }

  engine::Ref<engine::Object> _cameraTransform;
  bool _isActive = false;
};

/// One level: its nozzle, clumps, dust coat, animations and the nozzle's three looks in tool-box order.
class CompressorCleanerLevel : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<ToolController> _toolController;
  std::vector<engine::Ref<ParticleTrigger>> _particleList;
  engine::Ref<engine::Animator> _levelAnimator;
  engine::Ref<MatColorAlphaChanger> _bigDirt;
  engine::Ref<engine::Object> _cameraAnimParent;
  std::string _startAnimationKey = "Start", _finishAnimationKey = "Finish";
  float _startAnimWaitDuration = 1, _finishAnimWaitDuration = 1;
  std::vector<engine::Ref<engine::Object>> _tools;

  void StartAnimation();
  void FinishAnimation();
};

/// The game's logic: the level, the opening flight, the clumps' count and the finish.
class CompressorCleanerController : public engine::Component {
 public:
  static constexpr int kScore = 200;
  static constexpr float kCameraInSeconds = 2, kCameraOutSeconds = 1.3f;

  /// The running game; empty once it is destroyed.
  static inline engine::Ref<CompressorCleanerController> Instance;

  // Set by the scene.
  engine::Ref<GameMechBehaviours::MiniGames::MiniGameManager> _manager;
  engine::Ref<engine::Camera> MiniGameCamera;
  engine::Ref<GameMechBehaviours::GameItems::DragInputHandler> _inputHandler;
  engine::Ref<engine::Object> CameraStartTransform;
  engine::Ref<GameMechBehaviours::RewardedObject::ToolSetHandler> _toolSetHandler;
  std::vector<engine::Template<CompressorCleanerLevel>> _levels;

  void Init(int levelIndex);
  void OnParticleCleaned();
  void MoveCameraToStart();
  void HandleRewardedObject(int gameType);
  /// The opening sequence: the camera's flight, the level's start animation, then the nozzle.
  void OnLevelStart();
  /// The finish sequence, once: the nozzle goes, the score, the finish animation, then the end.
  void OnLevelFinish();

  CompressorCleanerLevel* CurrentLevel() const { return _currentLevel.Get(); }
  int CleanParticleCounter() const { return _cleanParticleCounter; }

 private:
  void OnDestroy() override;

  engine::Ref<CompressorCleanerLevel> _currentLevel;
  int _cleanParticleCounter = 0;
  float _bigDirtStartAlpha = 1, _alphaPercent = 0;
  bool _isFinishing = false;
};

class CompressorCleanerMiniGameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  // Set by the scene.
  engine::Ref<CompressorCleanerController> _controller;

  bool IsMultitouchOn() const override { return true; }
  bool HideRestartButton() const override { return true; }

 private:
  void OnJustBeforeMiniGameActivated(int minigameLevelIndex) override { _levelIndex = minigameLevelIndex; }
  void OnJustAfterMiniGameActivated() override { _controller->Init(_levelIndex); }
  void HandleRewardedObject() override {}

  int _levelIndex = 0;
};

/// Level Pa.
GameMechBehaviours::MiniGames::MiniGameManager& BuildCompressorGame(engine::Object& root);
/// The icon of one of its tools, drawn without building the game.
engine::ui::SpritePtr CompressorToolIcon(int tool);

}  // namespace MiniGame::CompressorCleaner::CompressorCleaner_Scripts
