#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A smooth curve through points, measured by length: `percent` 0.5 is half way along it.
class Spline {
 public:
  Spline() = default;
  explicit Spline(std::vector<Vec3> points, bool isClosed = false);

  /// `percent` is clamped to [0, 1], or wrapped on a closed spline.
  Vec3 PointAt(float percent) const;
  Vec3 DirectionAt(float percent) const;
  float Length() const;
};

/// Keeps its object on a spline given in the parent's space.
class SplineFollower : public Component {
 public:
  // Set by the scene.
  Spline _spline;
  float _speed = 0;  ///< Units a second; at 0 only `SetPercent` moves it.
  bool _facesAlong = false;

  float Percent() const;
  /// Moves the object at once. Clamped or wrapped as the spline does.
  void SetPercent(float percent);
};

}  // namespace engine
