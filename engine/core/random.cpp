/*
 * Derives integers, points and rotations from one 64-bit state that Next advances, so the order of
 * draws decides the results.
 */
#include "engine/core/random.h"

namespace engine {

uint64_t Rng::Next() {  // SplitMix64
  uint64_t z = _state += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

int Rng::Int(int min, int end) {
  if (end <= min) return min;
  // Widened to 64 bits because `end - min` can exceed an int.
  return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{end} - min)));
}

Vec2 Rng::InCircle() {
  const float angle = Range(0, kTau);
  // The square root spreads points evenly by area; without it they would crowd the centre.
  return Polar(angle, std::sqrt(Value()));
}

Vec3 Rng::InSphere() {
  for (;;) {
    const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
    if (glm::dot(point, point) < 1) return point;
  }
}

Quat Rng::Rotation() {
  const Vec3 axis = OnSphere();
  return AngleAxis(Range(0, 360), axis);
}

Rng& Random() {
  static Rng rng;
  return rng;
}

}  // namespace engine
