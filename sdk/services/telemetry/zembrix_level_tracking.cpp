/*
 * Reports how each level goes and sends an attribution event when the level number reaches a goal.
 * The begin event resets the clock, the background total and the frame-rate tracker; the touch and
 * end events take their times from TimeInLevel. Each stay in the background is added to the total
 * as it ends, and the total is then subtracted. Goals are loaded at the first level and taken from
 * the front of _remainingGoals as they are reached.
 */
#include "sdk/services/telemetry/zembrix_level_tracking.h"

#include <cmath>

#include "sdk/core/utilities/touch_tracking_utility.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/analytics/in_game_analytics_provider.h"

namespace com::zembrix::sdk {

using namespace ZembrixEvent;
using engine::Time;
using utilities::instanced::TouchTrackingUtility;

namespace {

void Report(std::string_view event, Dictionary parameters = {}) {
  ZembrixSDK::SendAnalyticEvent(event, std::move(parameters), InGameAnalyticsProvider::WithGameProgress());
}

}  // namespace

void ZembrixLevelTracking::InitializeOnStart() {
  // Second: the provider of the game's progress comes first, and publishes the level's number.
  ZembrixSDK::AddListener(LevelTracking::kBeginTracking, Initialize, {.order = 1});
  ZembrixSDK::AddListener(LevelTracking::kBeginTracking, OnLevelBegin);
  ZembrixSDK::AddListener(LevelTracking::kEndTracking, OnLevelEnd);
  ZembrixSDK::AddListener(BackgroundHandling::kOnBackground, StartBackgroundTimer);
  ZembrixSDK::AddListener(BackgroundHandling::kOnForeground, EndBackgroundTimer);
}

void ZembrixLevelTracking::Initialize() {
  // Needed once only: run at each level, it would load the goals and set the listener again.
  ZembrixSDK::RemoveListener(LevelTracking::kBeginTracking, Initialize);
  const GlobalData::Entry levelNumber = GlobalData::Get(InGameAnalyticsProvider::kLevelIndexKey);
  _remainingGoals = ReadGoalsAbove<int>(SDKConfigKeys::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS,
                                        levelNumber->GetData<Value>().Or(0));
  levelNumber->SetListener(HandleUserLevel);
}

void ZembrixLevelTracking::HandleUserLevel(GlobalData::GlobalDataObject& levelNumber) {
  if (_remainingGoals.empty() || levelNumber.GetData<int>() < _remainingGoals.front().value) return;
  // Copied, because pop_front destroys the entry it comes from.
  const std::string token = _remainingGoals.front().token;
  _remainingGoals.pop_front();
  ZembrixSDK::SendAppTrackingEvent(token);
}

void ZembrixLevelTracking::OnLevelBegin() {
  _fpsTracker.StartFPSTracking();
  Report("SDK_LevelStart");
  _levelBegin = Time::UtcNow();
  _levelFirstTouchDuration = _timeSpentInBackground = {};
  TouchTrackingUtility::TouchDownTracked.Remove(OnFirstTouch);  // still there after a level without a touch
  TouchTrackingUtility::TouchDownTracked.Add(OnFirstTouch);
}

void ZembrixLevelTracking::OnFirstTouch() {
  TouchTrackingUtility::TouchDownTracked.Remove(OnFirstTouch);
  _levelFirstTouchDuration = TimeInLevel();
  Report("SDK_LevelFirstTouch");
  ZembrixSDK::SendSDKEvent(LevelTracking::kFirstTouch);
}

void ZembrixLevelTracking::OnLevelEnd() {
  _fpsTracker.FinishFPSTracking();
  const Seconds duration = TimeInLevel();
  const auto whole = [](Seconds time) { return std::rint(time.count()); };
  // Each figure is rounded by itself: 62.4 seconds with a first touch at 1.6 gives 62, 2 and 61,
  // so the last two need not add up to the first. Without a touch the delay is 0 and the last
  // figure equals the first.
  Report("SDK_LevelComplete", {{"m_LevelDurationInSeconds", whole(duration)},
                               {"m_LevelFirstTouchDelayInSeconds", whole(_levelFirstTouchDuration)},
                               {"m_LevelDurationFromFirstTouch", whole(duration - _levelFirstTouchDuration)}});
  Report("SDK_Health_FPS", _fpsTracker.ToParameters());
}

void ZembrixLevelTracking::StartBackgroundTimer() {
  _backgroundTimerBegin = Time::UtcNow();
  // Between levels these are the last level's figures, since the tracker keeps its samples.
  Report("SDK_Health_FPS_BG", _fpsTracker.ToParameters());
}

void ZembrixLevelTracking::EndBackgroundTimer() { _timeSpentInBackground += Time::UtcNow() - _backgroundTimerBegin; }

ZembrixLevelTracking::Seconds ZembrixLevelTracking::TimeInLevel() {
  // A level begun 90 seconds ago with 20 of them in the background gives 70.
  return Time::UtcNow() - _levelBegin - _timeSpentInBackground;
}

}  // namespace com::zembrix::sdk
