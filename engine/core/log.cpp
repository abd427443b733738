/*
 * Sends each message to standard error, subject to the verbose flag and a filter for repeats, and
 * then to the registered callbacks. One shared state holds it all. The callback map is never
 * changed in place: adding or removing swaps in a new copy, so a writer can walk its own snapshot
 * without the lock.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "engine/core/enum_names.h"

namespace engine {
namespace {

using Callbacks = std::map<int, Log::Callback>;

struct State {
  std::mutex mutex;
  std::shared_ptr<const Callbacks> callbacks = std::make_shared<Callbacks>();
  int nextId = 1;
  std::set<std::string> printed;
  std::atomic<bool> verbose = false;
};

// Never destroyed: worker threads may log while the process ends.
State& GetState() {
  static State& state = *new State;
  return state;
}

/// A complaint that comes with every event would bury the rest.
bool IsRepeat(LogType type, std::string_view message) {
  constexpr size_t kMostRemembered = 1000;
  if (type != LogType::Warning && type != LogType::Error) return false;
  State& state = GetState();
  const std::lock_guard lock(state.mutex);
  // Bounds the memory used; after 1000 different messages all are forgotten, and each may be
  // printed once more.
  if (state.printed.size() == kMostRemembered) state.printed.clear();
  return !state.printed.emplace(message).second;
}

void Print(LogType type, std::string_view message, std::string_view where) {
  std::string line = fmt::format("[{}] {}", EnumName(type), message);
  if (!where.empty()) line += fmt::format(" (in {})", where);
  std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

void Log::Write(LogType type, std::string_view message, std::string_view where) {
  State& state = GetState();
  // `verbose` is tested first, so what is printed because of it is not remembered as seen.
  if (state.verbose || (type != LogType::Log && !IsRepeat(type, message))) Print(type, message, where);

  thread_local bool isInCallback = false;  // what a callback logs must not come back to it
  if (isInCallback) return;
  std::unique_lock lock(state.mutex);
  // Holding the pointer keeps this map alive while callbacks run unlocked, so a callback may
  // itself add or remove callbacks without deadlock.
  const auto callbacks = state.callbacks;
  lock.unlock();
  isInCallback = true;
  // Guarded swallows what a callback throws, so the rest still run and the flag is always reset.
  for (const auto& entry : *callbacks) Guarded("a log callback", [&] { entry.second(message, where, type); });
  isInCallback = false;
}

void Log::CurrentException(std::string_view where) {
  try {
    // Rethrows the exception being handled to learn its type; with none in flight this would
    // terminate the process.
    throw;
  } catch (const std::exception& error) {
    Write(LogType::Exception, error.what(), where);
  } catch (...) {
    Write(LogType::Exception, "Unknown exception", where);
  }
}

int Log::AddCallback(Callback callback) {
  State& state = GetState();
  const std::lock_guard lock(state.mutex);
  auto callbacks = std::make_shared<Callbacks>(*state.callbacks);
  callbacks->emplace(state.nextId, std::move(callback));
  state.callbacks = std::move(callbacks);
  return state.nextId++;
}

void Log::RemoveCallback(int id) {
  State& state = GetState();
  const std::lock_guard lock(state.mutex);
  auto callbacks = std::make_shared<Callbacks>(*state.callbacks);
  callbacks->erase(id);
  state.callbacks = std::move(callbacks);
}

void Log::SetVerbose(bool verbose) { GetState().verbose = verbose; }

}  // namespace engine
