/*
 * Turns registered declarations into the grouped table of commands. BuildCommandTable first
 * describes each member and sorts the results by marker kind, then pours the kinds one after
 * another into groups, so a group's place depends on kind before registration order.
 */
#include "debug/console/command_table.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"

namespace com::Zembrix::InGameConsole {

int UpdateModeOf(const Declaration& declaration) {
  if (declaration.kind != MarkerKind::AutoCallProperty) return 0;
  // Refreshing on show wins when both flags are set; with neither, the property gets mode 0 like
  // any other member.
  if (declaration.onShow) return 1;
  return declaration.everyFrame ? 2 : 0;
}

std::string_view ModuleName(Module module) {
  constexpr std::array<std::string_view, 4> kNames{"Zembrix.InGameConsole", "Zembrix.SDK.Debugging", "Glimwash",
                                                   "Glimwash.Tests"};
  return kNames.at(static_cast<size_t>(module));
}

CommandTable BuildCommandTable(std::span<const RegisteredDeclaration> declarations) {
  struct Pair {
    const Declaration* declaration;
    std::shared_ptr<const Member> member;
  };
  std::array<std::vector<Pair>, 4> byKind;  // in the order of `MarkerKind`, which is the order of pouring
  for (const RegisteredDeclaration& registered : declarations) {
    try {
      byKind.at(static_cast<size_t>(registered.declaration->kind))
          .push_back({registered.declaration, std::make_shared<const Member>(registered.declaration->describe())});
    } catch (...) {
      engine::Log::Error("Exception occured while trying to reach assembly: {}", ModuleName(registered.module));
    }
  }
  CommandTable table;
  for (const std::vector<Pair>& pairs : byKind) {
    for (const auto& [declaration, member] : pairs) {
      // A field in group A registered before a method in group B still leaves B first, because
      // methods are poured earlier.
      auto group = std::ranges::find(table, declaration->group, &CommandTable::value_type::first);
      if (group == table.end()) group = table.insert(table.end(), {declaration->group, {}});
      group->second.push_back({UpdateModeOf(*declaration), declaration->group, declaration->label, member});
    }
  }
  return table;
}

}  // namespace com::Zembrix::InGameConsole
