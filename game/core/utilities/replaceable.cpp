/*
 * Picks one tool variation per group from a list of wanted names and enables it.
 */
#include "game/core/utilities/replaceable.h"

#include <algorithm>

int ReplaceableGroups::ContainsAtIndex(std::string_view toolName) const {
  const auto found = std::ranges::find_if(_variations, [&](const auto& tool) { return tool->_toolName == toolName; });
  return found == _variations.end() ? -1 : static_cast<int>(found - _variations.begin());
}

void ReplaceableManager::SetReplaceableTools(const std::vector<std::string>& toolsToBeUsed) {
  for (const ReplaceableGroups& group : _replaceableToolSets) {
    _foundIndex = -1;
    for (const std::string& name : toolsToBeUsed) {
      // The first wanted name the group knows wins, whatever the group's own order.
      if ((_foundIndex = group.ContainsAtIndex(name)) >= 0) break;
    }
    // No match gives 0; an empty group makes at() throw.
    group.OpenTool(std::max(_foundIndex, 0));
  }
}
