// Space: x right, y up, z away from the viewer. Angles are in degrees unless a name says otherwise.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTau = 2 * kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Stops at the ends of the range rather than wrapping round: for counters.
constexpr int SaturatedSum(int a, int b) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, INT_MIN, INT_MAX));
}

inline float Clamp01(float x) { return std::clamp(x, 0.f, 1.f); }

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
/// `t` is clamped to [0, 1].
inline float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
/// Where `x` lies between the two, clamped to [0, 1]; 0 when they are equal.
inline float InverseLerp(float from, float to, float x) { return from == to ? 0 : Clamp01((x - from) / (to - from)); }
/// An S-curve from 0 at `from` to 1 at `to`; `from` may be the greater.
inline float SmoothStep(float from, float to, float x) {
  const float t = InverseLerp(from, to, x);
  return t * t * (3 - 2 * t);
}

/// Zero gives zero.
template <int N>
glm::vec<N, float> Normalize(glm::vec<N, float> v) {
  const float length = glm::length(v);
  return length > 1e-12f ? v / length : glm::vec<N, float>(0);
}

/// The point at `radians` counter-clockwise from +x.
inline Vec2 Polar(float radians, float radius = 1) { return Vec2(std::cos(radians), std::sin(radians)) * radius; }

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// One step of a critically damped spring that arrives in about `smoothTime` seconds and never overshoots. Keep
/// `velocity` between calls. A step of 0 seconds changes nothing.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float seconds);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds);

/// Turns about z, then x, then y. Positive x dips the nose; positive y turns it to the right.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Points +z along `forward`. Finite for any input, a zero or vertical `forward` included.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest turn from one direction to the other.
Quat FromToRotation(Vec3 from, Vec3 to);
/// Both take the short way round and clamp `t`.
Quat Slerp(Quat from, Quat to, float t);
Quat Nlerp(Quat from, Quat to, float t);
/// Turns the direction and blends the length.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
/// In [0, 180]; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);
/// The shortest signed turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }

struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;  ///< Of unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
  /// Where the ray's line meets a plane; the origin when it runs parallel to it.
  Vec3 OnPlane(Vec3 point, Vec3 normal) const;
};

/// An axis-aligned box; empty until it has been given a point.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * .5f; }
  Vec3 Size() const { return max - min; }
  bool Contains(Vec3 p) const { return glm::clamp(p, min, max) == p; }
  void Include(Vec3 p) { min = glm::min(min, p), max = glm::max(max, p); }
  Bounds Transformed(const Mat4& matrix) const;
};

/// An axis-aligned rectangle.
struct Area {
  Vec2 min;
  Vec2 max;

  Vec2 Center() const { return (min + max) * .5f; }
  Vec2 Size() const { return max - min; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
};

}  // namespace engine
