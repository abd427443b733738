// Bevelled, smooth-shaded building blocks, white until painted and centred on the origin unless they say otherwise.
#pragma once

#include <vector>

#include "art/shapes/model.h"

namespace art {

/// Replaces each inner corner of a line with a small curve.
std::vector<engine::Vec2> Fillet(const std::vector<engine::Vec2>& line, float radius, int steps = 3);
std::vector<engine::Vec3> Fillet(const std::vector<engine::Vec3>& line, float radius, int steps = 3);

/// Turns a profile of (radius, height) points about y. List it anticlockwise: out along the bottom, up the outside, in
/// along the top. Its uv runs once around, and along the profile point by point.
Model Spin(const std::vector<engine::Vec2>& profile, int sides = 24, float degrees = 360);
/// The same with its corners rounded.
Model Lathe(const std::vector<engine::Vec2>& profile, float bevel, int sides = 24, int steps = 3);
/// A cylinder along y with rounded edges.
Model Puck(float radius, float halfHeight, float bevel, int sides = 20);
Model Sphere(float radius, int sides = 16);
/// Lies flat, around y.
Model Torus(float radius, float thickness, int sides = 32, int ringSides = 8);
Model RoundBox(engine::Vec3 halfSize, float radius, int steps = 2);

/// Where a tube's sides start, carried along its path so that it does not twist: for pieces that must turn as tubes do.
inline constexpr engine::Vec3 kTubeAcross{.31f, .23f, .92f};
/// Swept along a path, with round ends.
Model Tube(const std::vector<engine::Vec3>& path, float radius, int sides = 10);
Model TaperedTube(const std::vector<engine::Vec3>& path, float startRadius, float endRadius, int sides = 10);
/// Along straight runs joined by bends.
Model BentTube(const std::vector<engine::Vec3>& corners, float bend, float radius, int sides = 12);

/// A flat sheet that faces along cross(u, v), divided so that it can hold baked occlusion or be warped.
Model Sheet(engine::Vec3 corner, engine::Vec3 u, engine::Vec3 v, engine::IVec2 cells);
/// Any surface over the unit square; it faces along cross(d/du, d/dv).
Model Surface(engine::IVec2 cells, const std::function<engine::Vec3(engine::Vec2 uv)>& pointAt);

/// An outline in the xy plane, listed anticlockwise, given thickness along z and a rounded edge. It may be concave.
Model Slab(const std::vector<engine::Vec2>& outline, float halfDepth, float bevel, int steps = 3);
/// Outlines for it.
std::vector<engine::Vec2> RoundedRectangle(engine::Vec2 halfSize, float radius, int steps = 5);
std::vector<engine::Vec2> RoundedPolygon(const std::vector<engine::Vec2>& corners, float radius, int steps = 3);
std::vector<engine::Vec2> StarOutline(int points, float outerRadius, float innerRadius, float rounding);

}  // namespace art
