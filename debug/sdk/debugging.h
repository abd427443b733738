// The SDK's own console commands: resolution, configuration, ad-mediation checks and switches, analytics, crash tests,
// overlays, user data and build information. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "debug/sdk/debug_windows.h"
#include "debug/sdk/screen_drawer.h"
#include "sdk/clients/analytics_clients.h"

namespace com::zembrix::sdk::Internal {

class Debugging {
 public:
  using ScreenDrawer = Internal::ScreenDrawer;

  static void IncrResolution();
  static void DecrResolution();
  static std::string Resolution();
  /// Pages of four keys; values marked secret are masked.
  static void ShowConfigValues();
  static std::string CopyUserId();
  static void ValidateIronSource();
  static void ShowMediationDebugger();
  static bool AreBannerAdsEnabled();
  static void SetBannerAdsEnabled(bool enabled);
  static bool AreInterstitialAdsEnabled();
  static void SetInterstitialAdsEnabled(bool enabled);
  static void ShowAnalyticEvents();
  /// What its "Close" button does.
  static void CloseAnalyticEvents();
  static AnalyticEventsWindow* EventsWindow() { return _eventsWindow.get(); }
  static void SetFirebaseLogLevel(clients::LogLevel logLevel);
  [[noreturn]] static void FakeCrash();
  static void TimeScale();
  static void ToggleFPSCounter();
  static void DeleteUserData();
  static void ShowGitHeads();
  static std::string AppVersion();

  /// Start-up hook, after assemblies load.
  static void HandleMediationDebug();

  /// The pages that "Show Config Values" shows, four keys each.
  static std::vector<std::string> ConfigPages();
  static bool IsAnalyticsOpen() { return _isAnalyticsOpen; }
  static bool IsTimeScaleShown() { return _timeScaleToggle; }
  static bool IsFpsShown() { return _fpsToggle; }
  /// What the frame-rate box shows; 0 while it is hidden.
  static float ShownFrameRate() { return _fpsToggle ? _fpsToggleOnUpdate->average : 0; }

 private:
  static void ShowConfigPage(std::vector<std::string> pages, int page);
  static void ScaleResolution(float factor);

  static inline bool _creativeDebuggerStatus = false;
  static inline bool _mediationDebugSession = false;
  static inline bool _isAnalyticsOpen = false;
  static inline bool _timeScaleToggle = false;
  static inline std::unique_ptr<ScreenDrawer> _timeScaleDrawer;
  static inline bool _fpsToggle = false;
  static inline std::unique_ptr<ScreenDrawer> _fpsDrawer;
  /// The per-frame sampler, on "Engine_OnUpdate" while the frame rate is shown; shared with the drawer's closure.
  static inline std::shared_ptr<FpsSampler> _fpsToggleOnUpdate;
  static inline std::unique_ptr<AnalyticEventsWindow> _eventsWindow;
  static inline std::unique_ptr<ScreenDrawer> _restartNotice;
};

}  // namespace com::zembrix::sdk::Internal
