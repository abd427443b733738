// The bathroom of the clogged sink. The counter's top is y = 0, the basin stands on it about the origin, and the wall
// behind faces the viewer at z = .95.
#pragma once

#include "art/shapes/model.h"

namespace PumpTheSink {

/// A round basin standing on the counter, `kBasinRim` high, with its drain at the bottom of the bowl.
inline constexpr float kBasinRim = .62f;
inline constexpr float kBowlFloor = .12f;
art::Model Basin();
/// The bowl's inside radius at height `y`, so the water meets its wall.
float BowlRadiusAt(float y);
/// A swan-neck tap with two handles, on the counter behind the basin.
art::Model Tap();
/// The counter and the cupboard under it, the front toward the viewer.
art::Model Vanity();
/// A round mirror for the wall, and a shelf with a toothbrush mug.
art::Model MirrorAndShelf();
/// The water's surface: a disc of radius 1 in the xz plane, mottled with scum toward its wall.
art::Model WaterSurface();
/// A floating bit of what blocks the drain: `seed` picks its shape.
art::Model Gunk(int seed);
/// The three plungers of the tool box: the cup's rim at y = 0, the handle standing up along y.
art::Model PlungerLook(int tool);

}  // namespace PumpTheSink
