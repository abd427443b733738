// The scratch card's pictures, drawn from code.
#pragma once

#include <vector>

#include "game/meta/scratch_card/scratcher_items.h"

namespace Scratcher_Meta {

/// Cherries, a gem, a clover, a bell, a heart and a star, each a sticker `size` across.
std::vector<std::shared_ptr<const ScratcherItems>> MakeCardItems(float size);
/// A heap of wet mud over a cell of that size, its clods bulging past the cell's edge and its shadow on it: what a
/// finger would rub away. The sprite is larger than the cell.
engine::ui::SpritePtr DirtyFaceSprite(engine::Vec2 size, int seed);
/// The pocket of that size that an item sits in, sunk into its cell.
engine::ui::SpritePtr CellWellSprite(engine::Vec2 size);

}  // namespace Scratcher_Meta
