#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <variant>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/internal/pose.h"

namespace engine {

/// A collider's form at its world scale. Resizing keeps the address of the Bullet shape, so that whatever is touching
/// it stays in touch.
class Shape {
 public:
  Shape();
  explicit Shape(const ColliderForm& form, Vec3 scale = Vec3(1));
  ~Shape();

  void Set(const ColliderForm& form, Vec3 scale);
  const ColliderForm& Form() const { return _form; }
  Vec3 Scale() const { return _scale; }

  btCollisionShape& Bullet() const { return *_bullet; }
  /// Of a `Triangles` form only: without the scale.
  btBvhTriangleMeshShape& UnscaledTriangles() const;

  /// Where the Bullet shape lies relative to the collider's object.
  Pose Offset(Vec3 center) const;
  Bounds BoundsAt(const Pose& pose) const;
  /// Half its least thickness; infinite for triangles, which have no inside to skip over.
  float InnerRadius() const { return _innerRadius; }

 private:
  struct Triangles;

  void ReadMesh(const ColliderForm& form);
  void Build();

  ColliderForm _form;
  Vec3 _scale{1};
  float _innerRadius = 0;
  std::vector<Vec3> _hullPoints;  // around the middle of the mesh
  Vec3 _middle{0};
  std::unique_ptr<Triangles> _triangles;
  std::variant<std::monostate, btSphereShape, btBoxShape, btCapsuleShape, btConvexHullShape,
               btScaledBvhTriangleMeshShape>
      _storage;
  btCollisionShape* _bullet = nullptr;
};

}  // namespace engine
