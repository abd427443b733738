/*
 * Moves an element from target to target, either along the sides of the visible rectangle or
 * anywhere inside it. Opening the overlay stops the element, centres it, lets it forget its last
 * showing and then starts it; each finished tween picks the next target, until `CancelMove`. The
 * rectangle comes from the handler's static borders, which must be up to date before a target is
 * picked. On the sides, margins and the running game's tool rest narrow it further.
 */
#include "game/screens/bubbles/floating_3d_item_overlay_ui.h"

#include "engine/core/random.h"
#include "game/core/mini_game_system_manager.h"
#include "game/screens/bubbles/floating_3d_item_overlay_uis_handler.h"

namespace UI::Overlays {

using namespace engine;

namespace Floating3DItemOverlayUIElements {
namespace {

using View = Floating3DItemOverlayUIsHandler;
using Edges = Floating3DItemOverlayUIElement::Edges;

/// Any side but `last`.
Edges PickEdge(Edges last) {
  // One draw decides both questions: .1375 gives 13, odd, so sideways, and 137, odd, so left. If
  // the last side was the left, the other axis is used and the answer is the top. `None` rules out
  // nothing.
  const float draw = Random().Value();
  const bool isSideways = static_cast<int>(100 * draw) % 2 == 1;
  const bool isTopOrLeft = static_cast<int>(1000 * draw) % 2 == 1;
  const Edges sideways = isTopOrLeft ? Edges::Left : Edges::Right;
  const Edges upOrDown = isTopOrLeft ? Edges::Top : Edges::Bottom;
  if (isSideways) return sideways == last ? upOrDown : sideways;
  return upOrDown == last ? sideways : upOrDown;
}

/// The lowest that a bubble's centre may be, `inset` above the tool's resting place of the running game, if it has
/// one in view; else the lowest point of the rectangle.
float FloorAboveToolRest(float bottom, float top, float inset) {
  const auto* game = Managers::MiniGameSystemManager::CurrentMiniGameManager();
  const Camera* camera = game ? game->MiniGameCamera() : nullptr;
  if (!camera || !game->_toolRest) return bottom;
  const Vec3 rest = camera->WorldToScreen(*game->_toolRest);
  // A point behind the camera has no meaningful screen height.
  if (rest.z <= 0) return bottom;
  // The game's camera and the bubbles' camera see different worlds, so the height is carried from
  // one to the other through the screen.
  const float clear = View::ScreenHeightToOverlayUIHeight(rest.y + game->_toolRestClearance) + inset;
  // `std::clamp` needs ordered limits, and the margins of a low view can push `top` under
  // `bottom`. The result is then `bottom`.
  return std::clamp(clear, bottom, std::max(bottom, top));
}

}  // namespace

void Floating3DItemOverlayUIElement::StartFloating() {
  GetObject().SetActive(true);
  // This may run in mid-flight, after a resize or a reset, and the old tween must not go on
  // pulling at the object.
  CancelMove();
  // It starts from the middle of the view, unless that is over the tool's resting place.
  const Vec3 at = GetObject().Position();
  const auto [bottom, top] = BottomAndTop(_collider->WorldBounds().Size().x / 2);
  if (at.y < bottom) GetObject().SetPosition({at.x, std::min(bottom, top), at.z});
  MoveToNextTarget();
}

void Floating3DItemOverlayUIElement::StopFloating() {
  CancelMove();
  GetObject().SetActive(false);
}

void Floating3DItemOverlayUIElement::MoveToNextTarget() {
  const Vec3 target = _onlyBounceFromEdges ? PickTargetOnEdge() : PickTargetInside();
  // Time follows from distance, which keeps the average speed the same on every leg: 6 units at
  // speed 2 take 3 s. `_speed` must not be 0.
  const float seconds = glm::distance(GetObject().Position(), target) / _speed;
  _tweenWrapper = tween::Move(GetObject(), target, seconds).Ease(_movementCurve).Unscaled().OnComplete([this] {
    // The next move is already under way when the hook runs, so a hook that calls `CancelMove`
    // stops the new leg.
    MoveToNextTarget();
    if (_onlyBounceFromEdges) OnHitToBorder();
  });
}

std::pair<float, float> Floating3DItemOverlayUIElement::BottomAndTop(float inset) const {
  const float top = View::ViewportTopLeft.y - _topMargin - inset;
  return {FloorAboveToolRest(View::ViewportBottomRight.y + _bottomMargin + inset, top, inset), top};
}

Vec3 Floating3DItemOverlayUIElement::PickTargetInside() const {
  return {Random().Range(View::ViewportTopLeft.x, View::ViewportBottomRight.x),
          Random().Range(View::ViewportBottomRight.y, View::ViewportTopLeft.y), View::ViewportTopLeft.z};
}

Vec3 Floating3DItemOverlayUIElement::PickTargetOnEdge() {
  const float inset = _collider->WorldBounds().Size().x / 2;
  const float left = View::ViewportTopLeft.x + inset;
  const float right = View::ViewportBottomRight.x - inset;
  const auto [bottom, top] = BottomAndTop(inset);
  const float z = View::ViewportBottomRight.z;

  const Edges edge = _lastContactEdge = PickEdge(_lastContactEdge);
  if (edge == Edges::Left || edge == Edges::Right) {
    return {edge == Edges::Left ? left : right, Random().Range(bottom, top), z};
  }
  return {Random().Range(left, right), edge == Edges::Top ? top : bottom, z};
}

}  // namespace Floating3DItemOverlayUIElements

// The element is made inactive first, so `OnShowing` clears its state before `StartFloating`
// activates it and its `OnEnable` reads that state.
void Floating3DItemOverlayUI::OnBeforeOpen(const std::any&) {
  Floating3DItemOverlayUiElement->StopFloating();
  Floating3DItemOverlayUiElement->GetObject().SetLocalPosition({});
  Floating3DItemOverlayUiElement->OnShowing();
}

void Floating3DItemOverlayUI::OnAfterOpen(const std::any&) { Floating3DItemOverlayUiElement->StartFloating(); }

void Floating3DItemOverlayUI::OnAfterClose() { Floating3DItemOverlayUiElement->StopFloating(); }

void Floating3DItemOverlayUI::OnUpdated() {
  // A bubble that has popped has no tween, so a resize neither moves it nor brings it back.
  if (Floating3DItemOverlayUiElement->IsFloating()) Floating3DItemOverlayUiElement->StartFloating();
}

}  // namespace UI::Overlays
