// Layout groups place their active children that have a `Rect`, in order, after every frame and before drawing.
#pragma once

#include "engine/ui/text.h"

namespace engine::ui {

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;
};

class Layout : public Component {
 public:
  Padding _padding;
  /// Grows or shrinks its own rectangle to hold the children: for the content of a scroll view.
  bool _fitsContent = false;

  /// Lays out now, nested groups first, for code that needs the result at once.
  void Arrange();
};

/// A column from the top, or a row from the left. Children keep their own length along it.
class Stack : public Layout {
 public:
  bool _isVertical = true;
  float _spacing = 0;
  Align _along = Align::Start;
  Align _across = Align::Center;
  bool _stretchesAcross = false;
};

/// Rows of equal cells from the top, centred.
class Grid : public Layout {
 public:
  Vec2 _cellSize{100};
  Vec2 _spacing{0};
  int _columns = 3;
};

/// Keeps its rectangle as high as the `Text` on its object needs.
class FitTextHeight : public Component {};

}  // namespace engine::ui
