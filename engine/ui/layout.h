// Layout groups place their active children that have a `Rect`, in order, after every frame and before drawing.
#pragma once

#include <span>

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

  /// For `System::Update`: every running group, and every `FitTextHeight`.
  static void ArrangeAll();

 protected:
  Layout();

  /// Sets what the children's widths owe to a group with that much room inside its padding.
  virtual void SizeChildren(std::span<Rect* const> children, Vec2 room) const = 0;
  /// The room that the children need, where `room` stays along an axis that does not grow.
  virtual Vec2 Measure(std::span<Rect* const> children, Vec2 room) const = 0;
  virtual void PlaceChildren(std::span<Rect* const> children, Vec2 room) const = 0;
  /// Puts a child's top left corner that far right of and below the padding's.
  void Put(Rect& child, Vec2 offset, Vec2 room) const;

 private:
  Vec2 Room() const;
};

/// A column from the top, or a row from the left. Children keep their own length along it.
class Stack : public Layout {
 public:
  bool _isVertical = true;
  float _spacing = 0;
  Align _along = Align::Start;
  Align _across = Align::Center;
  bool _stretchesAcross = false;

 private:
  void SizeChildren(std::span<Rect* const> children, Vec2 room) const override;
  Vec2 Measure(std::span<Rect* const> children, Vec2 room) const override;
  void PlaceChildren(std::span<Rect* const> children, Vec2 room) const override;
};

/// Rows of equal cells from the top, centred.
class Grid : public Layout {
 public:
  Vec2 _cellSize{100};
  Vec2 _spacing{0};
  int _columns = 3;

 private:
  void SizeChildren(std::span<Rect* const> children, Vec2 room) const override;
  Vec2 Measure(std::span<Rect* const> children, Vec2 room) const override;
  void PlaceChildren(std::span<Rect* const> children, Vec2 room) const override;
};

/// Keeps its rectangle as high as the `Text` on its object needs.
class FitTextHeight : public Component {
 public:
  FitTextHeight();

  /// Now, for code that needs the result at once.
  void Fit();
};

}  // namespace engine::ui
