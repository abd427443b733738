/*
 * Works out how a stroke changes the mask levels of one surface. The constructor turns the
 * stroke's segments into lines, flattened for a planar map, and derives the soft edge; distances
 * are measured in the surface's axes with its scale applied. For each tile MayReach is a cheap box
 * test, Visit gathers the lines near it, and Paint reads just those lines, so Visit must come
 * before Paint for the same tile.
 */
#include "engine/paint/brush.h"

#include <optional>

namespace engine {
namespace {

/// Any sharper, and the edge of a stroke would show the texels as steps.
constexpr float kNarrowestEdgeTexels = 2;

/// The shadow on the plane z = 0 of the part that lies within `depth` of it.
std::optional<Segment> Flatten(Segment segment, float depth) {
  // Ordering the ends by z leaves one cut to make at each face of the slab.
  if (segment.from.z > segment.to.z) std::swap(segment.from, segment.to);
  const auto [from, to] = segment;
  if (from.z > depth || to.z < -depth) return std::nullopt;
  const auto at = [&](float z) { return Lerp(from, to, InverseLerp(from.z, to.z, z)); };
  // With depth 1, a segment from (0, 0, -1) to (4, 0, 3) is cut half way, at z = 1, and becomes
  // (0, 0, 0) to (2, 0, 0).
  return Segment{Vec3(Vec2(from.z < -depth ? at(-depth) : from), 0), Vec3(Vec2(to.z > depth ? at(depth) : to), 0)};
}

/// Without a branch, which would keep the compiler from vectorising the loops below.
float Saturate(float x) { return (std::abs(x) - std::abs(x - 1) + 1) * .5f; }

}  // namespace

inline float Brush::Line::SquaredDistance(float x, float y, float z) const {
  x -= from.x, y -= from.y, z -= from.z;
  const float t = Saturate((x * span.x + y * span.y + z * span.z) * inverseSquaredLength);
  x -= span.x * t, y -= span.y * t, z -= span.z * t;
  return x * x + y * y + z * z;
}

// The brush keeps a reference to the map, which must outlive it. The edge is centred on the
// radius: radius 1 with edge 0.5 paints fully up to 0.75 and fades out at 1.25. Capping the edge
// at twice the radius keeps the full part from going below zero.
Brush::Brush(const Stroke& stroke, const TexelMap& map, Vec3 scale, float depth)
    : _map(map),
      _scale(scale),
      _greatestScale(std::max({std::abs(scale.x), std::abs(scale.y), map.IsPlanar() ? 0 : std::abs(scale.z)})),
      _edgeWidth(std::clamp(std::max(stroke.edgeWidth, kNarrowestEdgeTexels * map.Spacing() * _greatestScale), 0.f,
                            2 * stroke.radius)),
      _outerRadius(stroke.radius + _edgeWidth / 2),
      _isCoating(stroke.isCoating),
      _greatestStep(stroke.greatestStep) {
  // Written so that NaN returns too. With no lines Visit is false, so Paint is not reached to
  // divide by a zero edge width.
  if (!(_greatestScale > 0 && _edgeWidth > 0)) return;
  for (const Segment& whole : stroke.segments) {
    const auto segment = map.IsPlanar() ? Flatten(whole, depth * std::abs(scale.z) + stroke.radius) : whole;
    if (!segment) continue;
    const Vec3 span = segment->to - segment->from;
    const float squaredLength = glm::dot(span, span);
    if (!std::isfinite(squaredLength)) continue;
    // A segment of almost no length gets 0 here, which pins t to 0 and makes the line a point.
    _lines.push_back({segment->from, span, squaredLength > 1e-10f ? 1 / squaredLength : 0});
    _bounds.Include(segment->from);
    _bounds.Include(segment->to);
  }
}

Brush::Ball Brush::Reach(const TexelMap::Tile& tile) const {
  // The greatest scale keeps the whole tile inside the ball when the axes are scaled unevenly.
  return {tile.center * _scale, tile.radius * _greatestScale + _outerRadius};
}

bool Brush::MayReach(const TexelMap::Tile& tile) const {
  const auto [center, reach] = Reach(tile);
  for (int axis = 0; axis < 3; ++axis) {
    if (center[axis] + reach < _bounds.min[axis] || center[axis] - reach > _bounds.max[axis]) return false;
  }
  return true;
}

bool Brush::Visit(const TexelMap::Tile& tile) {
  const auto [center, reach] = Reach(tile);
  _nearLines.clear();
  for (const Line& line : _lines) {
    if (line.SquaredDistance(center.x, center.y, center.z) < reach * reach) _nearLines.push_back(line);
  }
  return !_nearLines.empty();
}

Brush::Row Brush::Paint(IVec2 first, const Row& levels) const {
  constexpr int kWidth = TexelMap::kTileSize;
  const uint8_t finished = _isCoating ? 255 : 0;
  if (std::ranges::count(levels, finished) == kWidth) return levels;

  float x[kWidth], y[kWidth], z[kWidth], nearest[kWidth];
  for (int i = 0; i < kWidth; ++i) {
    // A tile at the map's right edge may be narrower than a row; the surplus places repeat the
    // last column, and PaintTile ignores their results.
    const Vec3 place = _map.Place({std::min(first.x + i, _map.Size().x - 1), first.y}) * _scale;
    x[i] = place.x, y[i] = place.y, z[i] = place.z;
    // Starting at the outer radius gives texels beyond it t = 0, which wants no change.
    nearest[i] = _outerRadius * _outerRadius;
  }
  for (const Line& line : _nearLines) {
    for (int i = 0; i < kWidth; ++i) nearest[i] = std::min(nearest[i], line.SquaredDistance(x[i], y[i], z[i]));
  }

  // Coating is erasing with the levels turned over.
  Row result;
  for (int i = 0; i < kWidth; ++i) {
    const float t = Saturate((_outerRadius - std::sqrt(nearest[i])) / _edgeWidth);
    const int wanted = static_cast<int>(255.5f - 255 * t * t * (3 - 2 * t));
    const int level = levels[i] ^ finished;
    // The level falls towards `wanted` by at most one step and never rises. Erasing 200 with 128
    // wanted and a step of 50 gives 150; coating 55 is the same sum turned over and gives 105.
    result[i] = static_cast<uint8_t>(std::min(level, std::max(wanted, level - _greatestStep)) ^ finished);
  }
  return result;
}

}  // namespace engine
