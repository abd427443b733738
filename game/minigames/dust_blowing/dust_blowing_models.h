// The laptop, its dust and crumbs, the blowers and the desk around them. The laptop's base lies on the desk with the
// top of its keys at y = kKeyTopY, centred on x = 0, its screen standing at its back (+z).
#pragma once

#include "art/shapes/model.h"
#include "engine/core/math.h"

namespace BlowClean {

/// The laptop base's half size in x and z, its centre's z, and the height of its keys' tops.
inline constexpr engine::Vec2 kBaseHalf{2.5f, 1.95f};
inline constexpr float kBaseZ = .05f;
inline constexpr float kKeyTopY = .07f;
/// The area of the base that the dust lies on: the keys and the touch pad.
inline constexpr float kDustMinX = -2.2f, kDustMaxX = 2.2f, kDustMinZ = -1.6f, kDustMaxZ = 1.75f;

art::Model Laptop();
/// A fluffy grey ball of dust, `seed` choosing its shape.
art::Model DustBunny(int seed);
/// A few toast-brown crumbs lying together.
art::Model Crumbs(int seed);
/// Blower 0, 1 or 2 of the tool box, its nozzle pointing down at its origin.
art::Model Blower(int tool);
/// The desk top under the laptop and the things on it.
art::Model DeskSet();

}  // namespace BlowClean
