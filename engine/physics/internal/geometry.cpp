/*
 * Answers sweep, overlap and ray questions about placed shapes. Sweep reduces its cases to one
 * convex shape moving against another: a mesh is taken triangle by triangle, and a moving mesh
 * trades places with its target. Overlap is a sweep without travel. CastRay clips the ray to the
 * target's bounds, then moves into the shape's own space, where boxes, triangle meshes and other
 * convex shapes have separate tests.
 */
#include "engine/physics/internal/geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace engine {
namespace {

constexpr float kTouchingGap = 1e-4f;
constexpr int kMostAdvances = 16;

const btConvexShape& Convex(const Placed& placed) { return static_cast<const btConvexShape&>(placed.shape.Bullet()); }

// Conservative advancement: the gap cannot close before the plane between the nearest points has been reached.
std::optional<SweepHit> SweepConvex(const btConvexShape& moving, const Pose& start, Vec3 travel,
                                    const btConvexShape& other, const btTransform& otherTransform) {
  SweepHit hit{0, Vec3(0), start.position};
  btTransform transform = ToBullet(start);
  for (int i = 0; i < kMostAdvances; ++i) {
    btGjkEpaSolver2::sResults nearest;  // of the cores, which lie a margin inside the surfaces
    // Fails once the cores themselves overlap. On the first pass that leaves fraction 0 and a zero
    // normal; later on, the values of the last advance stand.
    if (!btGjkEpaSolver2::Distance(&moving, transform, &other, otherTransform, {1, 0, 0}, nearest)) break;
    hit.normal = Normalize(FromBullet(nearest.witnesses[0] - nearest.witnesses[1]));
    hit.point = FromBullet(nearest.witnesses[1]) + hit.normal * other.getMargin();
    const float gap = nearest.distance - moving.getMargin() - other.getMargin();
    if (gap <= kTouchingGap) break;
    const float approach = -glm::dot(travel, hit.normal);
    // Also catches shapes that move apart or alongside, whose approach is zero or less, so the
    // division below is by a positive number and the fraction stays within 1. With a gap of 2, a
    // head-on travel of 10 advances by .2, while a travel of 1 is a miss.
    if (gap > approach * (1 - hit.fraction)) return std::nullopt;
    hit.fraction += gap / approach;
    transform.setOrigin(ToBullet(start.position + travel * hit.fraction));
  }
  // A pair still closing after kMostAdvances counts as a hit at the fraction reached so far.
  return hit;
}

template <class Visit>
void ForEachTriangle(const Shape& shape, const Bounds& localBounds, Visit visit) {
  struct Callback : btTriangleCallback {
    explicit Callback(Visit& each) : visit(each) {}
    void processTriangle(btVector3* corners, int, int) override {
      btTriangleShape triangle(corners[0], corners[1], corners[2]);
      triangle.setMargin(0);
      visit(triangle);
    }
    Visit& visit;
  } callback(visit);
  static_cast<const btConcaveShape&>(shape.Bullet())
      .processAllTriangles(&callback, ToBullet(localBounds.min), ToBullet(localBounds.max));
}

/// The stretch of a ray that lies in a box. `entry` is negative if it starts inside.
struct Passage {
  float entry = -kInfinity;
  float exit = kInfinity;
  int entryAxis = 0;
};

// Narrows the ray axis by axis to what lies between the two faces. From x = -3 heading along +x, a
// box from 0 to 2 gives entry 3 and exit 5; from x = 1 the entry is -1 and the exit 1.
std::optional<Passage> PassThrough(const Ray& ray, float maxDistance, const Bounds& box) {
  Passage passage{.exit = maxDistance};
  for (int axis = 0; axis < 3; ++axis) {
    const float toMin = box.min[axis] - ray.origin[axis];
    const float toMax = box.max[axis] - ray.origin[axis];
    const float direction = ray.direction[axis];
    if (direction == 0) {
      if (toMin > 0 || toMax < 0) return std::nullopt;
      continue;
    }
    const float entry = (direction > 0 ? toMin : toMax) / direction;
    if (entry > passage.entry) passage.entry = entry, passage.entryAxis = axis;
    passage.exit = std::min(passage.exit, (direction > 0 ? toMax : toMin) / direction);
    if (passage.exit < std::max(0.f, passage.entry)) return std::nullopt;
  }
  return passage;
}

// These three work in the shape's own space.

std::optional<SurfaceHit> CastAtBox(const Ray& ray, float length, const Shape& box) {
  const auto passage = PassThrough(ray, length, box.BoundsAt({}));
  if (!passage || passage->entry < 0) return std::nullopt;
  Vec3 normal(0);
  normal[passage->entryAxis] = ray.direction[passage->entryAxis] > 0 ? -1 : 1;
  return SurfaceHit{passage->entry, normal};
}

std::optional<SurfaceHit> CastAtConvex(const Ray& ray, float length, const btConvexShape& shape) {
  // A sphere of radius 0 is a point, so the sweep becomes a ray. Fraction 0 means that it started
  // inside or touching, which is no hit.
  const auto hit = SweepConvex(btSphereShape(0), {ray.origin}, ray.direction * length, shape, ToBullet(Pose()));
  if (!hit || hit->fraction == 0) return std::nullopt;
  return SurfaceHit{hit->fraction * length, hit->normal};
}

std::optional<SurfaceHit> CastAtTriangles(const Ray& ray, float length, const Shape& shape) {
  struct Nearest : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;
    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
      normal = FromBullet(hitNormal);
      return fraction;
    }
    std::optional<Vec3> normal;
  };
  // Taken from Bullet's shape, where Shape has kept it off zero, so it can be divided by. Both
  // ends of the ray are divided alike, so the hit fraction holds at full scale too.
  const Vec3 scale = FromBullet(shape.Bullet().getLocalScaling());
  Nearest nearest(ToBullet(ray.origin / scale), ToBullet(ray.At(length) / scale), Nearest::kF_FilterBackfaces);
  shape.UnscaledTriangles().performRaycast(&nearest, nearest.m_from, nearest.m_to);
  if (!nearest.normal) return std::nullopt;
  // Normals scale inversely: with scale (2, 1, 1), an unscaled normal along (1, 1, 0) turns to
  // (.5, 1, 0) before it is normalized.
  return SurfaceHit{nearest.m_hitFraction * length, Normalize(*nearest.normal / scale)};
}

}  // namespace

