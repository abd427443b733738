// The pool's pieces. Floating litter lies on y = 0 at its waterline; the net's hoop is round its origin, level, with
// its handle running back along -z and up.
#pragma once

#include "art/shapes/model.h"

namespace MiniGame::PoolCleaning::PoolCleaning_Scripts {

/// How far the hoop reaches from its middle.
inline constexpr float kHoopRadius = .85f;
/// How deep the bag hangs below the hoop.
inline constexpr float kBagDepth = .75f;

/// The skimming net: hoop, pole and grip.
art::Model SkimmerNet();
/// Its bag of fine mesh, hung from the hoop; drawn see-through, so that the catch shows.
art::Model NetBag();

/// The kinds of floating litter, each of a few looks by `variant`.
enum class Litter { Leaf, Can, Bottle, Wrapper, Cup };
inline constexpr int kLitterKinds = 5;
art::Model LitterPiece(Litter kind, int variant);

/// A chrome pool ladder whose rails hook over the edge at y = 0 and reach down to `depth`.
art::Model PoolLadder(float depth);
/// A striped swim ring, lying flat.
art::Model SwimRing(art::Paint stripe);
/// A lounger facing +z.
art::Model Lounger(art::Paint cushion);
/// A beach umbrella, closed a little, on a stand.
art::Model Umbrella(art::Paint canopy);

}  // namespace MiniGame::PoolCleaning::PoolCleaning_Scripts
