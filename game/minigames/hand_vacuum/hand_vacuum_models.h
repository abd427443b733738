// The armchair stands on the origin facing the viewer (-z), its seat about 1.4 high. Snacks rest on y = 0.
#pragma once

#include "art/shapes/model.h"

namespace MiniGame::VacuumCleaner_Minigame::VacuumCleaner_Scripts {

struct ChairPaint {
  art::Paint velvet;
  art::Paint deep;  ///< The arms and the base.
  art::Paint piping;
};

/// The seat alone, so that dust can lie on it.
art::Model ChairSeat(const ChairPaint& paint);
/// Back, arms, base, piping, buttons and legs.
art::Model ChairFrame(const ChairPaint& paint);
/// The top of the seat at (x, z).
float SeatHeight(engine::Vec2 p);

/// A square cushion of about a unit, facing -z.
art::Model Pillow(art::Paint paint, art::Paint button);
/// A ring of cereal, white so that a renderer's colour tints it.
art::Model CerealRing();
art::Model Popcorn(int seed);
/// A wrapped sweet, white for tinting, with its twists along x.
art::Model Sweet();
/// A striped tub standing on the origin, about .7 high.
art::Model PopcornTub();
/// A box of cereal standing on the origin, about 1.1 high, facing -z.
art::Model CerealBox(art::Paint paint);
/// A braided round rug of radius about 1.6.
art::Model BraidedRug(const std::array<uint32_t, 4>& braids);

/// The three vacuums of the tool box. Each points along -x with its mouth at the origin.
art::Model HandVacuum(int tool);
/// Where a vacuum's switch sits, in the same space.
engine::Vec3 SwitchSpot(int tool);

}  // namespace MiniGame::VacuumCleaner_Minigame::VacuumCleaner_Scripts
