/*
 * Places 3D objects against the edges of the view the way UI rectangles are placed, before the
 * overlay opens and whenever UpdateRectTransforms is called.
 */
#include "game/screens/overlays/rect_3d_overlay_ui.h"

#include "game/screens/bubbles/floating_3d_item_overlay_uis_handler.h"

namespace UI::Overlays {

using namespace engine;
using Rect3DOverlayUIElements::Rect3DOverlayUIElement;

void Rect3DOverlayUIElement::UpdatePositionInWorldRect(Vec3 topLeft, Vec3 bottomRight) {
  const Vec2 anchor(Lerp(topLeft.x, bottomRight.x, Anchor.x), Lerp(bottomRight.y, topLeft.y, Anchor.y));
  // Steps from the pivot to the centre: with size {2, 1} and pivot {0, 0}, that is 1 to the right
  // and .5 up.
  const Vec2 center = anchor + RectTransform.position + RectTransform.size * (HalfVector - Pivot);
  GetObject().SetPosition({center, GetObject().Position().z});
}

void Rect3DOverlayUI::UpdateRectTransforms() {
  using View = Floating3DItemOverlayUIsHandler;
  for (auto* element : GetObject().GetAllInChildren<Rect3DOverlayUIElement>()) {
    element->UpdatePositionInWorldRect(View::ViewportTopLeft, View::ViewportBottomRight);
  }
}

void Rect3DOverlayUI::OnBeforeOpen(const std::any&) { UpdateRectTransforms(); }

}  // namespace UI::Overlays
