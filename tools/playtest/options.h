#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/text.h"

namespace playtest {

/// What the command line asks for. Empty paths mean that the option was not given.
struct Options {
  std::string command;
  std::vector<std::string> operands;

  std::filesystem::path data;
  std::filesystem::path resources;
  uint64_t seed = 1;
  engine::IVec2 size{540, 960};

  std::filesystem::path shots;
  std::filesystem::path report;
  bool draw = false;
  bool idle = false;
  int laps = 1;
  int frames = 0;
  int seeds = 1;  ///< Of the monkey: that many from `seed` on, side by side.
};

struct UsageError : std::runtime_error {
  using runtime_error::runtime_error;
};

extern const char kUsage[];

/// The number that `text` gives for `argument`, such as "--laps", from `least` to `most`. Throws `UsageError` with a
/// line that names the argument and what it takes; so are NaN and infinities refused.
template <class Number>
Number ParseArgument(std::string_view argument, std::string_view text, Number least, Number most) {
  const std::optional<Number> number = engine::ParseNumber<Number>(text);
  if (number && *number >= least && *number <= most) return *number;
  constexpr std::string_view kKind = std::is_integral_v<Number> ? "a whole number" : "a number";
  throw UsageError(fmt::format("{} takes {} from {} to {}, not \"{}\"", argument, kKind, least, most, text));
}

/// Takes the arguments after the program's name. Throws `UsageError`.
Options ParseOptions(const std::vector<std::string>& arguments);

}  // namespace playtest
