// The mall's floor cleaners stand on y = 0 and face +z; the set's pieces stand on y = 0 and face the viewer (-z).
#pragma once

#include "art/shapes/model.h"

namespace MiniGame::MallCleaning_Minigame::MallCleaning_Scripts {

/// About how far each cleaner reaches from its middle along the floor.
inline constexpr float kCleanerRadius = .62f;

/// The tool box's three cleaners: a round robot, a walk-behind scrubber and a ride-on one. The brush deck of each is
/// apart, to be spun.
art::Model Cleaner(int tool);
art::Model BrushDeck(int tool);
/// The lamp on top of each cleaner, apart so that it can pop at a press and turn while it works; its origin goes at
/// `BeaconPlace` on the cleaner.
art::Model Beacon(int tool);
engine::Vec3 BeaconPlace(int tool);

/// A shop front of that width: window, door, awning and a sign, against a wall at z = 0.
art::Model ShopFront(float width, art::Paint awning, art::Paint sign, int goods);
/// A string of pennants that sags by `sag` in the middle, hung from its ends at y = 0.
art::Model Bunting(float width, float sag);
/// The yellow folding sign that warns of a wet floor.
art::Model WetFloorSign();
art::Model Bench();
/// A round planter with a fan of leaves.
art::Model Planter();
/// Paper bags of shopping, one tipped over.
art::Model ShoppingBags();

}  // namespace MiniGame::MallCleaning_Minigame::MallCleaning_Scripts
