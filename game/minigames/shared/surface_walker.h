// A body that drives over whatever surface is beneath it, its gravity pointing into that surface.
#pragma once

#include <vector>

#include "engine/physics/physics.h"
#include "engine/ui/joystick.h"

namespace MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts::SurfaceWalker {

enum class WorldState { Grounded, InAir };

/// Feels for ground in a small sphere below its object.
class DetectCollision : public engine::Component {
 public:
  // Set by the scene.
  float bottomOffset = .2f;     ///< From the object's origin to the sphere's centre, in units.
  float collisionRadius = .1f;  ///< In units.
  engine::LayerMask GroundLayer = 0;

  /// Whether ground overlaps the sphere that lies `bottomOffset` along `Direction`.
  bool CheckGround(engine::Vec3 Direction) const;
};

/// Steers a rigid body with a stick, and makes the surface under it its floor: it tilts to the averaged normal under
/// three rays, turns toward the stick, and falls along the last floor's normal when the ground is lost. Its own
/// transform follows the body every frame; the body itself hangs elsewhere in the tree from `Init` on, so that turning
/// the walker never moves it. Main thread; runs in frames and physics steps while `Enabled`.
class PlayerMovement : public engine::Component {
 public:
  static constexpr float kLandedGravity = 5;  ///< The fall gravity that every landing starts again from.
  static constexpr float kRayLength = 10;     ///< Units.

  // Set by the scene.
  engine::Ref<engine::Rigidbody> Rigid;                   ///< Without gravity of its own, its rotation locked.
  std::vector<engine::Ref<engine::Object>> GroundChecks;  ///< The first three cast along their own -y.
  float DownwardPush = 1;                                 ///< Units a second into the floor while grounded.
  float GravityAmt = 20;                                  ///< What the fall's pull builds up to, units a second.
  float GravityBuildSpeed = 2;                            ///< Share of the way there, a second.
  engine::LayerMask GroundLayers = 0;
  float GravityRotationSpeed = 10;  ///< Rate of the tilt toward the floor, a second.
  float Speed = 15;                 ///< Units a second while steering.
  float Acceleration = 4;           ///< Rate of the velocity blend, a second.
  float turnSpeed = 2;              ///< Rate of the turn toward the stick, a second.
  /// A body that leaves this box, in the space of the walker's parent, is put back where it started, so that no fall
  /// loses the level.
  engine::Bounds _playArea{engine::Vec3(-engine::kInfinity), engine::Vec3(engine::kInfinity)};

  /// It moves only while this is set.
  bool Enabled = false;

  /// `joystick` and `rotateObject` must outlive the walker. The body moves under `bodyParent`, keeping its place.
  void Init(engine::ui::Joystick& joystick, engine::Object& rotateObject, float rotateMultiplier,
            engine::Object& bodyParent);
  void SetGrounded();
  void SetInAir();
  /// Leaves the floor with that impulse along its up, and ignores the air for 0.3 s of real time.
  engine::Routine JumpUp(float UpwardsAmt);

  WorldState States() const { return _states; }
  float ActGravAmt() const { return _actGravAmt; }
  engine::Vec3 GroundDir() const { return _groundDir; }
  engine::Vec3 MovDirection() const { return _movDirection; }
  bool HasJumped() const { return _hasJumped; }

  /// The parts of a physics step, public so that each can be tried alone.
  engine::Vec3 FloorAngleCheck() const;
  void RotateSelf(engine::Vec3 Direction, float d, float GravitySpd);
  void RotateMesh(float d, engine::Vec3 LookDir, float spd);
  void MoveSelf(float d, float speed, float accel);
  void FallingCtrl(float d, float accel);

 private:
  void OnFrame() override;
  void OnPhysicsStep() override;

  engine::Vec2 Stick() const;
  /// Along the world's x and z, whatever the camera: zero when the stick is at rest.
  engine::Vec3 SteeringInput() const;
  void ReturnToStart();

  WorldState _states = WorldState::Grounded;
  engine::Ref<DetectCollision> _colli;
  float _delta = 0;
  float _actGravAmt = kLandedGravity;
  engine::Vec3 _movDirection{0};
  engine::Vec3 _targetDir{0, 0, 1};
  engine::Vec3 _groundDir{0, 1, 0};
  bool _hasJumped = false;
  float _rotateObjectMultiplier = 0;  ///< Degrees of drum spin per unit of speed.
  engine::Ref<engine::Object> _rotateObject;
  engine::Ref<engine::ui::Joystick> _joystick;
  engine::Vec3 _startPosition{0};
  engine::Quat _startRotation = engine::kNoRotation;
};

}  // namespace MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts::SurfaceWalker
