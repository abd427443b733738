/*
 * Spreads a range of seeds over child processes, each running this same program with one seed and
 * writing to its own log. The parent starts children until the limit is reached, then waits for
 * one to end before it starts the next. The map from process to seed ties each exit status to its
 * log, from which the closing line is quoted.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>

#include "tools/playtest/commands.h"

// POSIX leaves it to the program to declare this.
extern char** environ;

namespace playtest {

namespace fs = std::filesystem;

namespace {

/// Leaves the rest of the machine to its other work.
constexpr size_t kMostAtOnce = 4;

/// One monkey in a process of its own, since the game's state is process-wide; what it prints goes to `log`.
pid_t Spawn(const Options& options, uint64_t seed, const fs::path& log) {
  // The child gets a single --seed and no --seeds, so it is not told to spread out in turn.
  std::vector<std::string> words = {"playtest", "monkey",
                                    "--frames", std::to_string(options.frames),
                                    "--seed",   std::to_string(seed),
                                    "--size",   fmt::format("{}x{}", options.size.x, options.size.y)};
  if (!options.resources.empty()) words.insert(words.end(), {"--resources", options.resources.string()});
  std::vector<char*> argv;
  // These pointers lead into `words`, which must stay unchanged until the child is started.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Comes after the log is opened as stdout. Both then share one file position, so neither
  // overwrites the other's lines.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  // Names the running program whatever the current folder. The error is returned, not left in
  // errno.
  const int error = posix_spawn(&child, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), "Could not start a monkey");
  return child;
}

/// The line that says how a run ended: its verdict, or the end state it printed.
std::string LastWords(const fs::path& log) {
  std::ifstream input(log);
  std::string verdict;
  for (std::string line; std::getline(input, line);) {
    if (line.starts_with("playtest:")) return line;
    // Keeps the first plain line, skipping those that begin with a bracket, but a later
    // "playtest:" line still overrides it.
    if (!line.starts_with('[') && !line.empty() && verdict.empty()) verdict = line;
  }
  return verdict;
}

}  // namespace

bool RunMonkeySeeds(const Options& options) {
  const fs::path folder = fs::temp_directory_path() / fmt::format("glimwash-monkeys-{}", getpid());
  fs::create_directories(folder);
  std::map<pid_t, uint64_t> running;
  int failures = 0;
  const auto reap = [&] {
    int status = 0;
    // Takes whichever child ends first, so results appear in order of finishing, not of seeds.
    const pid_t child = waitpid(-1, &status, 0);
    const uint64_t seed = running.at(child);
    running.erase(child);
    // A child ended by a signal has no exit status and counts as failed.
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    failures += passed ? 0 : 1;
    const fs::path log = folder / fmt::format("{}.log", seed);
    fmt::print("seed {}: {} {}\n", seed, passed ? "passed" : "FAILED", LastWords(log));
    if (passed) fs::remove(log);
  };
  for (uint64_t seed = options.seed; seed < options.seed + options.seeds; ++seed) {
    if (running.size() == kMostAtOnce) reap();
    running[Spawn(options, seed, folder / fmt::format("{}.log", seed))] = seed;
  }
  while (!running.empty()) reap();
  fmt::print("{} of {} seeds passed, {} frames each{}\n", options.seeds - failures, options.seeds, options.frames,
             failures > 0 ? fmt::format("; the failures' logs are in {}", folder.string()) : "");
  // Removes only an empty folder, which it is once every log of a passed run is gone.
  if (failures == 0) fs::remove(folder);
  return failures == 0;
}

}  // namespace playtest
