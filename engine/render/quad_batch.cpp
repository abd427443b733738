/*
 * Collects triangles for flat drawing in one vertex list and divides it into runs, starting a new
 * run when the texture or clip differs from the last run's.
 */
#include "engine/render/quad_batch.h"

#include <array>

namespace engine {
namespace {

bool IsSame(const std::optional<Area>& a, const std::optional<Area>& b) {
  return a && b ? a->min == b->min && a->max == b->max : !a && !b;
}

}  // namespace

void QuadBatch::AddQuad(const Texture* texture, std::span<const Vertex2D, 4> corners) {
  // Splits the quad along the diagonal from corner 0 to corner 2.
  AddTriangles(texture, std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

void QuadBatch::AddTriangles(const Texture* texture, std::span<const Vertex2D> vertices) {
  if (vertices.empty()) return;
  if (_runs.empty() || _runs.back().texture != texture || !IsSame(_runs.back().clip, _clip)) {
    // `first` must be read before the new vertices are appended below.
    _runs.push_back({texture, _clip, static_cast<int>(_vertices.size()), 0});
  }
  _runs.back().count += static_cast<int>(vertices.size());
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void QuadBatch::SetClip(std::optional<Area> clip) { _clip = clip; }

void QuadBatch::Clear() {
  _vertices.clear();
  _runs.clear();
  _clip.reset();
}

}  // namespace engine
