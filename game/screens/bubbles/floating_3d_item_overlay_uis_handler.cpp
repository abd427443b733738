/*
 * Turns the camera's view into world coordinates at the depth of the bubbles' parent and keeps the
 * result in statics, which the floating code reads without a handler at hand. `Initialize` must
 * come first, as it fills the static references that the conversions use unchecked.
 * `UpdateBorders` must follow each change of the camera's size.
 */
#include "game/screens/bubbles/floating_3d_item_overlay_uis_handler.h"

#include "engine/render/graphics.h"

namespace UI::Overlays {

using namespace engine;

void Floating3DItemOverlayUIsHandler::Initialize() {
  _cameraStatic = _camera;
  _overlaysParentStatic = _overlaysParent;
  // Set before `UpdateBorders`, which divides by it.
  _resStartWidth = static_cast<float>(Graphics::Resolution().x);
  _defaultScale = GetObject().LocalScale();
  UpdateBorders();
}

void Floating3DItemOverlayUIsHandler::UpdateBorders() {
  if (!_cameraStatic) return;
  const float depth = glm::distance(_cameraStatic->GetObject().Position(), _overlaysParentStatic->Position());
  ViewportTopLeft = _cameraStatic->ViewportToWorld({0, 1, depth});
  ViewportBottomRight = _cameraStatic->ViewportToWorld({1, 0, depth});
  ViewportHalfBottomRight = _cameraStatic->ViewportToWorld({1, .5f, depth});
  // A picture that was 1080 wide at the start and is now 540 wide gives .5.
  CurrentResolutionRatio = static_cast<float>(Graphics::Resolution().x) / _resStartWidth;
}

Vec3 Floating3DItemOverlayUIsHandler::CameraUp() { return _cameraStatic->GetObject().Up(); }

Vec3 Floating3DItemOverlayUIsHandler::ScreenPointToOverlayUIPoint(Vec3 screenPoint) {
  return _cameraStatic->ScreenToWorld(screenPoint);
}

float Floating3DItemOverlayUIsHandler::ScreenHeightToOverlayUIHeight(float screenY) {
  const float depth = glm::distance(_cameraStatic->GetObject().Position(), _overlaysParentStatic->Position());
  // x does not matter here, since the camera is not rotated and just the height is returned.
  return _cameraStatic->ScreenToWorld({0, screenY, depth}).y;
}

void Floating3DItemOverlayUIsHandler::SetActiveCurrentFloatingObject(bool active) {
  if (_overlaysParentStatic) _overlaysParentStatic->SetActive(active);
}

}  // namespace UI::Overlays
