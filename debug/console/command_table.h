// The table of console commands, grouped by their group texts, that the commands panel shows.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "debug/console/binding.h"

namespace com::Zembrix::InGameConsole {

struct CommandData {
  /// 0: manual controls; 1: a value refreshed each time the panel is shown; 2: one refreshed every frame.
  int UpdateMode = 0;
  std::string Group;
  std::string Label;
  std::shared_ptr<const Member> Binding;
};

/// Groups in the order first met, each with its commands in the order filed. Group texts compare exactly.
using CommandTable = std::vector<std::pair<std::string, std::vector<CommandData>>>;

/// The mode that a marker gives.
int UpdateModeOf(const Declaration& declaration);

/// Files methods first, then properties, auto-call properties and fields, each kind in the order given. A
/// declaration whose member cannot be described is logged as an error naming its module, and left out.
CommandTable BuildCommandTable(std::span<const RegisteredDeclaration> declarations);

/// The name that a failure to read a module's declarations gives.
std::string_view ModuleName(Module module);

}  // namespace com::Zembrix::InGameConsole
