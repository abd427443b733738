#pragma once

#include "tools/playtest/options.h"

namespace playtest {

/// The whole program, given the arguments after its name. Returns the exit code. Once per process, like any launch.
int Main(const std::vector<std::string>& arguments);

// Each returns whether all went well, or throws what kept it from going on.

bool PlayLevels(const Options& options);
bool RunScript(const Options& options);
bool RunMonkey(const Options& options);
/// Each seed's monkey in a process of its own.
bool RunMonkeySeeds(const Options& options);
bool ShowScreen(const Options& options);

}  // namespace playtest
