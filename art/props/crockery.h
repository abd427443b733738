// Dishes for kitchen scenes. Each lies with its axis along y, its foot on y = 0 and its eating side up.
#pragma once

#include "art/shapes/model.h"

namespace art {

/// A dinner plate of radius `kPlateRadius`, with a coloured band round its rim.
inline constexpr float kPlateRadius = .8f;
Model DinnerPlate(Paint glaze, Paint band);
/// The top of its well and rim alone, a hair above it: a surface to carry food or dirt.
Model DinnerPlateFace();

/// A bowl of radius `kBowlRadius` and its face, as for the plate.
inline constexpr float kBowlRadius = .7f;
Model SoupBowl(Paint glaze, Paint band);
Model SoupBowlFace();

}  // namespace art
