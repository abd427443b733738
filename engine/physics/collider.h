#pragma once

#include "engine/core/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Proxy;
class Rigidbody;

/// What the physics knows of a collider's shape, before scaling.
struct ColliderForm {
  enum class Kind { None, Box, Sphere, Capsule, Hull, Triangles };

  Kind kind = Kind::None;
  Vec3 size{0};  ///< Of a box; else the radius in x, and a capsule's height in y.
  int axis = 1;
  MeshPtr mesh;
  uint32_t meshVersion = 0;

  bool operator==(const ColliderForm&) const = default;
};

/// A shape for contacts, queries and picking, in its object's local space. It follows the transform, survives scale 0,
/// and belongs to the rigid body on its object or the nearest ancestor; without one it is scenery that may still be
/// moved. Fields may change at any time.
class Collider : public Component {
 public:
  // Set by the scene.
  Vec3 _center{0};
  /// A trigger stops nothing and reports enter, stay and exit to both sides, also between colliders that only their
  /// transforms move, and when enabled over something. It reports what it passed through since the last step too,
  /// unless it jumped further than `Physics::kLongestSweep`. The first stay follows the enter at once; a collider that
  /// is switched off gives no exit.
  bool _isTrigger = false;
  float _friction = .6f;
  float _bounciness = 0;

  Rigidbody* AttachedBody() const;
  Bounds WorldBounds() const;
  virtual ColliderForm Form() const = 0;

 private:
  friend class Rigidbody;

  void OnEnable() final;
  void OnDisable() final;

  Proxy* _proxy = nullptr;  // while running
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1)) : _size(size) {}
  ColliderForm Form() const override { return {ColliderForm::Kind::Box, _size}; }

  Vec3 _size;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = .5f) : _radius(radius) {}
  ColliderForm Form() const override { return {ColliderForm::Kind::Sphere, {_radius, 0, 0}}; }

  float _radius;
};

class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = .5f, float height = 2, int axis = 1)
      : _radius(radius), _height(height), _axis(axis) {}
  ColliderForm Form() const override { return {ColliderForm::Kind::Capsule, {_radius, _height, 0}, _axis}; }

  float _radius;
  float _height;  ///< From tip to tip.
  int _axis;      ///< 0 is x.
};

/// Several times dearer than a primitive. As a trigger, or on a body that is not kinematic, it is always convex.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(MeshPtr mesh = nullptr, bool isConvex = false) : _mesh(std::move(mesh)), _isConvex(isConvex) {}
  ColliderForm Form() const override;

  MeshPtr _mesh;
  bool _isConvex;
};

/// A solid contact, as one of its two sides sees it. Valid during the hook only. One side is always a free body, and
/// there is no stay while that sleeps.
struct Collision {
  Collider& other;
  Vec3 point;
  Vec3 normal;            ///< Away from the other.
  Vec3 relativeVelocity;  ///< The other's less its own, before the step.
};

}  // namespace engine
