#pragma once

#include "game/screens/base_ui.h"

namespace UI::Overlays {
namespace Rect3DOverlayUIElements {

/// A 3D thing that is laid out like a piece of UI, in world units at the bubbles' depth.
class Rect3DOverlayUIElement : public engine::Component {
 public:
  static constexpr engine::Vec2 HalfVector{.5f};

  struct Rectangle {
    engine::Vec2 position{0};  ///< Of the pivot, from the anchor.
    engine::Vec2 size{1};
  };

  // Set by the scene.
  Rectangle RectTransform;
  engine::Vec2 Anchor = HalfVector;  ///< Shares of the view, from its bottom left.
  engine::Vec2 Pivot = HalfVector;   ///< Shares of its own rectangle.

  /// Keeps its depth.
  void UpdatePositionInWorldRect(engine::Vec3 topLeft, engine::Vec3 bottomRight);
};

}  // namespace Rect3DOverlayUIElements

class Rect3DOverlayUI : public OverlayUI {
 public:
  virtual void UpdateRectTransforms();

 protected:
  void OnBeforeOpen(const std::any& parameters) override;
};

}  // namespace UI::Overlays
