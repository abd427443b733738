// The bear lies on its back on y = 0, its head toward +z and its feet toward the viewer (-z), its face up.
#pragma once

#include <vector>

#include "art/shapes/model.h"
#include "art/shapes/sculpt.h"

namespace MiniGame::TeddyBear_Minigame::TeddyBear_Scripts {

struct BearPaint {
  art::Paint fur;
  art::Paint patch;  ///< Muzzle, belly, paws and the insides of the ears.
  art::Paint bow;
};

/// The balls that the plush is melted from.
const std::vector<art::Ball>& BearBalls();
/// The melted plush, about 2.1 wide and 2.6 long.
art::Model Bear(const BearPaint& paint);
/// Eyes, nose and the stitches of the mouth and belly, which the dust leaves alone.
art::Model BearFace();
/// The bow round its neck.
art::Model BearBow(art::Paint paint);
/// The top of the plush above (x, z), or 0 beside it.
float BearHeight(engine::Vec2 at);

/// The three vacuums of the tool box, each with its mouth at the origin facing down.
art::Model SuckerTool(int tool);

/// A quilted pillow, about 1.6 wide, lying flat.
art::Model Pillow(art::Paint cover);
/// The wooden head of a bed, 3.6 wide and about 1.9 high, standing on the origin and facing -z.
art::Model Headboard();
/// A toy block with a letter cut in each side, about .5 across.
art::Model ToyBlock(art::Paint paint, art::Paint letter);

}  // namespace MiniGame::TeddyBear_Minigame::TeddyBear_Scripts
