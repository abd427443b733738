/*
 * Marks the voxels that the surfaces pass through, then sends short rays from each vertex and
 * counts how many run into a marked one. All models and casters have to be in the grid before the
 * first ray, since they shade each other. The grid is only read after that, so vertices can be
 * shaded in parallel. The result, stored in `occlusion`, is 1 where a vertex is fully open and
 * falls towards 0 as it is shut in.
 */
#include "art/shapes/occlusion.h"

#include "engine/core/jobs.h"

namespace art {

using namespace engine;

namespace {

constexpr int kRays = 24;
constexpr int kStepsPerRay = 9;
constexpr float kMostVoxels = 3e6f;

/// A voxel copy of some surfaces.
class Voxels {
 public:
  Voxels(const Bounds& region, float cell)
      : _origin(region.min - cell),
        _cell(cell),
        _count(region.Size() / cell + 3.f),
        _solid(size_t{_count.x} * _count.y * _count.z) {}

  void Add(const Model& model) {
    for (size_t i = 0; i < model.indices.size(); i += 3) {
      const auto sunk = [&](int corner) {  // so that a surface does not shade itself
        const Vertex& vertex = model.vertices[model.indices[i + corner]];
        return vertex.position - vertex.normal * _cell * .5f;
      };
      AddTriangle(sunk(0), sunk(1) - sunk(0), sunk(2) - sunk(0));
    }
  }

  bool IsSolid(Vec3 point) const {
    const int index = IndexOf(point);
    return index >= 0 && _solid[index];
  }

 private:
  int IndexOf(Vec3 point) const {
    // Adding 1 before the cast and taking it off after makes it round down just below the origin,
    // where -.5 would otherwise become cell 0. Negative cells then wrap to huge unsigned values,
    // so one comparison per axis rejects both sides.
    const glm::uvec3 c = glm::ivec3((point - _origin) * (1 / _cell) + 1.f) - 1;
    if (c.x >= _count.x || c.y >= _count.y || c.z >= _count.z) return -1;
    return static_cast<int>(c.x + _count.x * (c.y + _count.y * c.z));
  }

  void AddTriangle(Vec3 corner, Vec3 u, Vec3 v) {
    // Samples lie less than .72 of a cell apart, so the surface gets no holes. At least one step
    // per edge avoids dividing by 0.
    const IVec2 steps = Vec2(glm::length(u), glm::length(v)) / _cell * 1.4f + 1.f;
    u /= steps.x, v /= steps.y;
    for (int x = 0; x <= steps.x; ++x) {
      // The same as x / steps.x + y / steps.y <= 1, the triangle's half of the parallelogram, in
      // whole numbers.
      for (int y = 0; y * steps.x <= steps.y * (steps.x - x); ++y) {
        const int index = IndexOf(corner + u * static_cast<float>(x) + v * static_cast<float>(y));
        if (index >= 0) _solid[index] = 1;
      }
    }
  }

  Vec3 _origin;
  float _cell;
  // Has to stay declared before `_solid`, whose size is computed from it.
  glm::uvec3 _count;
  std::vector<uint8_t> _solid;
};

std::array<Vec3, kRays> EvenDirections() {
  constexpr float kGoldenAngle = 2.39996f;
  std::array<Vec3, kRays> directions;
  for (int i = 0; i < kRays; ++i) {
    // Equal steps in height cut a sphere into bands of equal area, here from 23/24 down to -23/24.
    const float y = 1 - static_cast<float>(2 * i + 1) / kRays;
    const Vec2 around = Polar(static_cast<float>(i) * kGoldenAngle, std::sqrt(1 - y * y));
    directions[i] = {around.x, y, around.y};
  }
  return directions;
}

float Openness(const Vertex& vertex, const Voxels& voxels, float cell, float reach) {
  static const std::array<Vec3, kRays> directions = EvenDirections();
  const Vec3 start = vertex.position + vertex.normal * cell * .8f;
  float blocked = 0;
  for (const Vec3& direction : directions) {
    // A normal longer than the unit direction tips every ray to the front of the surface and
    // crowds them around the normal.
    const Vec3 ray = Normalize(direction + vertex.normal * 1.1f) * reach;
    for (int step = 1; step <= kStepsPerRay; ++step) {
      const float t = static_cast<float>(step) / kStepsPerRay;
      // Steps are shorter near the vertex, where contact shade matters: the first is at about .06
      // of the reach, the last at all of it.
      if (!voxels.IsSolid(start + ray * (t * (.45f + .55f * t)))) continue;
      // Near hits count almost fully and a hit at the last step counts 0, so shade fades out at
      // `reach`.
      blocked += 1 - t * t;
      break;
    }
  }
  return 1 - blocked / kRays;
}

/// One blur along the edges hides the voxels.
void Blur(Model& model) {
  std::vector<Vec2> sums(model.vertices.size());
  for (size_t i = 0; i < model.indices.size(); i += 3) {
    float total = 0;
    for (int corner = 0; corner < 3; ++corner) total += model.vertices[model.indices[i + corner]].occlusion;
    // Collected apart, so that every triangle reads unblurred values. A lone triangle with 1, .4
    // and .4 ends with .6 at each corner.
    for (int corner = 0; corner < 3; ++corner) sums[model.indices[i + corner]] += Vec2(total, 3);
  }
  for (size_t i = 0; i < sums.size(); ++i) {
    if (sums[i].y > 0) model.vertices[i].occlusion = sums[i].x / sums[i].y;
  }
}

}  // namespace

void BakeOcclusion(const std::vector<Model*>& models, const Bounds& region, float reach,
                   const std::vector<const Model*>& casters) {
  const Vec3 size = region.Size();
  // Large regions get coarser cells to bound memory: 10 x 6 x 10 units at a reach of .75 would
  // want .05 but gets about .058.
  const float cell = std::max(reach / 15, std::cbrt(size.x * size.y * size.z / kMostVoxels));
  Voxels voxels(region, cell);
  for (const Model* model : models) voxels.Add(*model);
  for (const Model* caster : casters) voxels.Add(*caster);
  for (Model* model : models) {
    ParallelFor(static_cast<int>(model->vertices.size()), [&](int first, int end) {
      for (int i = first; i < end; ++i)
        model->vertices[i].occlusion = Openness(model->vertices[i], voxels, cell, reach);
    });
    Blur(*model);
  }
}

Model SelfShaded(Model model) {
  const Bounds bounds = model.ComputeBounds();
  if (!bounds.IsEmpty()) BakeOcclusion({&model}, bounds, glm::length(bounds.Size()) * .1f);
  return model;
}

}  // namespace art
