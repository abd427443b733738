// The vase stands on the origin, 2.45 tall, its front toward the viewer at -z.
#pragma once

#include "art/shapes/model.h"

namespace VaseClean {

inline constexpr float kFootTop = .16f;
inline constexpr float kLipTop = 2.45f;

/// The outside's radius at a height between the foot and the lip.
float VaseRadius(float height);
/// A point of the outside: `turn` in degrees from the front, toward +x.
engine::Vec3 OnVase(float turn, float height, float lift = 0);

/// The whole glazed vase, handles and all.
art::Model Vase();
/// Its front from `-turn` to `turn` degrees, painted as the vase is, with uv over the unit square.
art::Model VaseFront(float turn);

}  // namespace VaseClean
