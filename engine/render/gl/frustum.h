#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine::gl {

/// What a projection can see.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
      _planes[2 * axis] = rows[3] + rows[axis];
      _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
  }

  /// May say yes to a box just off a corner. Says no to one that is not finite.
  bool Touches(const Bounds& box) const {
    const Vec4 center(box.Center(), 1);
    const Vec3 half = box.Size() * .5f;
    return std::ranges::all_of(
        _planes, [&](Vec4 plane) { return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0; });
  }

 private:
  std::array<Vec4, 6> _planes;
};

}  // namespace engine::gl
