// A car rides a line through a wash tunnel, and the player lifts and lowers the spinning brush over it. The ride ends
// by itself, touched or not.
#pragma once

#include <optional>

#include "engine/motion/animator.h"
#include "engine/render/particles.h"
#include "game/core/mini_game_manager.h"
#include "game/minigames/shared/dpad_tool.h"

namespace MiniGame::TunnelWashing_Minigame::TunnelWashing_Scripts {

class TunnelWashingInputManager : public DpadInput {
 public:
  TunnelWashingInputManager() : DpadInput({.radiusInScreenWidths = 1.f / 3}) {}
};

/// Lifts the brush between two heights; it never moves along the tunnel. It keeps gliding after `Dispose`.
class TunnelWashingJoystickController : public DpadTool {
 public:
  // Set by the scene.
  engine::Ref<TunnelWashingInputManager> _inputManager;
  engine::Ref<engine::Object> _brush;
  float MaxZ = 3;  ///< The brush's highest world y.
  float MinZ = 0;  ///< Its lowest, which the line raises while the car is under the brush.
  float MaxX = 0;  ///< Not used.
  float MinX = 0;  ///< Not used.

  /// Aims at the height that the ratio points to; a ratio of 0 aims at the middle of the first limits.
  void OnObjectDragged(engine::Vec2 ratio) override;
  /// Aims again where the stick points, within limits that have changed: a brush held down stays down.
  void Reaim() { OnObjectDragged(_ratio); }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnObjectSelected() override;
  void OnObjectReleased() override;

  float _referencePointZ = 0;
  engine::Vec2 _ratio{0};  ///< The stick's, which stays where it was let go.
};

/// The lowest that the brush may go while the line is at `lineX`: empty while the bonnet, whose limit the scene sets,
/// is still to pass under it; then the screens' and the roof's.
std::optional<float> StageLowest(float lineX);

/// Which way the camera catches up with its target.
enum class FollowType { Rigid, Lerp, Slerp };

class ProcessLine;

/// Keeps the camera at an offset from its target, written after every frame. Its object's animator plays the intro,
/// whose events start the line and bump the car, and the finish.
class CameraFollow : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> TargetToFollow;
  engine::Vec3 FollowOffset{0, 0, -10};
  float FollowSpeed = 5;  ///< Share of the way a second, for `Lerp` and `Slerp`.
  FollowType FollowMethod = FollowType::Lerp;
  engine::Ref<ProcessLine> _processLine;
  engine::Ref<engine::Animator> _carAnimator;

  // For animation events.
  void StartProcessLine();
  void BumpTheCar();

 private:
  void OnStart() override;
  void OnAfterFrame() override;

  engine::Vec3 (*_follow)(engine::Vec3 current, engine::Vec3 goal, float share) = nullptr;
};

/// Carries the car along -x, and tells the brush what it may reach as the car passes under it.
class ProcessLine : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<CameraFollow> _cameraFollow;
  engine::Ref<TunnelWashingJoystickController> _controller;
  bool Moving = false;
  float Speed = 1;  ///< Units a second.

 private:
  void OnFrame() override;

  bool _gameFinished = false;
};

class TunnelCar : public engine::Component {
 public:
  /// For the animation event at the end of the ride.
  void FinishGame();
};

/// Pulses while the brush touches the car.
class BrushCollisionEvent : public engine::Component {
 public:
  static constexpr int kCarLayer = 8;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnPhysicsStep() override;
  void DiscontinuousVibration();

  bool _discontinuousPlaying = false;
  float _elapsed = 0;
};

/// Sprays while the car is in its trigger.
class ParticleTriggerEvent : public engine::Component {
 public:
  static constexpr float kSprayRate = 60;

  // Set by the scene.
  engine::Ref<engine::Particles> ParticleSystem;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};

class TunnelWashingMinigameManager : public GameMechBehaviours::MiniGames::MiniGameManager {
 public:
  static inline engine::Ref<TunnelWashingMinigameManager> Instance;

  /// Scores and finishes, once however often it is called.
  void FinishGame();

 private:
  // Set here rather than before activation, which thumbnails go through too.
  void OnCreate() override { Instance = this; }

  void Score();

  bool _isFinishing = false;
};

/// Level Sa.
GameMechBehaviours::MiniGames::MiniGameManager& BuildTunnelWashGame(engine::Object& root);

}  // namespace MiniGame::TunnelWashing_Minigame::TunnelWashing_Scripts
