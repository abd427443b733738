// A dishwasher under a kitchen counter, its door open toward the viewer and its rack pulled out over the door. Units
// are about a metre over two; the floor is at y = 0 and the cabinet's front at z = kCabinetFront.
#pragma once

#include "art/shapes/model.h"

namespace FitInTheDishwasher {

inline constexpr float kCabinetFront = 2.1f;
inline constexpr float kDoorHeight = .45f;  ///< Of the open door's upper side.
inline constexpr engine::Vec3 kRackHalfSize{1.25f, .2f, .95f};

/// The counter with the machine's tub, standing on the floor from `kCabinetFront` back.
art::Model Cabinet();
/// The open door, its hinge on the x axis, lying toward -z.
art::Model Door();
/// A wire rack about its own origin, its floor at y = 0.
art::Model Rack();

/// Dishes, each resting upright on y = 0 with its axis along y.
art::Model Plate(art::Paint glaze, art::Paint rim);
art::Model Mug(art::Paint glaze);
art::Model Bowl(art::Paint glaze);
art::Model Tumbler();

}  // namespace FitInTheDishwasher
