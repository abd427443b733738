#pragma once

#include "engine/ui/brush.h"

namespace engine::ui {

/// Draws an element that is a particle emitter, about its place on the canvas and in the canvas's units.
void DrawParticles(Brush& brush, const Element& element);

}  // namespace engine::ui
