#pragma once

#include "game/core/toolbox/tool_set_ui.h"

namespace GameMechBehaviours::RewardedObject {

/// Builds the tray, hidden, under a UI object that fills the screen.
ToolSetUi& BuildToolSetUi(engine::Object& parent, ToolSetHandler& handler);

}  // namespace GameMechBehaviours::RewardedObject
