#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"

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

/// Takes the arguments after the program's name. Throws `UsageError`.
Options ParseOptions(const std::vector<std::string>& arguments);

}  // namespace playtest
