#pragma once

#include <vector>

#include "engine/core/ref.h"

/// Puts away the current tool, if any, and takes out the one of `stageIndex`. Tools have `StopWorking`, `Deactivate`
/// and `Activate`.
template <class Tool>
Tool& SwitchStageTool(engine::Ref<Tool>& current, const std::vector<engine::Ref<Tool>>& tools, int stageIndex) {
  if (current) {
    current->StopWorking();
    current->Deactivate();
  }
  current = tools.at(stageIndex);
  current->Activate();
  return *current;
}
