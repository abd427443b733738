/*
 * Keeps type-erased operations in one table for each combination of result and argument count, and
 * calls them by key. Binding replaces the slot in the table for its own shape, and a call picks
 * its table from the arguments it brings, so the same key can hold an action and a function side
 * by side.
 */
#include "sdk/core/function_binder.h"

#include <fmt/core.h>

#include <map>
#include <memory>

namespace com::zembrix::sdk {

/// Operations are shared so that one may rebind its own key while it runs. An empty operation is null.
struct FunctionBinder::Table : std::map<std::string, std::shared_ptr<Operation>, std::less<>> {};

FunctionBinder::Table& FunctionBinder::TableOf(Shape shape) {
  static auto& tables = *new std::array<std::array<Table, kMostArguments + 1>, 2>;
  return tables[shape.hasResult][shape.arity];
}

void FunctionBinder::Store(std::string_view key, Shape shape, Operation operation) {
  // A null slot still counts as a key: after binding an empty callable, `Call` throws as if
  // nothing were bound, but `RunIfBound` returns true without running anything.
  TableOf(shape)[std::string(key)] = operation ? std::make_shared<Operation>(std::move(operation)) : nullptr;
}

Value FunctionBinder::Call(std::string_view key, bool hasResult, Arguments arguments) {
  const Table& table = TableOf({hasResult, arguments.size()});
  const auto found = table.find(key);
  // This copy keeps the callable alive during the call, even if it replaces its own slot.
  const std::shared_ptr<Operation> operation = found == table.end() ? nullptr : found->second;
  if (operation) return (*operation)(arguments);
  throw std::out_of_range(
      fmt::format("No {} of {} argument(s) is bound to {}", hasResult ? "function" : "action", arguments.size(), key));
}

bool FunctionBinder::RunIfBound(std::string_view key, Arguments arguments) {
  const Table& table = TableOf({false, arguments.size()});
  const auto found = table.find(key);
  if (found == table.end()) return false;
  if (const std::shared_ptr<Operation> operation = found->second) (*operation)(arguments);
  return true;
}

bool FunctionBinder::ContainsKey(std::string_view key) {
  const Shape shapes[] = {{false, 0}, {true, 0}, {true, 1}, {true, 2}};
  return std::ranges::any_of(shapes, [&](Shape shape) { return TableOf(shape).contains(key); });
}

}  // namespace com::zembrix::sdk
