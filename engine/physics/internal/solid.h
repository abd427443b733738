#pragma once

#include "engine/physics/internal/dynamics.h"

namespace engine {

/// One rigid thing in the simulation, made of solid colliders. Gaining or losing a part takes it out of the world until
/// it is next prepared.
class Solid {
 public:
  virtual ~Solid();
  Solid(const Solid&) = delete;
  Solid& operator=(const Solid&) = delete;

  static Solid& Of(const btCollisionObject& object) { return *static_cast<Solid*>(object.getUserPointer()); }

  btRigidBody& Bullet() { return _bullet; }
  bool IsFree() const { return !_bullet.isKinematicObject(); }
  bool IsAwake() const { return _bullet.isActive(); }

  void AddPart(Proxy& part);
  void RemovePart(Proxy& part);
  bool HasParts() const { return !_parts.empty(); }
  /// By the index in a contact point, which means nothing unless there are several.
  Proxy& Part(int index) const { return *_parts[static_cast<size_t>(index) < _parts.size() ? index : 0]; }
  int IndexOf(const Proxy& part) const;

  /// As it was prepared, before the step changed it.
  Vec3 VelocityAt(Vec3 point) const { return _velocity + glm::cross(_angularVelocity, point - _centerOfMass); }

 protected:
  explicit Solid(Dynamics& dynamics);

  bool IsInWorld() const { return _bullet.getBroadphaseHandle() != nullptr; }
  void EnterWorld();
  void LeaveWorld();
  void WakeNeighbours();
  void MoveTo(const Pose& pose);
  void SetVelocities(Vec3 linear, Vec3 angular);
  bool IsAnyPartReshaped() const;
  /// Lets Bullet's callbacks find the part from its shape.
  static btCollisionShape* TaggedShape(Proxy& part);

  Dynamics& _dynamics;
  btRigidBody _bullet;
  std::vector<Proxy*> _parts;

 private:
  Vec3 _velocity;
  Vec3 _angularVelocity;
  Vec3 _centerOfMass;
};

/// A collider that only its transform moves: scenery, or a part of a kinematic body. Each is a solid of its own, so the
/// parts of one body may move freely against each other.
class Obstacle final : public Solid {
 public:
  Obstacle(Dynamics& dynamics, Proxy& part);

  /// Puts it where it has come from, at the speed that takes it to where it is.
  void Prepare();
  void Finish();
};

}  // namespace engine
