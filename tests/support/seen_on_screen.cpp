/*
 * Projects world points through the main camera and returns the smallest screen rectangle around
 * them. The overload for an object gathers the bounding-box corners of its active models and hands
 * them to the overload for points.
 */
#include "tests/support/seen_on_screen.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace testing_support {

using namespace engine;

Area SeenOnScreen(const Object& root) {
  std::vector<Vec3> corners;
  for (const MeshRenderer* model : root.GetAllInChildren<MeshRenderer>()) {
    if (!model->GetObject().IsActiveInHierarchy()) continue;
    const Bounds bounds = model->WorldBounds();
    for (int corner = 0; corner < 8; ++corner) {
      // Each bit of `corner` picks max or min on one axis: 5 (binary 101) gives max x, min y, max
      // z.
      corners.emplace_back(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                           corner & 4 ? bounds.max.z : bounds.min.z);
    }
  }
  return SeenOnScreen(corners);
}

Area SeenOnScreen(const std::vector<Vec3>& points) {
  const Camera& camera = *Camera::Main();
  // Starts inside out, so the first point sets both ends; with no points it is returned that way.
  Area seen{Vec2(kInfinity), Vec2(-kInfinity)};
  for (const Vec3& point : points) {
    const Vec2 onScreen(camera.WorldToScreen(point));
    seen.min = glm::min(seen.min, onScreen), seen.max = glm::max(seen.max, onScreen);
  }
  return seen;
}

}  // namespace testing_support
