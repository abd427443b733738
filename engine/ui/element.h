#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

namespace engine::ui {

/// A running graphic, control or particle emitter, with what it inherits from the objects above it.
struct Element {
  enum class Kind { Graphic, Control, Particles };

  Kind kind;
  Component* component;
  const Canvas* canvas;
  Placement placement;
  Area clip;  ///< On the screen, and no larger than that.
  float alpha = 1;
  bool blocksTouches = true;

  /// What is left of its rectangle on the screen.
  Area VisibleArea() const { return Intersection(placement.ScreenBox(placement.area), clip); }
};

/// Everything on every showing canvas, in drawing order. Good until the scene next changes.
std::vector<Element> CollectElements();

}  // namespace engine::ui
