/*
 * Implements the arithmetic of vectors, rotations, rays and boxes on top of glm. Rotations are
 * built through AngleAxis and FromToRotation, and angles are brought into range by WrapDegrees.
 * Degenerate input, such as a zero axis, takes an early way out instead of a division by zero.
 * Nothing is kept between calls; SmoothDamp's velocity belongs to its caller.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

float WrapDegrees(float degrees) {
  // The floor makes negative angles wrap upwards: -30 gives -30 + 360 = 330.
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped < 359.9995f ? wrapped : 0;  // rounding noise below zero reads as zero, not as a full turn
}

// Switches helper axis when `v` is nearly vertical, since its cross product with kUp would then
// vanish.
Vec3 AnyPerpendicular(Vec3 v) { return Normalize(glm::cross(std::abs(v.y) < .9f ? kUp : kForward, v)); }

}  // namespace

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  return glm::distance(from, to) <= maxStep ? to : from + Normalize(to - from) * maxStep;
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float seconds) {
  if (seconds <= 0) return current;
  const float omega = 2 / std::max(smoothTime, .0001f);
  const float x = omega * seconds;
  // A cheap approximation of exp(-x) that stays between 0 and 1 however long the step.
  const float decay = 1 / (1 + x + .48f * x * x + .235f * x * x * x);
  const Vec3 offset = current - target;
  const Vec3 momentum = (velocity + omega * offset) * seconds;
  velocity = (velocity - omega * momentum) * decay;
  const Vec3 result = target + (offset + momentum) * decay;
  // A negative product means the step has passed the target, so it stops there with no velocity
  // left.
  if (glm::dot(offset, result - target) >= 0) return result;
  velocity = Vec3(0);
  return target;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float seconds) {
  Vec3 carried(velocity, 0, 0);
  const float result = SmoothDamp({current, 0, 0}, {target, 0, 0}, carried, smoothTime, seconds).x;
  velocity = carried.x;
  return result;
}

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // The horizontal length of the turned forward axis, which is the cosine of the x angle; near
  // zero, y and z cannot be told apart.
  const float level = std::hypot(m[2].x, m[2].z);
  Vec3 radians(std::atan2(-m[2].y, level), 0, 0);
  if (level > 1e-4f) {
    radians.y = std::atan2(m[2].x, m[2].z);
    radians.z = std::atan2(m[0].y, m[1].y);
  } else {  // looking straight up or down, y and z turn about the same axis
    radians.y = std::atan2(-m[0].z, m[0].x);
  }
  const Vec3 degrees = glm::degrees(radians);
  return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalize(axis);
  return axis == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalize(forward);
  if (z == Vec3(0)) return kNoRotation;
  const Vec3 across = glm::cross(Normalize(up), z);
  // `up` is zero or parallel to `forward`, so it cannot settle the roll.
  if (glm::length(across) < 1e-5f) return FromToRotation(kForward, z);
  const Vec3 x = Normalize(across);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalize(from), to = Normalize(to);
  const float cosine = glm::dot(from, to);
  // For opposite directions both the real part and the cross product below vanish, so any
  // perpendicular axis serves for the half turn.
  if (cosine < -.999999f) return AngleAxis(180, AnyPerpendicular(from));
  // These parts are in the ratio of the half angle's cosine and sine: at 90 degrees they are 1 and
  // 1, which normalize to those of 45.
  return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat Nlerp(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation; the flip picks the nearer one.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(from * (1 - Clamp01(t)) + to * Clamp01(t));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  if (from == Vec3(0) || to == Vec3(0)) return Lerp(from, to, t);
  const Vec3 direction = Slerp(kNoRotation, FromToRotation(from, to), t) * Normalize(from);
  return direction * Lerp(glm::length(from), glm::length(to), t);
}

// Adding 0 turns a dot product of -0 into +0; atan2(0, -0) would give 180 degrees for a zero
// vector.
float Angle(Vec3 a, Vec3 b) { return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.f)); }

float DeltaAngle(float from, float to) {
  // From 10 to 350 the wrapped turn is 340, which becomes -20.
  const float turn = WrapDegrees(to - from);
  return turn > 180 ? turn - 360 : turn;
}

Vec3 Ray::OnPlane(Vec3 point, Vec3 normal) const {
  const float approach = glm::dot(direction, normal);
  return std::abs(approach) < 1e-6f ? origin : At(glm::dot(point - origin, normal) / approach);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  // An empty box has infinite corners, whose centre would be NaN.
  if (IsEmpty()) return {};
  const Vec3 center = TransformPoint(matrix, Center());
  const Vec3 half = Size() * .5f;
  Vec3 reach(0);
  // Absolute values add up each axis's share whatever its sign, so the new box encloses all eight
  // turned corners.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

}  // namespace engine
