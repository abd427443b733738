// The UI is a tree of ordinary objects under a `Canvas`, in screen units: 1080 wide, y up. An object's local position
// is the offset of its pivot from its anchor, and its scale and turn about z act about that pivot, so tweens and
// animators work on UI as on anything else.
#pragma once

#include "engine/scene/component.h"

namespace engine::ui {

/// A part of the parent's rectangle, in shares of it. Where `min` and `max` differ the child stretches with it.
struct Anchor {
  Vec2 min{.5f};
  Vec2 max{.5f};

  static constexpr Anchor At(float x, float y) { return {{x, y}, {x, y}}; }
};

inline constexpr Anchor kCenter = Anchor::At(.5f, .5f);
inline constexpr Anchor kTop = Anchor::At(.5f, 1);
inline constexpr Anchor kBottom = Anchor::At(.5f, 0);
inline constexpr Anchor kLeftEdge = Anchor::At(0, .5f);
inline constexpr Anchor kRightEdge = Anchor::At(1, .5f);
inline constexpr Anchor kTopLeft = Anchor::At(0, 1);
inline constexpr Anchor kTopRight = Anchor::At(1, 1);
inline constexpr Anchor kBottomLeft = Anchor::At(0, 0);
inline constexpr Anchor kBottomRight = Anchor::At(1, 0);
inline constexpr Anchor kStretch{{0, 0}, {1, 1}};
inline constexpr Anchor kAlongTop{{0, 1}, {1, 1}};
inline constexpr Anchor kAlongBottom{{0, 0}, {1, 0}};

/// Gives an object a rectangle. A UI object without one has its parent's rectangle.
class Rect : public Component {
 public:
  // Set by the scene.
  Anchor _anchor;
  Vec2 _pivot{.5f};
  Vec2 _size{0};  ///< Added to the anchor's own extent: with `kStretch`, -40 leaves a margin of 20.

  // These are worked out when asked, so they are right even before the first frame and while inactive.

  Vec2 Size() const;
  /// Sets `_size` so that `Size` comes out as this, whatever the anchor.
  void Resize(Vec2 size);
  /// The box around it on the screen.
  Area ScreenArea() const;
  /// Of the pivot.
  Vec2 ScreenPosition() const;
  void SetScreenPosition(Vec2 point);
  /// Relative to the pivot, in its own units.
  Vec2 ScreenToLocal(Vec2 point) const;
};

/// Where a new UI object goes.
struct Place {
  Anchor anchor;
  Vec2 position{0};
  Vec2 size{0};
  Vec2 pivot{.5f};
};

inline constexpr Place kFill{kStretch, {0, 0}, {0, 0}, {.5f, .5f}};

/// A child with a `Rect`.
Object& AddRect(Object& parent, std::string name, const Place& place = kFill);

}  // namespace engine::ui
