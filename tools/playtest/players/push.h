// Pushing a tool that follows the finger's movement rather than its place.
#pragma once

#include "tools/playtest/hand.h"

namespace playtest {

/// Moves the finger by `step`; when that would carry it near the screen's edge, first lifts it and presses again at
/// `restart`, as a person shifts their grip.
engine::Routine Push(Hand& hand, engine::Vec2 step, engine::Vec2 restart, float speed);

}  // namespace playtest
