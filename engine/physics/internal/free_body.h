#pragma once

#include "engine/physics/internal/solid.h"

namespace engine {

/// A rigid body for as long as physics moves it. It knows where the body really is; the transform may be showing a
/// smoothed pose, and whatever else is found in the transform was put there by the game.
class FreeBody final : public Solid {
 public:
  FreeBody(Dynamics& dynamics, Rigidbody& body);
  ~FreeBody() override;

  /// False once the body is kinematic, disabled or destroyed. Only `ReadTransform` and `Show` may be called then.
  bool IsWanted() const { return _body && _body->IsFree(); }

  /// Teleports to what the game has changed in the transform, coordinate by coordinate.
  void ReadTransform();
  /// Writes the pose that far through the last step. False if the transform already held it.
  bool Show(float share);

  /// Hands Bullet the body's shape, settings and velocity, with one step of gravity, forces and drag.
  void Prepare();
  /// Takes the result of the step.
  void Finish();

 private:
  struct Settings {
    float mass = 0;
    bool usesGravity = false;
    Vec3 freePosition;  // 1 on each axis that is not locked
    Vec3 freeRotation;

    bool operator==(const Settings&) const = default;
  };

  void FitShape();
  void Accelerate();
  Vec3 LimitSpin(Vec3 angularVelocity) const;

  Ref<Rigidbody> _body;
  Settings _settings;
  std::unique_ptr<btCompoundShape> _compound;
  Pose _massFrame;  // where Bullet's body lies relative to the object
  Pose _pose;
  Pose _previousPose;
  bool _isTeleported = false;
  bool _isGuided = false;  // its velocity is for this step only

  Pose _written;
  Pose _readBack;  // differs from what was written by rounding, or under a parent of scale 0
  uint32_t _transformVersion;
};

}  // namespace engine
