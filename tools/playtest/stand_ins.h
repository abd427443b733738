// What playtest puts in place of the outside world. The game itself is left as it ships.
#pragma once

#include <vector>

#include "game/core/level_ids.h"

namespace playtest {

/// Answers the country lookup without the network, whose timing would make two runs differ. Call before launch.
void KeepOffTheNetwork();

/// Has remote configuration serve an order that plays `levels` in turn from the saved level on, each with the offer
/// that it usually has. The player's own configuration file is not touched. Call before launch.
void ServeLevelOrder(std::vector<LevelIDs> levels);

}  // namespace playtest
