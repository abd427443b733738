#pragma once

#include "art/shapes/model.h"

namespace MiniGame::CompressorCleaner::CompressorCleaner_Scripts {

/// An open computer tower standing on a desk, its front face on z = 0 toward -z, 2.8 wide and 3.8 high from y = 0.
art::Model ComputerTower();
/// The dust coat over the tower's inside: a sheet just in front of it, painted one colour so that a material fades it.
art::Model DustCoat();
/// A grey clump of fluff about .5 across.
art::Model DustClump(int seed);
/// The air gun in one of its three looks; its nozzle points along +z from the origin.
art::Model AirGun(int look);

}  // namespace MiniGame::CompressorCleaner::CompressorCleaner_Scripts
