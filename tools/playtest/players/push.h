// Pushing a tool that follows the finger's movement rather than its place.
#pragma once

#include "tools/playtest/hand.h"

namespace playtest {

/// Moves the finger by `step`; when that would carry it near the screen's edge, first lifts it and presses again at
/// `restart`, as a person shifts their grip.
engine::Routine Push(Hand& hand, engine::Vec2 step, engine::Vec2 restart, float speed);

/// The box that the finger keeps to, and where it grips again when a step would leave it.
struct Reach {
  engine::Vec2 low;
  engine::Vec2 high;
  engine::Vec2 grip;
  float pauseSeconds = .15f;  ///< Between lifting and pressing again.
};

/// Moves the finger by `step`; when that would leave the box, first lifts it, pauses, presses at the grip and steps
/// from there, kept inside the box.
engine::Routine Regrip(Hand& hand, engine::Vec2 step, const Reach& reach, float speed);

}  // namespace playtest
