#pragma once

#include "sdk/services/attribution/goal_points.h"

namespace com::zembrix::sdk {

/// Sends an attribution event the first time that the player's lifetime value exceeds each goal.
class ZembrixRoasGoalTracking {
 public:
  /// Start-up hook, before the first scene loads.
  static void Initialize();

 private:
  static void HandleLTV(const Value& total);

  static inline std::deque<GoalPoint<float>> _remainingGoals;
};

}  // namespace com::zembrix::sdk
