#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

/// One named variation of a tool.
class Replaceable : public engine::Component {
 public:
  // Set by the scene.
  engine::Ref<engine::Object> _toolMesh;
  std::string _toolName;

  void Enable() { _toolMesh->SetActive(true); }
  void Disable() { _toolMesh->SetActive(false); }
};

struct ReplaceableGroups {
  std::vector<engine::Ref<Replaceable>> _variations;

  /// The first variation of that name, or -1.
  int ContainsAtIndex(std::string_view toolName) const;
  void OpenTool(int index) const { _variations.at(index)->Enable(); }
};

class ReplaceableManager : public engine::Component {
 public:
  // Set by the scene.
  std::vector<ReplaceableGroups> _replaceableToolSets;

  /// Enables in each group the variation that is named first, or else its first.
  void SetReplaceableTools(const std::vector<std::string>& toolsToBeUsed);

 private:
  /// The variation that the last name looked up names in its group; -1 for none.
  int _foundIndex = -1;
};
