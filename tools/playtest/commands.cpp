/*
 * Runs the command that the arguments name and turns its outcome into an exit code. A log callback
 * counts faults meanwhile, so a command that reports success still fails if the game logged one.
 */
#include "tools/playtest/commands.h"

#include <atomic>

#include "engine/core/log.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kUsageExitCode = 2;

std::atomic<int> loggedFaults = 0;

// Other errors are not counted, so a screen may log an ordinary one on purpose.
void CountFault(std::string_view message, std::string_view, LogType type) {
  if (type == LogType::Exception || (type == LogType::Error && message.starts_with("OpenGL error"))) ++loggedFaults;
}

// Any command not compared here goes to `ShowScreen`. For the monkey, one seed runs in this
// process.
bool Dispatch(const Options& options) {
  if (options.command == "levels") return PlayLevels(options);
  if (options.command == "script") return RunScript(options);
  if (options.command == "monkey") return options.seeds > 1 ? RunMonkeySeeds(options) : RunMonkey(options);
  return ShowScreen(options);
}

}  // namespace

int Main(const std::vector<std::string>& arguments) {
  Log::AddCallback(CountFault);
  try {
    const bool succeeded = Dispatch(ParseOptions(arguments));
    if (loggedFaults > 0) fmt::print(stderr, "playtest: exceptions or OpenGL errors logged: {}\n", loggedFaults.load());
    // Bad usage gives 2, which tells a mistyped call from a failed run, 1.
    return succeeded && loggedFaults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const UsageError& error) {
    fmt::print(stderr, "playtest: {}\n\n{}", error.what(), kUsage);
    return kUsageExitCode;
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace playtest
