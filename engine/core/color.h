#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// A colour as a picker shows it: each channel 0 to 1, alpha not multiplied in.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec4 AsVec4() const { return {r, g, b, a}; }
  /// For lighting. The whole pipeline uses gamma 2: decode by squaring, encode by square root.
  Vec3 Linear() const { return {r * r, g * g, b * b}; }

  bool operator==(const Color&) const = default;
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};

/// From 0xRRGGBB.
constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
}

inline Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace engine
