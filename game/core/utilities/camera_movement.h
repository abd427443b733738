#pragma once

#include "engine/render/camera.h"

/// Zooms the orthographic camera on its object out as a board grows.
class CameraMovement : public engine::Component {
 public:
  void ChangeSize(float openedTileCount);

 private:
  void OnCreate() override { _camera = GetObject().Get<engine::Camera>(); }

  engine::Ref<engine::Camera> _camera;
};
