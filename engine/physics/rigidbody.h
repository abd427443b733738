#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class FreeBody;

enum class ForceMode {
  Force,           ///< Changes velocity by force / mass x one step.
  Acceleration,    ///< The same, whatever the mass.
  Impulse,         ///< By force / mass.
  VelocityChange,  ///< By the vector itself.
};

/// Lets physics move its object. Setting the transform teleports a free body; a kinematic one travels there during
/// the next step and pushes what is in its way. Fast bodies do not tunnel. Fields may change at any time.
/// A disabled body behaves as a kinematic one.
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
  /// Between steps the transform shows a pose between the last two, so that motion is even at any frame rate. Inside a
  /// step it is exact. Turn it off for what must keep up with a transform-moved carrier.
  bool _isSmoothed = true;

  /// Running and not kinematic.
  bool IsFree() const { return IsRunning() && !_isKinematic; }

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

 private:
  friend class FreeBody;
  friend class Simulation;
  friend class World;

  struct Push {
    Vec3 force;
    Vec3 torque;
    std::optional<Vec3> position;
    ForceMode mode;
  };

  void OnCreate() final;
  void OnDisable() final;

  /// Makes the moves that were asked for, where the transform does that. A body that is not free loses its motion.
  void BeginStep();
  void Halt();

  Vec3 _velocity{0};
  Vec3 _angularVelocity{0};
  std::vector<Push> _pushes;
  std::optional<Vec3> _nextPosition;
  std::optional<Quat> _nextRotation;
  bool _isStirred = false;  // given a velocity since the last step, so not to fall asleep
  FreeBody* _freeBody = nullptr;
};

}  // namespace engine
