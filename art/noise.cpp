/*
 * Computes gradient noise from an integer hash of lattice cells, and builds patterns on it. Mottle
 * adds up three scales of Noise, while Splashes bends its point by Noise and takes spots straight
 * from Hash. These keep no state, so equal input gives equal output; Tabulated fills its table in
 * the constructor and only reads it afterwards.
 */
#include "art/noise.h"

#include "engine/core/jobs.h"

namespace art {

using namespace engine;

namespace {

/// Three values in [0, 1) for a point of the lattice.
Vec3 Hash(glm::ivec3 cell, int seed) {
  const glm::uvec4 u(cell, seed);
  uint32_t h = u.x * 374761393u + u.y * 668265263u + u.z * 3266489917u + u.w * 2246822519u;
  h = (h ^ h >> 13) * 1274126177u;
  h ^= h >> 16;
  // Ten bits for each value, so the largest is 1023 / 1024.
  return Vec3(h & 1023, h >> 10 & 1023, h >> 20 & 1023) / 1024.f;
}

}  // namespace

float Noise(Vec3 point, int seed) {
  const Vec3 corner = glm::floor(point);
  const Vec3 within = point - corner;
  // Its slope is 0 at both ends, so no creases show where cells meet.
  const Vec3 fade = within * within * (3.f - 2.f * within);
  const auto at = [&](int x, int y, int z) {
    const glm::ivec3 offset(x, y, z);
    // A corner adds nothing at its own position, so Noise is exactly .5 at whole coordinates.
    return glm::dot(Hash(glm::ivec3(corner) + offset, seed) * 2.f - 1.f, within - Vec3(offset));
  };
  const auto row = [&](int y, int z) { return glm::mix(at(0, y, z), at(1, y, z), fade.x); };
  const auto plane = [&](int z) { return glm::mix(row(0, z), row(1, z), fade.y); };
  return .5f + glm::mix(plane(0), plane(1), fade.z);
}

float Mottle(Vec2 point, int seed) {
  return .5f + (Noise(point, seed) - .5f) + (Noise(point * 2.1f, seed + 1) - .5f) * .5f +
         (Noise(point * 4.3f, seed + 2) - .5f) * .25f;
}

float Splashes(Vec2 point, float chance, int seed) {
  point +=
      (Vec2(Noise(point * 2.f, seed + 1), Noise(point * 2.f, seed + 2)) - .5f) * .4f;  // round ones read as polka dots
  float level = 0;
  for (int i = 0; i < 9; ++i) {
    // The 3 by 3 cells around the point are enough: a splash fades out at twice its radius, at
    // most .84, which is less than a cell.
    const glm::ivec3 cell(IVec2(glm::floor(point)) + IVec2(i % 3 - 1, i / 3 - 1), 0);
    if (Hash(cell, seed + 3).x > chance) continue;
    const Vec3 splash = Hash(cell, seed);
    const float radius = Lerp(.14f, .42f, splash.z);
    level = std::max(level, 1 - .5f * glm::distance(point, Vec2(cell) + Vec2(splash)) / radius);
  }
  return level;
}

Tabulated::Tabulated(const std::function<float(Vec2)>& pattern, const Area& area, float spacing)
    : _origin(area.min), _count(glm::max(IVec2(glm::ceil(area.Size() / spacing)), 1) + 1) {
  // A little closer than asked, so that the last points lie on the far edges.
  const Vec2 step = area.Size() / Vec2(_count - 1);
  _perSpacing = 1.f / glm::max(step, 1e-6f);
  _values.resize(static_cast<size_t>(_count.x) * _count.y);
  // Each job writes only its own rows, so no lock is needed, but `pattern` must bear being called
  // from several threads at once.
  ParallelFor(_count.y, [&](int firstRow, int endRow) {
    for (int y = firstRow; y < endRow; ++y) {
      for (int x = 0; x < _count.x; ++x) _values[y * _count.x + x] = pattern(_origin + Vec2(x, y) * step);
    }
  });
}

float Tabulated::operator()(Vec2 point) const {
  const Vec2 at = glm::clamp((point - _origin) * _perSpacing, Vec2(0), Vec2(_count - 1));
  // On the far edge this steps back one cell, so that the reads at +1 and +_count.x stay in the
  // table: with 5 points, 4 becomes cell 3 with a share of 1. It relies on the constructor's
  // minimum of 2 points a side.
  const IVec2 cell = glm::min(IVec2(at), _count - 2);
  const Vec2 within = at - Vec2(cell);
  const float* row = &_values[cell.y * _count.x + cell.x];
  const float below = Lerp(row[0], row[1], within.x), above = Lerp(row[_count.x], row[_count.x + 1], within.x);
  return Lerp(below, above, within.y);
}

}  // namespace art
