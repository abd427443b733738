// The coffee table stands on the origin with its top at `kTableTop`; tools have their mouths at their origins.
#pragma once

#include "art/shapes/model.h"

namespace MiniGame::CheesyPuff_Minigame::CheesyPuff_Scripts {

inline constexpr float kTableTop = 1;

/// The bevelled wooden top of the coffee table, about 2.9 by 2.1, so that dust can lie on it.
art::Model TableTop();
/// Its apron, turned legs and shelf.
art::Model TableFrame();
/// A knobbly, curled puff about .2 long, along x.
art::Model CheesePuff(int seed);
/// A foil snack bag lying on its side, spilling toward +x, about 1 long.
art::Model SnackBag();
/// A bowl of about .5 across, standing on the origin.
art::Model Bowl(art::Paint paint);
/// A sofa behind the table, its front at the origin facing -z, about 6.4 wide: three seat and back cushions, round
/// arms and two throw pillows.
art::Model Sofa();
/// A remote control lying flat, about .5 long along z, and a game pad past its end.
art::Model Remotes();
/// A hand-held collector whose nozzle points down onto the origin; the body rises along +y and back along +z.
art::Model Collector();
/// A stick vacuum's floor head on the origin, about .9 wide, and its wand rising toward the viewer.
art::Model StickVacuum();

}  // namespace MiniGame::CheesyPuff_Minigame::CheesyPuff_Scripts
