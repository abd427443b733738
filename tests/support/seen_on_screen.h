#pragma once

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace testing_support {

/// The screen rectangle, in screen units, that the world bounds of every drawn model under `root` cover as the main
/// camera sees them: what a player sees of the set, to check a framing by.
engine::Area SeenOnScreen(const engine::Object& root);

}  // namespace testing_support
