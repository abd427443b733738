#pragma once

#include "game/meta/scratch_card/scratcher_game_play.h"

namespace Scratcher_Meta {

/// A scene of its own, since nothing in the game places the card: a backdrop, and a card of nine cells that is dealt
/// as it starts.
Scratcher_Manager& BuildScratchCard(engine::Object& sceneRoot);

}  // namespace Scratcher_Meta
