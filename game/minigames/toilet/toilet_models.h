// The toilet and its tools. The bowl's opening is an ellipse of half extents `kBowlHalf` about the origin, its rim at
// y = 0; the tank stands behind it, toward +z.
#pragma once

#include "art/shapes/model.h"

namespace MiniGame::ToiletCleaning_MiniGame::ToiletCleaning_Scripts {

inline constexpr engine::Vec2 kBowlHalf{.95f, 1.2f};
inline constexpr float kBowlDepth = .75f;

/// The bowl's inside, a hollow whose uv don't matter: coats are laid on it from above.
art::Model BowlInside();
/// The outside of the bowl, the pedestal, the seat and the raised lid, the tank and its button.
art::Model ToiletBody(art::Paint seat);
/// The water at the bottom of the bowl: a disc of radius 1 in the xz plane.
art::Model BowlWater();
/// A gel bottle: the nozzle at the origin pointing down, the body above and behind it.
art::Model GelBottle(int tool);
/// A brush about its pivot: the grip above and behind, the head hanging down and forward at `kBrushHead`.
art::Model ToiletBrush(int tool);
/// Where the brush's head sits, from its pivot.
inline constexpr engine::Vec3 kBrushHead{0, -1.15f, .72f};

}  // namespace MiniGame::ToiletCleaning_MiniGame::ToiletCleaning_Scripts
