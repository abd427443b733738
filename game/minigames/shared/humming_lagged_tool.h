#pragma once

#include "game/minigames/shared/lagged_tool.h"

/// A lagged tool that hums while it is held: the hum's sharpness follows how fast the finger goes sideways. It stands
/// still until it is switched on. Members give the hum's strength and say when it plays.
class HummingLaggedTool : public LaggedToolController {
 public:
  /// Sideways drags of this many screen units or more per event hum at full sharpness.
  static constexpr float kFastestDrag = 40;

  /// The drag speed that drives the sharpness: the last sideways drag in absolute value, capped, and 1 for none, so
  /// that a held tool never hums at sharpness 0.
  static float DragSpeed(float deltaX) {
    const float d = std::min(std::abs(deltaX), kFastestDrag);
    return d > 0 ? d : 1;
  }

  float DeltaX() const { return _deltaX; }
  bool IsHumming() const { return _continuousPlaying; }

  /// Listens to the input and starts following.
  void OnInitialize(ToolDragInput& inputManager) {
    _inputManager = inputManager;
    Attach();
    _enabled = true;
  }

 protected:
  /// `intensity` runs from 0 to 1.
  explicit HummingLaggedTool(float intensity, const Rules& rules = {})
      : LaggedToolController(rules), _intensity(intensity) {}

  bool _enabled = false;            ///< Set when the tool starts; it follows only then.
  bool _continuousPlaying = false;  ///< Set while it is held.
  float _deltaX = 1;

 private:
  void BeforeFollow() override;
  bool IsFollowing() const override { return _enabled; }

  const float _intensity;
};
