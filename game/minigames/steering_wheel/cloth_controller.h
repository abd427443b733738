#pragma once

#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "game/minigames/shared/cloth_input.h"

namespace MiniGame::SteeringWheelClean_Minigame::SteeringWheelClean_Scripts {

/// A cloth that eases after the finger on a plane of constant z, and wipes while the finger is down. Its buzz follows
/// the finger's sideways speed while it is over the wheel.
class ClothController : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<ClothInputManager> _clothInputManager;
  engine::Ref<engine::Camera> Camera;  ///< Looks into the scene, so that its rays cross the xy plane.
  engine::Ref<engine::Object> _paintObject;
  engine::LayerMask layerMask = engine::kAllLayers;  ///< The wheel's.
  float _smoothDampTime = .075f;                     ///< Seconds; halved for the step.

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  void OnSelected(engine::Vec3 screenPoint);
  void OnReleased();
  /// Aims the cloth at the scene point under a screen point.
  void Place(engine::Vec3 screenPoint);

  engine::Vec3 _targetMovementPosition{0};
  engine::Vec3 _finalPosition{0};
  engine::Vec3 velocity{0};
  float _deltaX = 1;
  bool _continuousPlaying = false;
  bool _onPainting = false;
};

}  // namespace MiniGame::SteeringWheelClean_Minigame::SteeringWheelClean_Scripts
