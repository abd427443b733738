// Rough strokes for the games that a floating stick steers.
#pragma once

#include <functional>

#include "engine/core/random.h"
#include "engine/scene/routine.h"
#include "tools/playtest/hand.h"

namespace playtest {

/// One pass with the finger down: side to side across a disc of `reach` about `middle`, down it on even passes and up
/// on odd ones, wandering off the rows and changing pace. `side` carries the last stroke's end across passes;
/// `afterStroke` runs after each row.
engine::Routine SweepRows(Hand& hand, engine::Vec2 middle, engine::Rng& rng, int pass, float& side,
                          std::function<void()> afterStroke);

}  // namespace playtest
