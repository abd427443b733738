/*
 * Keeps the process-wide list of declarations that static `Bound` objects file, and turns bound
 * values into text and back. Each `Bound` constructor appends under the registry's mutex, and
 * RegisteredDeclarations later hands out pointers into that list, sorted by module. DescribeValue
 * and ParseValue are both steered by a ValueType; text that ParseValue cannot read ends in a
 * FormatError.
 */
#include "debug/console/binding.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <mutex>

namespace com::Zembrix::InGameConsole {
namespace {

// Declarations sit behind unique_ptr so that their addresses hold while the vector grows;
// RegisteredDeclarations gives those addresses out.
struct Registry {
  std::mutex mutex;
  std::vector<std::pair<Module, std::unique_ptr<Declaration>>> declarations;
};

Registry& TheRegistry() {
  static Registry registry;  // made on first use, so any order of static start-up is safe
  return registry;
}

/// Integers take an optional sign and digits; reals take "." or "," as their one decimal separator.
template <class T>
T ParseNumber(std::string_view text) {
  std::string digits(text);
  // The comma is just another decimal point, so "1,5" gives 1.5 and "1,000" gives 1, not a
  // thousand.
  if constexpr (std::is_floating_point_v<T>) std::ranges::replace(digits, ',', '.');
  // from_chars takes a leading minus but no leading plus.
  if (!digits.empty() && digits.front() == '+') digits.erase(0, 1);
  T value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text must be used up: "12a" stops early and fails, as do empty text and, for
  // int32_t, 2147483648.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    throw FormatError(fmt::format("\"{}\" is not a number of that kind in range", text));
  }
  return value;
}

}  // namespace

std::string DescribeValue(const BoundValue& value, const ValueType& type) {
  if (type.kind == ValueKind::Enumeration) {
    if (const auto* number = std::get_if<int64_t>(&value)) {
      for (const auto& [name, enumerator] : type.enumerators) {
        if (enumerator == *number) return name;
      }
      // A value that no enumerator has is shown as digits, which ParseValue does not take back,
      // since it matches names only.
      return std::to_string(*number);
    }
  }
  return std::visit(
      [](const auto& held) -> std::string {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<T, std::monostate>)
          return "null";
        else if constexpr (std::is_same_v<T, bool>)
          return held ? "True" : "False";
        else if constexpr (std::is_same_v<T, std::string>)
          return held;
        else
          return fmt::format("{}", held);
      },
      value);
}

BoundValue ParseValue(std::string_view text, const ValueType& type) {
  switch (type.kind) {
    case ValueKind::Bool:
      if (text == "True" || text == "true") return true;
      if (text == "False" || text == "false") return false;
      throw FormatError(fmt::format("\"{}\" is neither True nor False", text));
    case ValueKind::Int32:
      return ParseNumber<int32_t>(text);
    case ValueKind::UInt32:
      return ParseNumber<uint32_t>(text);
    case ValueKind::Int64:
      return ParseNumber<int64_t>(text);
    case ValueKind::UInt64:
      return ParseNumber<uint64_t>(text);
    case ValueKind::Float:
      return ParseNumber<float>(text);
    case ValueKind::Double:
      return ParseNumber<double>(text);
    case ValueKind::Text:
      return std::string(text);
    case ValueKind::Enumeration:
      for (const auto& [name, value] : type.enumerators) {
        if (name == text) return value;
      }
      throw FormatError(fmt::format("\"{}\" names no value", text));
    case ValueKind::Other:
      break;
  }
  throw FormatError("That type has no text form");
}

Bound::Bound(Module module, Declaration declaration) {
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.mutex);
  registry.declarations.emplace_back(module, std::make_unique<Declaration>(std::move(declaration)));
}

std::vector<RegisteredDeclaration> RegisteredDeclarations() {
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.mutex);
  std::vector<RegisteredDeclaration> all;
  for (const auto& [module, declaration] : registry.declarations) all.push_back({module, declaration.get()});
  // The sort is stable, so declarations of one module stay in the order they were filed.
  std::ranges::stable_sort(all, {}, &RegisteredDeclaration::module);
  return all;
}

}  // namespace com::Zembrix::InGameConsole
