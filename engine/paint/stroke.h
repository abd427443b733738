#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Segment {
  Vec3 from;
  Vec3 to;
};

/// What a painter does to one surface in one frame. In world units, along the surface's own axes from its origin.
struct Stroke {
  /// Everything within `radius` of any of these is painted.
  std::vector<Segment> segments;
  float radius = 0;
  float edgeWidth = 0;  ///< The level ramps over this distance, and is half way at `radius`.
  bool isCoating = false;
  int greatestStep = 255;  ///< The most that a texel's byte may change.
};

/// Where a painter's ball or capsule and a surface are at one moment, in the world.
struct Encounter {
  Vec3 painterPosition;
  Vec3 painterReach;
  Vec3 surfacePosition;
  Quat surfaceRotation;
};

/// Segments that cover the painter's whole way over the surface between two moments, whichever of the two moved.
std::vector<Segment> Sweep(const Encounter& before, const Encounter& now, float radius);

}  // namespace engine
