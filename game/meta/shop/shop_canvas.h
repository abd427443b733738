// The shop room's full-screen input surface: a press on the chest goes to the chest, everything else to the camera.
#pragma once

#include "engine/input/pointer.h"
#include "engine/render/camera.h"

namespace ShopMeta {

class ShopMetaCamera;

/// Greets a first visit; its animation calls `OnAnimCompleted` at the end.
class WelcomeScreen : public engine::Component {
 public:
  void OnAnimCompleted() { GetObject().SetActive(false); }
};

class ShopCanvas : public engine::Component, public engine::PointerHandler {
 public:
  // Set by the scene.
  engine::Ref<ShopMetaCamera> _shopCamera;
  engine::Ref<WelcomeScreen> _welcomeScreen;
  /// What a press on the room can hit.
  engine::LayerMask _roomLayers = engine::kRaycastLayers;

  /// At every opening of the room. The heaven room's flag decides the welcome in both rooms.
  void Initialize();

  void OnPointerDown(const engine::Pointer& pointer) override;
  void OnDrag(const engine::Pointer& pointer) override;
  void OnPointerUp(const engine::Pointer& pointer) override;

 private:
  engine::Ref<engine::Camera> _camera;
};

}  // namespace ShopMeta
