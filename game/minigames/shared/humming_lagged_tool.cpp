#include "game/minigames/shared/humming_lagged_tool.h"

#include "engine/platform/haptics.h"

// The running hum is updated on the motor itself, not through the vibration switch.
void HummingLaggedTool::BeforeFollow() {
  _deltaX = DragSpeed(_inputManager->DeltaX);
  if (_continuousPlaying) engine::Haptics::UpdateContinuous(_intensity, _deltaX / kFastestDrag);
}
