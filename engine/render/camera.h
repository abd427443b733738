#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

enum class ClearMode {
  Sky,
  Color,
  Depth,  ///< Draws over the cameras before it.
};

/// Looks along its object's +z. Running cameras draw in rising `_order`, and every canvas goes on top of them all.
///
/// The view is framed for a 9:16 screen and always shows that frame whole: a taller screen sees more above and below,
/// a wider one more at the sides. Screen points are in screen units, origin bottom left; viewport points run from 0 to
/// 1; the z of both is the distance in front of the camera.
class Camera : public Component {
 public:
  // Set by the scene.
  float _fieldOfView = 32;  ///< Vertical.
  bool _isOrthographic = false;
  float _orthographicSize = 5;  ///< Half the height.
  float _nearClip = .5f;
  float _farClip = 100;
  ClearMode _clearMode = ClearMode::Sky;
  Color _backgroundColor = kBlack;
  LayerMask _cullingMask = ~MaskOf(kUiLayer);  ///< What it draws, and what a finger can pick through it.
  int _order = 0;
  std::shared_ptr<RenderTexture> _target;  ///< None means the screen.

  /// Running cameras, in drawing order.
  static std::vector<Camera*> All();
  /// Running cameras that draw to the screen, in drawing order.
  static std::vector<Camera*> OnScreen();
  /// The first of those, or null.
  static Camera* Main();

  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  Vec3 WorldToViewport(Vec3 point) const;
  Vec3 ViewportToWorld(Vec3 point) const;
  /// From the near plane.
  Ray ScreenPointToRay(Vec2 point) const;

  /// Half the width and height of what a perspective camera of that vertical field of view (degrees) sees at a
  /// distance of 1, on a picture of that size: on one narrower than 9:16 the field widens to keep the frame's width.
  static Vec2 HalfSlope(float fieldOfView, Vec2 picture);

  /// Draws into `_target` now, running or not. Does nothing when there is no GPU.
  void Render();
  /// The same, but only what `root` holds, as it would look were `root` active: a picture of a tree that never runs.
  void RenderTree(const Object& root);

  // For the renderer.

  /// From the world to the camera's space, where z is the distance in front of it. Ignores the object's scale.
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// Half the width and height of what it sees at that distance.
  Vec2 HalfExtent(float distance) const;
};

}  // namespace engine
