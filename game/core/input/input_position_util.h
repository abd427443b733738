#pragma once

#include "engine/render/camera.h"

class InputPositionUtil {
 public:
  /// Where the camera's ray through a screen point meets the level plane at that height. A 3-vector's z is ignored.
  static engine::Vec3 ScreenToWorldPosition(engine::Vec2 screenPos, const engine::Camera& targetCam,
                                            float targetPositionY) {
    return targetCam.ScreenPointToRay(screenPos).OnPlane({0, targetPositionY, 0}, engine::kUp);
  }
};
