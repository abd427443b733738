#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"
#include "game/core/utilities/tween_wrapper.h"

class FC_InputManager;
class FC_RoomCleanerBehaviour;

/// One smell cloud. It idles about its place until the fan blows hard enough for its size, then leaves.
class FC_SmellParticleBehaviour : public engine::Component {
 public:
  enum class Size { Level1 = 25, Level2 = 40, Level3 = 60 };

  // Set by the scene.
  engine::Ref<engine::Object> _outSideTransform;  ///< Where it goes: outside the room.
  engine::Ref<engine::Object> _object;            ///< What moves: a child of this one.
  Size size = Size::Level1;

  void Initialize();
  void StartIdleTween();
  /// `ratio` is the fan's speed as a share of its top speed.
  void Clean(float ratio);
  bool IsMoving() const { return _moving; }

  static constexpr float kMoveSeconds = .75f;
  static constexpr float kLongestWait = .2f;

 private:
  float _idleTravelRange = 15;  // divided by the size once
  engine::Vec3 _idleTargetPos{0};
  Utilities::TweenWrapper _idleTween;
  Utilities::TweenWrapper _moveTween;
  bool _moving = false;
};

/// Passes the fan's speed on to every cloud of the room.
class FC_RoomCleanerBehaviour : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<FC_SmellParticleBehaviour>> _particles;

  void Initialize();
  void UpdateSmell(float ratio);
};

/// The fan: it speeds up while a finger is down, and runs down when none is.
class FC_FanBehaviour : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Rigidbody> _body;  ///< Turns about the world's up axis.
  engine::Ref<FC_InputManager> _input;
  float _positiveAcceleration = 2;  ///< Radians a second, a second.
  float _negativeAcceleration = 2;
  float _maxAngularVelocity = 10;  ///< Radians a second.
  engine::Ref<FC_RoomCleanerBehaviour> _cleaner;

  void Initialize();
  void StartMotor();
  void StopMotor();
  void Vibrate();

  /// Radians a second.
  float CurrentSpeed() const { return _currentSpeed; }
  bool IsFullyStopped() const { return _fullyStop; }
  /// A finger holds the motor on.
  bool IsMotorOn() const { return _rotating; }

 private:
  void OnPhysicsStep() override;

  float _currentSpeed = 0;
  bool _rotating = false;
  bool _fullyStop = true;
  engine::Vec2 _vibrationVector{.4f, 0};  // the haptic's intensity, and its last sharpness
};
