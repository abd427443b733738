#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/math.h"

namespace engine {

/// A small random source that gives the same numbers on every platform. Scenery and effects keep one of their own, so
/// that they never disturb the game's.
class Rng {
 public:
  explicit Rng(uint64_t seed = 0) : _state(seed) {}

  uint64_t Next();
  /// In [0, 1).
  float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// In [min, end); `min` when that is empty.
  int Int(int min, int end);
  bool Chance(float probability) { return Value() < probability; }
  Vec2 InCircle();
  Vec3 InSphere();
  Vec3 OnSphere() { return Normalize(InSphere()); }
  Quat Rotation();

  template <class List>
  auto& Pick(List& items) {
    return items[Int(0, static_cast<int>(std::size(items)))];
  }
  template <class List>
  void Shuffle(List& items) {
    for (int i = static_cast<int>(std::size(items)); i > 1; --i) std::swap(items[i - 1], items[Int(0, i)]);
  }

 private:
  uint64_t _state;
};

/// The source for the game's rules, seeded at launch. Main thread only.
Rng& Random();

}  // namespace engine
