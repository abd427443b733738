// The scratch card's pictures, drawn from code.
#pragma once

#include <vector>

#include "game/meta/scratch_card/scratcher_items.h"

namespace Scratcher_Meta {

/// Cherries, a gem, a clover, a bell, a heart and a star, each a sticker `size` across.
std::vector<std::shared_ptr<const ScratcherItems>> MakeCardItems(float size);
/// Grime over a cell of that size, with rounded corners: what a finger would rub away.
engine::ui::SpritePtr DirtyFaceSprite(engine::Vec2 size, int seed);

}  // namespace Scratcher_Meta
