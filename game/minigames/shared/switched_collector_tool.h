#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/minigames/shared/lagged_tool.h"
#include "game/minigames/shared/suction_collector.h"

/// A lagged tool that carries a suction mouth: the mouth takes pieces only while the finger is down, a switch light
/// shows whether it runs, and the body turns as the tool goes right. Members give the mouth and where turning begins.
class SwitchedCollectorTool : public LaggedToolController {
 public:
  struct SwitchButtonColors {
    static constexpr engine::Color On{0, 1, 0, 1};
    static constexpr engine::Color Off{1, 0, 0, 1};
  };

  // Set by the scene.
  engine::Ref<engine::MeshRenderer> _meshRenderer;  ///< Its colour shows whether the tool runs.
  engine::Ref<engine::Object> HandheldCleaner;      ///< The body that turns.

  /// Degrees of yaw for the body when the model stands at world x.
  static float YawAt(float x) { return x / 2.75f * 45 - 135; }

 protected:
  /// The body turns only while the model's world x is above `yawFromX`, and keeps its last yaw elsewhere.
  explicit SwitchedCollectorTool(float yawFromX) : LaggedToolController({}), _yawFromX(yawFromX) {}

  virtual SuctionCollector& Nozzle() const = 0;

  void OnStart() override;
  void OnObjectSelected() override;
  void OnObjectRelease() override { SetRunning(false); }
  void AfterFollow() override;

 private:
  void SetRunning(bool isRunning);

  const float _yawFromX;
  engine::Vec3 _currentEulerAngles{0};
};
