#pragma once

#include "engine/core/event.h"

namespace engine {

/// The order of one frame. `draw` may be empty.
void RunFramePhases(const Action& draw);

}  // namespace engine
