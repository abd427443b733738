/*
 * Holds the goals still ahead in a queue and sends a goal's token as an attribution event when the
 * lifetime value, which LifetimeValue updates, rises above it.
 */
#include "sdk/services/attribution/zembrix_roas_goal_tracking.h"

#include "sdk/core/user_data.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/stored_keys.h"

namespace com::zembrix::sdk {

void ZembrixRoasGoalTracking::Initialize() {
  _remainingGoals = ReadGoalsAbove<float>(SDKConfigKeys::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS,
                                          UserData::Load(StoredKey::kLifetimeValue, 0.));
  if (!_remainingGoals.empty()) UserData::AddAlteringCallback(StoredKey::kLifetimeValue, HandleLTV);
}

void ZembrixRoasGoalTracking::HandleLTV(const Value& total) {
  // Relies on the goals being in ascending order. With goals 1, 2 and 5, a total of 2.5 sends two
  // events, and a total of exactly 1 sends none.
  while (!_remainingGoals.empty() && total.ToDouble() > _remainingGoals.front().value) {
    const std::string token = _remainingGoals.front().token;
    // Removed before the event is sent, so that a change of the total during the sending cannot
    // send this goal again.
    _remainingGoals.pop_front();
    ZembrixSDK::SendAppTrackingEvent(token);
  }
}

}  // namespace com::zembrix::sdk
