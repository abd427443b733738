// How screens move. Everything here runs on unscaled time, since screens are shown over a stopped game.
#pragma once

#include "engine/motion/animator.h"

namespace art {

engine::Animator& AddUnscaledAnimator(engine::Object& object);

// Scale curves for a clip.

/// Nothing until `start`, then springs to full size.
engine::Curve PopIn(float start = 0, float seconds = .35f);
/// Full size until `start`, then swells and vanishes.
engine::Curve PopOut(float start = 0, float seconds = .22f);
/// Springs in, stays, and has gone again at `end`.
engine::Curve PopInAndOut(float start, float end);

// Endless idling. Each gives the object its animator, and returns the object.

/// Breathes by that share of its size.
engine::Object& Pulse(engine::Object& object, float amount = .05f, float seconds = 1);
/// Turns once about z in that time.
engine::Object& Revolve(engine::Object& object, float seconds);
/// Rises and sinks by `height` about where it is, and rocks by `degrees` about each axis.
engine::Object& Hover(engine::Object& object, float height, engine::Vec3 degrees, float seconds = 2.4f);

}  // namespace art
