// A kitchen sink seen from the front: the counter's top at y = 0, the basin sunk into it about the origin, the
// splashback at z = kSplashbackZ.
#pragma once

#include "art/shapes/model.h"

namespace MiniGame::WashingDishes_Minigame::WashingDishes_Scripts {

inline constexpr float kSplashbackZ = 1.3f;
inline constexpr float kCounterFrontZ = -2.05f;
inline constexpr engine::Vec3 kBasinHalfSize{1.25f, .7f, .85f};

/// The counter, the steel basin and its drain.
art::Model Sink();
/// The tap's body and spout, standing at the origin and reaching toward -z; the spout's mouth is at `kSpoutMouth`.
inline constexpr engine::Vec3 kSpoutMouth{0, 1.7f, -.85f};
art::Model TapBody();
/// The lever on top of the tap, about its pivot.
art::Model TapLever();
/// A wire rack for dishes standing on edge in a row along x, `length` long, its floor at y = 0.
art::Model DishRack(float length, art::Paint wire);
/// The cupboard doors under the counter, their faces toward -z from the origin, hanging down from y = 0.
art::Model CabinetFront();
/// A squeezy bottle of washing-up liquid and a sponge, for the counter.
art::Model SoapCorner();

}  // namespace MiniGame::WashingDishes_Minigame::WashingDishes_Scripts
