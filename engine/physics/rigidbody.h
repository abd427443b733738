#pragma once

#include "engine/scene/component.h"

namespace engine {

enum class ForceMode {
  Force,           ///< Changes velocity by force / mass x one step.
  Acceleration,    ///< The same, whatever the mass.
  Impulse,         ///< By force / mass.
  VelocityChange,  ///< By the vector itself.
};

/// Lets physics move its object. Setting the transform teleports a free body; a kinematic one travels there during
/// the next step and pushes what is in its way. Fast bodies do not tunnel. Fields may change at any time.
class Rigidbody : public Component {
 public:
  // Set by the scene.
  float _mass = 1;
  float _drag = 0;  ///< Each step keeps 1 / (1 + drag x step) of the velocity.
  float _angularDrag = .05f;
  float _maxAngularVelocity = 7;  ///< Radians a second.
  bool _useGravity = true;
  bool _isKinematic = false;
  glm::bvec3 _lockedPosition{false};  ///< World axes.
  glm::bvec3 _lockedRotation{false};

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  /// Radians a second about world axes.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);

  /// Acts in the next step. On a kinematic body it waits for that step, and is lost if the body is still kinematic.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);

  /// Travels there during the next step, pushing what is in its way.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);
};

}  // namespace engine
