#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The process's log. Safe from any thread.
class Log {
 public:
  /// `where` says what was running when an exception was caught, and is empty otherwise.
  using Callback = std::function<void(std::string_view message, std::string_view where, LogType type)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
  }
  static void Write(LogType type, std::string_view message, std::string_view where = {});
  /// Call from a `catch` block.
  static void CurrentException(std::string_view where);

  /// `callback` runs on the thread that logs, possibly on several at once. Returns the id that removes it.
  static int AddCallback(Callback callback);
  /// A call already under way on another thread may still finish after this returns.
  static void RemoveCallback(int id);

  /// Whether plain information, and warnings and errors that repeat an earlier one, are printed to standard error too.
  /// Callbacks get everything either way.
  static void SetVerbose(bool verbose);
};

/// The error barrier around every callback that the engine makes: an exception is logged and the frame goes on.
template <class Function>
void Guarded(std::string_view where, Function&& function) {
  try {
    function();
  } catch (...) {
    Log::CurrentException(where);
  }
}

}  // namespace engine
