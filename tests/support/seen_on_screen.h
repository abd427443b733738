#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"

namespace testing_support {

/// The screen rectangle, in screen units, that the world bounds of every drawn model under `root` cover as the main
/// camera sees them: what a player sees of the set, to check a framing by.
engine::Area SeenOnScreen(const engine::Object& root);
/// The same for points in the world.
engine::Area SeenOnScreen(const std::vector<engine::Vec3>& points);

}  // namespace testing_support
