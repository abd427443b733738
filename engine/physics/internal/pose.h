/*
 * Provides rigid placements, their conversion to and from Bullet's types, and two helpers for
 * boxes.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/math.h"

namespace engine {

/// A placement without scale.
struct Pose {
  Vec3 position;
  Quat rotation = kNoRotation;

  Vec3 operator*(Vec3 point) const { return position + rotation * point; }
  Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
  // The conjugate undoes a rotation only if the quaternion has length 1, so poses must keep theirs
  // normalized.
  Pose Inverse() const { return {glm::conjugate(rotation) * -position, glm::conjugate(rotation)}; }
  bool operator==(const Pose&) const = default;
};

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBullet(const Pose& pose) {
  const Quat& q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Pose FromBullet(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  // Quat takes w first, while btQuaternion takes it last.
  return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

inline bool Intersect(const Bounds& a, const Bounds& b) {
  // Boxes that merely touch count as intersecting. The single & evaluates the six comparisons
  // without branching.
  return (a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.y <= b.max.y) & (b.min.y <= a.max.y) &
         (a.min.z <= b.max.z) & (b.min.z <= a.max.z);
}

/// All the space that the box covers on its way.
inline Bounds Swept(const Bounds& bounds, Vec3 travel) {
  // Travel (3, -2, 0) lowers min.y by 2 and raises max.x by 3.
  return {bounds.min + glm::min(travel, Vec3(0)), bounds.max + glm::max(travel, Vec3(0))};
}

}  // namespace engine
