// The wheel stands upright, facing the viewer (-z), on its hub at the origin; the pointer is above it.
#pragma once

#include <array>

#include "art/shapes/model.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

inline constexpr float kWheelRadius = 1.5f;
inline constexpr float kHubRadius = .36f;
/// Where the slices' faces sit, from the hub.
inline constexpr float kFaceRadius = 1.02f;
inline constexpr float kFaceDepth = -.11f;

/// Slice k's middle, in degrees from +x, on a wheel at rest.
constexpr float SliceAngle(int slice) { return 120.f - 60.f * static_cast<float>(slice); }

struct WheelLook {
  std::array<art::Paint, 6> wedges;
  art::Paint rim;
  art::Paint peg;
};

/// What turns: the six wedges, their rim and the pegs between them.
art::Model WheelFace(const WheelLook& look);
/// The ring that holds the wheel, with every other bulb of its lights when `parity` is 0 or 1.
art::Model WheelFrame(art::Paint frame);
art::Model FrameBulbs(int parity, art::Paint bulb);
/// White, for a material's colour to tint.
art::Model HubCap();
/// Points down at the top slice, its tip at the origin.
art::Model Pointer(art::Paint body);
/// The post and foot that the wheel stands on, from its foot at the origin up to the hub at `height`.
art::Model Stand(float height, art::Paint paint);

/// A stack of coins for a money face, taller for more.
art::Model CoinStack(int coins);
/// The round plate that a tool's sticker sits on.
art::Model ToolPlate();

/// A pill of a 3D button, front at -z, with a lip below.
art::Model ButtonPill(engine::Vec2 halfSize, art::Paint top, art::Paint lip);

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
