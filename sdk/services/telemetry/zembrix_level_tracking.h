#pragma once

#include "sdk/core/global_data.h"
#include "sdk/services/attribution/goal_points.h"
#include "sdk/services/telemetry/fps_tracker.h"

namespace com::zembrix::sdk {

/// Measures each level for analytics: the delay of the first touch, the duration and the frame rate, all without time
/// in the background. It also sends the attribution events of the level goals. Main thread only.
class ZembrixLevelTracking {
 public:
  using FPSTracker = sdk::FPSTracker;

  /// Start-up hook, after assemblies load.
  static void InitializeOnStart();

 private:
  using Seconds = std::chrono::duration<double>;

  static void Initialize();
  static void HandleUserLevel(GlobalData::GlobalDataObject& levelNumber);
  static void OnLevelBegin();
  static void OnFirstTouch();
  static void OnLevelEnd();
  static void StartBackgroundTimer();
  static void EndBackgroundTimer();
  static Seconds TimeInLevel();

  static inline std::deque<GoalPoint<int>> _remainingGoals;
  static inline engine::UtcTime _levelBegin;
  static inline Seconds _levelFirstTouchDuration{};
  static inline engine::UtcTime _backgroundTimerBegin;
  static inline Seconds _timeSpentInBackground{};
  static inline FPSTracker _fpsTracker;
};

}  // namespace com::zembrix::sdk
