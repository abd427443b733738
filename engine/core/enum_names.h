// Names of enumerators, both ways, for any `enum class` whose values lie in [0, 128).
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace detail {

inline constexpr int kEnumRange = 128;

// The compiler spells a template argument as its enumerator, or as a cast when it has none.
template <auto Value>
constexpr const char* SpelledOut() {
  return __PRETTY_FUNCTION__;
}

constexpr std::string_view EnumeratorIn(std::string_view signature) {
  signature.remove_suffix(1);
  const std::string_view name = signature.substr(signature.find_last_of(":) ") + 1);
  return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

template <class Enum, int... Values>
constexpr auto NamesOf(std::integer_sequence<int, Values...>) {
  return std::array{EnumeratorIn(SpelledOut<static_cast<Enum>(Values)>())...};
}

template <class Enum>
inline constexpr auto kEnumNames = NamesOf<Enum>(std::make_integer_sequence<int, kEnumRange>());

}  // namespace detail

/// Empty for a value without an enumerator.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  const auto index = static_cast<size_t>(value);
  return index < detail::kEnumRange ? detail::kEnumNames<Enum>[index] : std::string_view();
}

/// Case matters.
template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
  for (int value = 0; value < detail::kEnumRange && !name.empty(); ++value) {
    if (detail::kEnumNames<Enum>[value] == name) return static_cast<Enum>(value);
  }
  return std::nullopt;
}

/// The number of enumerators before the first value that has none: all of them, for an enum that runs from 0 up
/// without a gap.
template <class Enum>
constexpr int EnumCount() {
  int count = 0;
  while (count < detail::kEnumRange && !detail::kEnumNames<Enum>[count].empty()) ++count;
  return count;
}

/// Whether the enumerators run from 0 up without a gap, so that `EnumCount` counts them all.
template <class Enum>
constexpr bool IsEnumWithoutGaps() {
  for (int value = EnumCount<Enum>(); value < detail::kEnumRange; ++value) {
    if (!detail::kEnumNames<Enum>[value].empty()) return false;
  }
  return true;
}

/// Every enumerator, in rising order.
template <class Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  for (int value = 0; value < detail::kEnumRange; ++value) {
    if (!detail::kEnumNames<Enum>[value].empty()) values.push_back(static_cast<Enum>(value));
  }
  return values;
}

}  // namespace engine
