// Signed distances, negative inside, to describe a shape for `Sculpt`.
#pragma once

#include "engine/core/math.h"

namespace art::sd {

/// Both shapes, melted together over `melt`.
inline float Blend(float a, float b, float melt) {
  const float h = std::max(melt - std::abs(a - b), 0.f) / melt;
  return std::min(a, b) - h * h * melt / 4;
}
/// What the two have in common.
inline float Clip(float a, float b, float melt) { return -Blend(-a, -b, melt); }
/// `a` without `b`.
inline float Carve(float a, float b, float melt) { return Clip(a, -b, melt); }
/// A wall of that thickness along the surface.
inline float Shell(float distance, float thickness) { return std::abs(distance) - thickness / 2; }

inline float Ball(engine::Vec3 p, engine::Vec3 center, float radius) { return glm::distance(p, center) - radius; }
inline float Egg(engine::Vec3 p, engine::Vec3 radii) {
  return (glm::length(p / radii) - 1) * std::min({radii.x, radii.y, radii.z});
}
inline float Box(engine::Vec3 p, engine::Vec3 halfSize, float radius) {
  const engine::Vec3 q = glm::abs(p) - halfSize + radius;
  return glm::length(glm::max(q, 0.f)) + std::min(std::max({q.x, q.y, q.z}), 0.f) - radius;
}
inline float Rectangle(engine::Vec2 p, engine::Vec2 halfSize, float radius) {
  const engine::Vec2 q = glm::abs(p) - halfSize + radius;
  return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - radius;
}
/// A capsule that tapers.
inline float Limb(engine::Vec3 p, engine::Vec3 a, engine::Vec3 b, float radiusA, float radiusB) {
  const float t = engine::Clamp01(glm::dot(p - a, b - a) / glm::dot(b - a, b - a));
  return glm::distance(p, glm::mix(a, b, t)) - glm::mix(radiusA, radiusB, t);
}
/// Gives a flat distance thickness along `z`, with a rounded edge.
inline float Extrude(float outline, float z, float halfDepth, float bevel) {
  const engine::Vec2 q(outline + bevel, std::abs(z) - halfDepth + bevel);
  return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - bevel;
}

}  // namespace art::sd
