/*
 * Ties the mouth's collider and the switch light to the finger through one setter, so both change
 * together.
 */
#include "game/minigames/shared/switched_collector_tool.h"

#include "game/core/haptics/vibration_manager.h"

void SwitchedCollectorTool::OnStart() {
  Attach();
  SetRunning(false);
}

void SwitchedCollectorTool::OnObjectSelected() {
  SetRunning(true);
  Managers::VibrationManager::Vibrate(engine::HapticType::HeavyImpact);
}

void SwitchedCollectorTool::SetRunning(bool isRunning) {
  Nozzle().Collider->SetEnabled(isRunning);
  _meshRenderer->_material.color = isRunning ? SwitchButtonColors::On : SwitchButtonColors::Off;
}

void SwitchedCollectorTool::AfterFollow() {
  const float x = CharacterModel->Position().x;
  if (x <= _yawFromX) return;
  // At x = 0 the yaw is -135 degrees, and at x = 2.75 it is 45 - 135 = -90.
  _currentEulerAngles = {0, YawAt(x), 0};
  HandheldCleaner->SetLocalEulerAngles(_currentEulerAngles);
}
