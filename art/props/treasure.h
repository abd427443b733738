// What the player can win. Each is centred on the origin, about a unit across, and faces the viewer.
#pragma once

#include "art/shapes/model.h"

namespace art {

/// Upright, with its bow at the top. `isBlank` leaves the jewel out, for a silhouette.
Model GoldenKey(bool isBlank = false);
Model StarCoin();
Model Gem(Paint paint = paint::kCandyfloss);
Model GiftBox();
Model Crown();
/// A mound of loose coins that stands on y = 0, with those half extents.
Model CoinHeap(engine::Vec3 spread, float coinRadius, int count, int seed = 1);

}  // namespace art
