// Repeatable noise, for dirt patterns and uneven shapes. Safe on any thread.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace art {

/// Smooth, about 0.2 to 0.8, with one bump to a unit.
float Noise(engine::Vec3 point, int seed = 0);
inline float Noise(engine::Vec2 point, int seed = 0) { return Noise(engine::Vec3(point, .37f), seed); }
/// Three sizes of that together: clouds, stains.
float Mottle(engine::Vec2 point, int seed = 0);

/// Scattered splashes with uneven edges, at most one to a unit square: above 0.5 inside one, falling to 0 around it.
/// `chance` is the share of squares that have one.
float Splashes(engine::Vec2 point, float chance, int seed = 0);

/// A smooth pattern of the plane, worked out once at points `spacing` apart over `area` and read between them: for a
/// pattern asked at every texel of a large mask, whose detail is much coarser than a texel.
class Tabulated {
 public:
  Tabulated(const std::function<float(engine::Vec2)>& pattern, const engine::Area& area, float spacing);

  /// Outside the area, the value at its nearest edge.
  float operator()(engine::Vec2 point) const;

 private:
  engine::Vec2 _origin;
  engine::Vec2 _perSpacing;
  engine::IVec2 _count;
  std::vector<float> _values;
};

}  // namespace art
