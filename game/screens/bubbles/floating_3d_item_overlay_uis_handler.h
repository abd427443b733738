#pragma once

#include "engine/render/camera.h"

namespace UI::Overlays {

/// Knows the world rectangle, in front of the interface's own camera, in which bubbles and key slots live.
class Floating3DItemOverlayUIsHandler : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Object> _overlaysParent;  ///< Its distance from the camera is the rectangle's.

  static inline engine::Vec3 ViewportTopLeft{0};
  static inline engine::Vec3 ViewportBottomRight{0};
  static inline engine::Vec3 ViewportHalfBottomRight{0};
  /// The picture's width as a share of what it was at start-up.
  static inline float CurrentResolutionRatio = 1;

  void Initialize();

  /// Does nothing before `Initialize`.
  static void UpdateBorders();
  static engine::Vec3 CameraUp();
  /// z is the distance from the camera.
  static engine::Vec3 ScreenPointToOverlayUIPoint(engine::Vec3 screenPoint);
  /// The height in the rectangle of a point that is `screenY` screen units from the bottom.
  static float ScreenHeightToOverlayUIHeight(float screenY);
  /// Shows or hides every bubble at once.
  static void SetActiveCurrentFloatingObject(bool active);

 private:
  static inline engine::Ref<engine::Camera> _cameraStatic;
  static inline engine::Ref<engine::Object> _overlaysParentStatic;
  static inline float _resStartWidth = 1;
  static inline engine::Vec3 _defaultScale{1};
};

}  // namespace UI::Overlays
