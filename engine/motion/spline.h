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
  /// `percent`, clamped or wrapped.
  float Confine(float percent) const;

 private:
  struct Place {
    Vec3 point;
    Vec3 tangent;
  };

  /// `parameter` counts points: 1.5 lies between the second and the third.
  Place Evaluate(float parameter) const;
  float ParameterAt(float percent) const;
  Vec3 ControlPoint(int index) const;

  std::vector<Vec3> _points;
  std::vector<float> _lengths;  // from the start, at even steps of the parameter
  bool _isClosed = false;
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

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  float _percent = 0;
};

}  // namespace engine
