// A dishwasher under a kitchen counter, its door open toward the viewer and its rack pulled out over the door. Units
// are about a metre over two; the floor is at y = 0 and the cabinet's front at z = kCabinetFront.
#pragma once

#include "art/shapes/model.h"

namespace FitInTheDishwasher {

inline constexpr float kCabinetFront = 2.1f;
inline constexpr float kDoorHeight = .45f;  ///< Of the open door's upper side.
inline constexpr float kDoorLength = 1.9f;  ///< From the hinge toward -z.
inline constexpr float kWorktopHeight = 1.9f;
inline constexpr engine::Vec3 kRackHalfSize{1.25f, .2f, .95f};

/// The counter with the machine's tub, standing on the floor from `kCabinetFront` back.
art::Model Cabinet();
/// The worktop over the machine, a hole left in it for the sink; its uv runs along the grain.
art::Model Worktop();
/// The sink in the worktop, off to the right where a screen shows at most its edge.
art::Model Sink();
/// The cupboards on either side of the machine.
art::Model Cupboards();
/// The open door, its hinge on the x axis, lying toward -z.
art::Model Door();
/// A wire rack about its own origin, its floor at y = 0.
art::Model Rack();
/// A ribbed rubber mat for dishes to wait on, of those half extents, its top at y = 0.
art::Model DryingMat(engine::Vec2 halfSize, art::Paint rubber);

/// A cloth over a bar along x at the origin, hanging that far down toward -z; its uv repeats a pattern.
art::Model TeaTowel(float halfWidth, float drop);

/// A dish, and what is left on it, kept apart so that the dirt can go at the end of the wash.
struct Crockery {
  art::Model body;
  art::Model dirt;
};

/// Dishes, each resting upright on y = 0 with its axis along y; `seed` places their smears.
Crockery Plate(art::Paint glaze, art::Paint rim, int seed);
Crockery Mug(art::Paint glaze, int seed);
Crockery Bowl(art::Paint glaze, art::Paint rim, int seed);
Crockery Tumbler();

}  // namespace FitInTheDishwasher
