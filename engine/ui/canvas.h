#pragma once

#include "engine/ui/rect.h"

namespace engine::ui {

class Brush;

/// The root of a piece of UI. Canvases are drawn over all cameras in rising `_order`; within one, parents come before
/// their children and later siblings go on top. Disabling it hides it and lets touches through. A canvas fills the
/// screen wherever its object is, also under another canvas.
class Canvas : public Component {
 public:
  /// The alert's; nothing else goes this high.
  static constexpr int kTopOrder = 30000;

  explicit Canvas(int order = 0);

  // Set by the scene.
  int _order;
  /// When set, the canvas shrinks as far as needed to be at least this many of its own units high, and is then wider
  /// than 1080 of them: for layouts that must fit whole on a squat screen.
  float _minHeight = 0;
};

/// Fades or deadens everything on and under its object.
class Group : public Component {
 public:
  float _alpha = 1;
  bool _isInteractable = true;
  bool _blocksTouches = true;
};

/// Hides, and keeps fingers from, whatever its children have outside its rectangle.
class Clipper : public Component {};

/// Base of what is drawn in an object's rectangle. Fields may change at any time.
class Graphic : public Component {
 public:
  Color _color = kWhite;
  /// Whether fingers stop here, seen or not. They go to the nearest `PointerHandler` at or above the object, if any.
  bool _takesTouches = false;

  // For the UI system.

  /// Paints into `area`, its rectangle about its pivot.
  virtual void Draw(Brush& /*brush*/, const Area& /*area*/) const {}
  /// Lets a graphic that takes touches leave out a point of its rectangle.
  virtual bool Covers(Vec2 /*screenPoint*/) const { return true; }

 private:
  friend class Brush;

  // Where and when it was last drawn: what stands still is aligned with the pixels.
  mutable Vec4 _drawnCorners;
  mutable int64_t _drawnFrame = -2;
};

/// Takes touches and draws nothing: a mini-game's touch surface, or the blocker behind a popup.
class TouchArea : public Graphic {
 public:
  TouchArea() { _takesTouches = true; }
};

}  // namespace engine::ui
