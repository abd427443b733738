/*
 * Samples a Catmull-Rom curve into a table of running lengths at construction, then uses the table
 * to turn a fraction of the length into a curve parameter. PointAt and DirectionAt go through
 * ParameterAt and then Evaluate, so equal steps of percent cover nearly equal distances however
 * the points are spaced. SplineFollower keeps such a fraction, advances it by its speed and places
 * its object there.
 */
#include "engine/motion/spline.h"

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int kSamplesPerSpan = 32;

}  // namespace

Spline::Spline(std::vector<Vec3> points, bool isClosed) : _points(std::move(points)), _isClosed(isClosed) {
  if (_points.size() < 2) return;
  // A closed spline has one more span, from the last point back to the first. Four open points
  // give 3 spans and 97 table entries, the first of them 0.
  const int spans = static_cast<int>(_points.size()) - (isClosed ? 0 : 1);
  Vec3 previous = _points.front();
  for (int i = 0; i <= spans * kSamplesPerSpan; ++i) {
    const Vec3 point = Evaluate(static_cast<float>(i) / kSamplesPerSpan).point;
    _lengths.push_back(Length() + glm::distance(std::exchange(previous, point), point));
  }
}

Vec3 Spline::PointAt(float percent) const { return Evaluate(ParameterAt(percent)).point; }
Vec3 Spline::DirectionAt(float percent) const { return Normalize(Evaluate(ParameterAt(percent)).tangent); }
float Spline::Length() const { return _lengths.empty() ? 0 : _lengths.back(); }
float Spline::Confine(float percent) const { return _isClosed ? percent - std::floor(percent) : Clamp01(percent); }

float Spline::ParameterAt(float percent) const {
  if (Length() == 0) return 0;
  const float length = Confine(percent) * Length();
  // Leaving out both ends of the table keeps after[-1] and *after valid even at percent 0 and 1.
  // Among lengths 0, 1, 3 and 6, a length of 2 falls half way through the second piece, which is
  // sample 1.5.
  const auto after = std::upper_bound(_lengths.begin() + 1, _lengths.end() - 1, length);
  const auto sample = static_cast<float>(after - _lengths.begin() - 1);
  return (sample + InverseLerp(after[-1], *after, length)) / kSamplesPerSpan;
}

// Beyond its ends an open spline carries straight on.
Vec3 Spline::ControlPoint(int index) const {
  const int count = static_cast<int>(_points.size());
  // Adding the count first lets index -1 wrap to the last point.
  if (_isClosed || count == 1) return _points[(index + count) % count];
  if (index < 0) return 2.f * _points[0] - _points[1];
  if (index >= count) return 2.f * _points[count - 1] - _points[count - 2];
  return _points[index];
}

Spline::Place Spline::Evaluate(float parameter) const {  // Catmull-Rom
  if (_points.empty()) return {};
  const int span = static_cast<int>(parameter);
  const float t = parameter - static_cast<float>(span);
  const Vec3 from = ControlPoint(span);
  const Vec3 to = ControlPoint(span + 1);
  const Vec3 leaving = (to - ControlPoint(span - 1)) * .5f;
  const Vec3 arriving = (ControlPoint(span + 2) - from) * .5f;
  // The cubic leaves `from` along `leaving` at t = 0 and reaches `to` along `arriving` at t = 1.
  // Neighbouring spans work out the same tangent at their shared point, so the direction does not
  // jump there.
  const Vec3 square = 3.f * (to - from) - 2.f * leaving - arriving;
  const Vec3 cube = 2.f * (from - to) + leaving + arriving;
  return {from + (leaving + (square + cube * t) * t) * t, leaving + (2.f * square + 3.f * cube * t) * t};
}

float SplineFollower::Percent() const { return _percent; }

void SplineFollower::SetPercent(float percent) {
  _percent = _spline.Confine(percent);
  GetObject().SetLocalPosition(_spline.PointAt(_percent));
  if (_facesAlong) GetObject().SetLocalRotation(LookRotation(_spline.DirectionAt(_percent)));
}

void SplineFollower::OnStart() {
  if (_spline.Length() > 0) SetPercent(_percent);
}

void SplineFollower::OnFrame() {
  // Dividing by the length turns units into a fraction: speed 2 for half a second on a length of 8
  // adds 0.125.
  if (_speed != 0 && _spline.Length() > 0) SetPercent(_percent + _speed * Time::Delta() / _spline.Length());
}

}  // namespace engine
