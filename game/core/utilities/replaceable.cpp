#include "game/core/utilities/replaceable.h"

int ReplaceableGroups::ContainsAtIndex(std::string_view toolName) const {
  const auto found = std::ranges::find_if(_variations, [&](const auto& tool) { return tool->_toolName == toolName; });
  return found == _variations.end() ? -1 : static_cast<int>(found - _variations.begin());
}

void ReplaceableManager::SetReplaceableTools(const std::vector<std::string>& toolsToBeUsed) {
  for (const ReplaceableGroups& group : _replaceableToolSets) {
    const auto named =
        std::ranges::find_if(toolsToBeUsed, [&](const std::string& name) { return group.ContainsAtIndex(name) >= 0; });
    group.OpenTool(named == toolsToBeUsed.end() ? 0 : group.ContainsAtIndex(*named));
  }
}
