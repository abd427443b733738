#pragma once

#include <fmt/core.h>

#include <string_view>

#include "sdk/core/value.h"

namespace com::zembrix::sdk {

#ifdef ZEMBRIX_DEBUGLOG
inline constexpr bool kDebugLog = true;
#else
inline constexpr bool kDebugLog = false;
#endif

/// The SDK's lines in the engine's log. Use it through `ZembrixSDK`.
class SdkLog {
 public:
  /// Tells a label from a format.
  struct Label {
    std::string_view text;
  };

  // Silent unless the build defines ZEMBRIX_DEBUGLOG.

  static void Log(std::string_view message) {
    if constexpr (kDebugLog) Inform(message);
  }
  static void Log(std::string_view label, std::string_view message) {
    if constexpr (kDebugLog) LogError(label, message);
  }
  template <class... Args>
  static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
    if constexpr (kDebugLog) Log(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogFormat(Label label, fmt::format_string<Args...> format, Args&&... args) {
    if constexpr (kDebugLog) Log(label.text, fmt::format(format, std::forward<Args>(args)...));
  }
  static void LogObjectAsJson(std::string_view label, const Value& objectToSerialize) {
    if constexpr (kDebugLog) InformAsJson(label, objectToSerialize);
  }

  // In every build. The labelled forms log as information, not as errors.

  static void LogError(std::string_view message);
  static void LogError(std::string_view label, std::string_view message);
  template <class... Args>
  static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
    LogError(fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogErrorFormat(Label label, fmt::format_string<Args...> format, Args&&... args) {
    LogError(label.text, fmt::format(format, std::forward<Args>(args)...));
  }

 private:
  static void Inform(std::string_view message);
  static void InformAsJson(std::string_view label, const Value& object);
};

}  // namespace com::zembrix::sdk
