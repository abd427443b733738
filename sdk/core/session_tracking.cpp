/*
 * Turns engine pause notifications into background and foreground events, and those into a stored
 * session count. The _paused flag drops repeats; OnWentBG then notes the time, and OnCameFG
 * compares the absence with the limit.
 */
#include "sdk/core/session_tracking.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "sdk/core/user_data.h"
#include "sdk/core/user_session_data.h"
#include "sdk/core/zembrix_sdk.h"

namespace com::zembrix::sdk {
namespace {

using ZembrixEvent::BackgroundHandling::kOnBackground;
using ZembrixEvent::BackgroundHandling::kOnForeground;

void CountSession() {
  constexpr std::string_view kKey = ZembrixSessionTracking::kSessionCountKey;
  // The default of -1 makes the very first launch store 0; at the largest int the sum stays put.
  UserData::Save(kKey, engine::SaturatedSum(UserData::LoadCount(kKey, -1), 1));
}

}  // namespace

void ZembrixBackgroundTracking::Initialize() {
  ZembrixSDK::AddListener(ZembrixEvent::Engine::kOnApplicationPauseTrue, &OnPauseTrue);
  ZembrixSDK::AddListener(ZembrixEvent::Engine::kOnApplicationPauseFalse, &OnPauseFalse);
}

void ZembrixBackgroundTracking::OnPauseTrue() {
  if (std::exchange(_paused, true)) return;
  ZembrixSDK::SendSDKEvent(kOnBackground);
  ZembrixSDK::SendAnalyticEvent("SDK_APP_WENT_BG");
}

void ZembrixBackgroundTracking::OnPauseFalse() {
  // A resume without a pause is dropped; passed on, it would make OnCameFG measure from the epoch
  // and count a session.
  if (!std::exchange(_paused, false)) return;
  ZembrixSDK::SendSDKEvent(kOnForeground);
  ZembrixSDK::SendAnalyticEvent("SDK_APP_CAME_FG");
}

void ZembrixSessionTracking::RegisterSessionHandling() {
  CountSession();
  ZembrixSDK::AddListener(kOnBackground, &OnWentBG);
  ZembrixSDK::AddListener(kOnForeground, &OnCameFG);
}

void ZembrixSessionTracking::OnWentBG() { _userLeftAppDT = engine::Time::UtcNow(); }

void ZembrixSessionTracking::OnCameFG() {
  // Exactly 120 seconds away is still the same session.
  if (engine::Time::UtcNow() - _userLeftAppDT <= BG_TIME_FOR_A_NEW_SESSION) return;
  CountSession();
  UserSessionData::SetUserSessionValue(kEventCountKey, 0);
  ZembrixSDK::SendAnalyticEvent("SDK_NEW_SESSION_AFTER_BG");
}

}  // namespace com::zembrix::sdk
