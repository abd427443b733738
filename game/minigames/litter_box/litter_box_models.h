// The litter lies at y = 0 inside a tray of inner half size `kTrayHalf`, which stands on a floor at `kFloor`. Its front
// (-z) is open down to the litter, and a wide bin stands against it, its rim a little lower.
#pragma once

#include "art/shapes/model.h"

namespace MiniGame::LitterBox_Minigame::LitterBox_Scripts {

inline constexpr engine::Vec2 kTrayHalf{1.1f, 1.25f};
inline constexpr float kWall = .12f;
inline constexpr float kRim = .34f;
inline constexpr float kFloor = -.5f;
inline constexpr engine::Vec2 kBinHalf{kTrayHalf.x + kWall + .06f, .5f};
inline constexpr engine::Vec3 kBin{0, kFloor, -kTrayHalf.y - kWall - kBinHalf.y + .02f};
inline constexpr float kBinTop = -.05f;

art::Model Tray(art::Paint shell, art::Paint rim);
/// The litter's surface, grainy and speckled.
art::Model Litter();
/// A clump of wet litter, about .25 across, resting on y = 0.
art::Model Clump(int seed);
/// The slotted scoop, its blade in the litter at the origin and its handle rising behind.
art::Model Scoop();
art::Model Bin();
art::Model CatBowl();
art::Model YarnBall();
art::Model ToyMouse();
/// The cat, curled up asleep on y = 0, its face to the viewer.
art::Model SleepingCat();
/// A mat of paw prints lying on y = 0.
art::Model PawMat(art::Paint mat, art::Paint paws);

}  // namespace MiniGame::LitterBox_Minigame::LitterBox_Scripts
