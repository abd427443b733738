// Exact tests between placed shapes, with no world involved.
#pragma once

#include <functional>
#include <optional>

#include "engine/physics/internal/shape.h"

namespace engine {

struct Placed {
  const Shape& shape;
  Pose pose;
};

struct SweepHit {
  float fraction;  ///< Of the travel; 0 if they touch from the start.
  Vec3 normal;     ///< Away from the other; zero if they start deep inside each other.
  Vec3 point;      ///< On the other.
};

/// Slides `moving` along `travel` without turning it, and reports its first touch with `other`, or with each triangle.
/// Triangles never touch triangles.
void Sweep(const Placed& moving, Vec3 travel, const Placed& other, const std::function<void(const SweepHit&)>& report);

bool Overlap(const Placed& a, const Placed& b);

struct SurfaceHit {
  float distance;
  Vec3 normal;
};

/// Hits only from the outside, and triangles only from the front. `bounds` are those of `target`.
std::optional<SurfaceHit> CastRay(const Ray& ray, float maxDistance, const Placed& target, const Bounds& bounds);

}  // namespace engine
