#pragma once

#include <array>
#include <optional>

#include "engine/scene/object.h"

namespace engine::ui {

/// Where a UI object is: its rectangle about its pivot, and the way from there to the screen.
struct Placement {
  Area area;
  glm::mat2 axes{1};
  Vec2 origin{0};

  /// Worked out from the canvas down. Outside any canvas the screen stands in for one.
  static Placement Of(const Object& object);
  Placement OfChild(const Object& child) const;

  Vec2 ToScreen(Vec2 local) const { return origin + axes * local; }
  /// Zero when it is flat.
  Vec2 ToLocal(Vec2 screenPoint) const;
  /// Scaled to nothing.
  bool IsFlat() const { return std::abs(glm::determinant(axes)) < 1e-10f; }
  bool IsUpright() const { return axes[0].y == 0 && axes[1].x == 0; }
  /// Screen units to one of its own, along the axis that has more.
  float Scale() const { return std::max(glm::length(axes[0]), glm::length(axes[1])); }
  bool Contains(Vec2 screenPoint) const { return !IsFlat() && area.Contains(ToLocal(screenPoint)); }
  /// The box on the screen around a local one.
  Area ScreenBox(const Area& local) const;
};

inline Area Intersection(const Area& a, const Area& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
inline bool IsEmpty(const Area& area) { return !(area.min.x < area.max.x && area.min.y < area.max.y); }
/// Anticlockwise from the bottom left.
inline std::array<Vec2, 4> CornersOf(const Area& area) {
  return {area.min, Vec2(area.max.x, area.min.y), area.max, Vec2(area.min.x, area.max.y)};
}

}  // namespace engine::ui
