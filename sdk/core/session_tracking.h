#pragma once

#include <chrono>
#include <string_view>

namespace com::zembrix::sdk {

/// Turns the engine's pause notifications into one background or foreground event for each real change.
class ZembrixBackgroundTracking {
 public:
  /// Start-up hook, before the first scene loads.
  static void Initialize();

 private:
  static void OnPauseTrue();
  static void OnPauseFalse();

  static inline bool _paused = false;  ///< The SDK's view of whether the application is in the background.
};

/// Counts this installation's sessions from 0: one for every launch, and one for every return from a long absence.
class ZembrixSessionTracking {
 public:
  static constexpr std::chrono::seconds BG_TIME_FOR_A_NEW_SESSION{120};
  /// An int in `UserData`.
  static constexpr std::string_view kSessionCountKey = "SDK_USER_SESSION_COUNT";
  /// An int in `UserSessionData`: the analytics events sent in this session.
  static constexpr std::string_view kEventCountKey = "USER_SESSION_EVENT_COUNT";

  /// Start-up hook, after assemblies load.
  static void RegisterSessionHandling();

 private:
  static void OnWentBG();
  static void OnCameFG();

  static inline std::chrono::system_clock::time_point _userLeftAppDT;  ///< The last time it went to the background.
};

}  // namespace com::zembrix::sdk
