// Dishes lie with their well at y = 0, centred on the origin. Brushes stand on their bristle tips at y = 0, the
// handle reaching towards +x and the viewer (-z).
#pragma once

#include "art/shapes/model.h"

namespace MiniGame::BrushingDishes_Minigame::BrushingDishes_Scripts {

/// A round plate of radius about 1.35 with a coloured rim band.
art::Model Plate(art::Paint body, art::Paint rim);
/// An oval platter, wider in x, with a scalloped rim.
art::Model Platter(art::Paint body, art::Paint rim);
/// The three brushes of the tool box: a round dish brush, a block scrubber and a sponge on a wand.
art::Model DishBrush(int skin);
/// A steel sink basin in a tiled worktop, with a tap behind, its bottom at y = 0.
art::Model Sink(art::Paint worktop);
/// A folded tea towel in two bands of colour, lying on the origin, about 1.2 by .8.
art::Model TeaTowel(art::Paint cloth, art::Paint band);
/// A jar of wooden spoons and a whisk, standing on the origin, about 1.1 tall.
art::Model UtensilJar(art::Paint jar);
/// Three clean dishes stacked on the origin, about .7 across.
art::Model CleanStack(art::Paint glaze, art::Paint band);

}  // namespace MiniGame::BrushingDishes_Minigame::BrushingDishes_Scripts
