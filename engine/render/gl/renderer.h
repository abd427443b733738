#pragma once

#include <optional>

#include "engine/render/gl/camera_pass.h"

namespace engine::gl {

/// Puts the passes together into pictures. Lives within one GL context.
class Renderer {
 public:
  /// `resolution` is the size of the 3D picture.
  void DrawToWindow(IVec2 resolution);
  Bitmap Screenshot(IVec2 resolution);
  /// The camera must have a target.
  void DrawToTexture(const Camera& camera);
  /// The same, of one tree only, as if it were active.
  void DrawTreeToTexture(const Camera& camera, const Object& root);

 private:
  /// The buffers that a 3D picture passes through.
  struct Stage {
    std::optional<Target> scene;
    std::optional<Target> resolved;
  };

  void GatherUi();
  /// Runs every camera. Null when none draws to the screen.
  const Target* DrawCameras(Stage& stage, IVec2 resolution, bool isMultisampled);
  void DrawListToTexture(const Camera& camera, std::optional<Target>& buffers);
  /// Puts the 3D picture, if any, and the UI into the bound framebuffer.
  void Compose(const Target* picture, const Viewport& viewport, bool smoothsEdges);

  DrawList _list;
  ScreenPass _screen;
  SpritePass _sprites;
  CameraPass _cameras{_screen, _sprites};
  QuadBatch _ui;
  Stage _window;
  std::optional<Target> _textureScene;  ///< Of the cameras that draw into a texture every frame.
};

}  // namespace engine::gl
