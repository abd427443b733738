#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;

/// A shape for contacts, queries and picking, in its object's local space. It follows the transform, survives scale 0,
/// and belongs to the rigid body on its object or the nearest ancestor; without one it is scenery that may still be
/// moved. Fields may change at any time.
class Collider : public Component {
 public:
  // Set by the scene.
  Vec3 _center{0};
  /// A trigger stops nothing and reports enter, stay and exit to both sides, also between colliders that only their
  /// transforms move, and when enabled over something.
  bool _isTrigger = false;
  float _friction = .6f;
  float _bounciness = 0;

  Rigidbody* AttachedBody() const;
  Bounds WorldBounds() const;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1)) : _size(size) {}

  Vec3 _size;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = .5f) : _radius(radius) {}

  float _radius;
};

class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = .5f, float height = 2, int axis = 1)
      : _radius(radius), _height(height), _axis(axis) {}

  float _radius;
  float _height;  ///< From tip to tip.
  int _axis;      ///< 0 is x.
};

/// Several times dearer than a primitive. On a moving body it must be convex.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(MeshPtr mesh = nullptr, bool isConvex = false) : _mesh(std::move(mesh)), _isConvex(isConvex) {}

  MeshPtr _mesh;
  bool _isConvex;
};

/// A solid contact, as one of its two sides sees it. Valid during the hook only.
struct Collision {
  Collider& other;
  Vec3 point;
  Vec3 normal;  ///< Away from the other.
  Vec3 relativeVelocity;
};

}  // namespace engine
