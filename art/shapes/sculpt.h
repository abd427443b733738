#pragma once

#include <vector>

#include "art/shapes/distance.h"
#include "art/shapes/model.h"

namespace art {

/// Meshes the surface of a distance field within a box, on all cores, and thins it to about `triangles`. Normals come
/// from the field, so it still shades smoothly. The cost grows with the surface's area over the square of `cell`: about
/// forty cells across is plenty for a prop, a hundred for a hero. Where the box cuts the shape it is left open.
Model Sculpt(const std::function<float(engine::Vec3)>& field, const engine::Bounds& box, float cell, int triangles);

struct Ball {
  engine::Vec3 center;
  float radius;
};

/// Balls melted together: foam, clods, popcorn, clouds.
Model Blobs(const std::vector<Ball>& balls, float melt, float cell, int triangles);

}  // namespace art