void Sweep(const Placed& moving, Vec3 travel, const Placed& other, const std::function<void(const SweepHit&)>& report) {
  if (!moving.shape.Bullet().isConvex()) {
    if (!other.shape.Bullet().isConvex()) return;
    return Sweep(other, -travel, moving, [&](const SweepHit& hit) {
      // The swapped sweep leaves the mesh at its start; adding the travel so far moves the point
      // to where the mesh is at the touch.
      report({hit.fraction, -hit.normal, hit.point + travel * hit.fraction});
    });
  }
  const btTransform otherTransform = ToBullet(other.pose);
  const auto sweepAgainst = [&](const btConvexShape& shape) {
    if (const auto hit = SweepConvex(Convex(moving), moving.pose, travel, shape, otherTransform)) report(*hit);
  };
  if (other.shape.Bullet().isConvex()) return sweepAgainst(Convex(other));
  const Pose toOther = other.pose.Inverse();
  // Triangles are looked up in the mesh's own space, so the mover's bounds and travel are brought
  // into it first.
  const Bounds reach = Swept(moving.shape.BoundsAt(toOther * moving.pose), toOther.rotation * travel);
  ForEachTriangle(other.shape, reach, sweepAgainst);
}

bool Overlap(const Placed& a, const Placed& b) {
  bool overlap = false;
  Sweep(a, Vec3(0), b, [&](const SweepHit&) { overlap = true; });
  return overlap;
}

std::optional<SurfaceHit> CastRay(const Ray& ray, float maxDistance, const Placed& target, const Bounds& bounds) {
  // Clipped exactly at the bounds, a ray could begin on the surface, which CastAtConvex takes for
  // a start inside.
  constexpr float kRunUp = .01f;
  const auto passage = PassThrough(ray, maxDistance, {bounds.min - kRunUp, bounds.max + kRunUp});
  if (!passage || passage->exit == kInfinity) return std::nullopt;

  // Only the stretch near the shape is cast, which keeps a far or endless ray precise.
  const float skipped = std::max(0.f, passage->entry);
  // For bounds from 1000 to 1002 straight along the ray, 999.99 is skipped and 2.02 is cast.
  const float length = passage->exit - skipped;
  const Pose toLocal = target.pose.Inverse();
  const Ray local{toLocal * ray.At(skipped), toLocal.rotation * ray.direction};
  const ColliderForm::Kind kind = target.shape.Form().kind;
  const auto hit = kind == ColliderForm::Kind::Box         ? CastAtBox(local, length, target.shape)
                   : kind == ColliderForm::Kind::Triangles ? CastAtTriangles(local, length, target.shape)
                                                           : CastAtConvex(local, length, Convex(target));
  if (!hit) return std::nullopt;
  return SurfaceHit{skipped + hit->distance, target.pose.rotation * hit->normal};
}

}  // namespace engine
