// Doodles drawn as lines of some width over a rectangle, for filling a coat.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts {

/// Open lines, each a list of points.
using Drawing = std::vector<std::vector<engine::Vec2>>;

/// Lines bucketed by where they run, so that a fill over a million texels looks at only the few nearby.
class Strokes {
 public:
  /// Over the rectangle of that half size about the origin; lines outside it are clipped away.
  explicit Strokes(engine::Vec2 half);

  void Add(const Drawing& drawing, float halfWidth);
  /// About 1 on a line, falling to 0 just past its edge, with a little wobble of pressure. Safe from several threads.
  float Level(engine::Vec2 point) const;

 private:
  struct Segment {
    engine::Vec2 a, b;
    float halfWidth;
  };

  engine::IVec2 CellOf(engine::Vec2 point) const;

  engine::Vec2 _half;
  engine::IVec2 _cells;
  std::vector<Segment> _segments;
  std::vector<std::vector<int>> _buckets;
};

Drawing Heart(engine::Vec2 middle, float size);
Drawing Star(engine::Vec2 middle, float size, int points);
Drawing Sun(engine::Vec2 middle, float size);
Drawing Smiley(engine::Vec2 middle, float size);
Drawing House(engine::Vec2 middle, float size);
Drawing Spiral(engine::Vec2 middle, float size, float turns);
/// Teeth of that height from `from` to `to`.
Drawing Zigzag(engine::Vec2 from, engine::Vec2 to, float height, int teeth);
/// A looping line like joined-up writing.
Drawing Loops(engine::Vec2 from, engine::Vec2 to, float height, int loops);
/// Diagonal scribble filling a box.
Drawing Hatching(engine::Vec2 low, engine::Vec2 high, int lines);

}  // namespace MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts
