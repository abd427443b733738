// The shirt faces the viewer (-z) with its chest at the origin and its hem at y = -`kHemDrop`. The bucket stands on
// y = 0 around the y axis.
#pragma once

#include <vector>

#include "art/shapes/model.h"

namespace MiniGame::TirvoSpotlume_MiniGame::TirvoSpotlume_Scripts {

inline constexpr float kHemDrop = .8f;
inline constexpr float kBucketHeight = 2.1f;
inline constexpr float kBucketRadius = 1.6f;  ///< At the rim.

art::Model Shirt(art::Paint cloth, art::Paint trim, art::Paint print);
/// A stain lying on the shirt's front at `place` (x, y), bent with the cloth.
art::Model Stain(engine::Vec2 place, float size, art::Paint paint, int seed);
/// Hangs the shirt by its shoulders, from a cord that leaves the top of the picture.
art::Model Hanger(art::Paint paint);

art::Model Bucket(art::Paint body, art::Paint rim);
/// The surface of the water, at the height where it meets the bucket's inside.
art::Model WaterSurface(float radius);

}  // namespace MiniGame::TirvoSpotlume_MiniGame::TirvoSpotlume_Scripts
