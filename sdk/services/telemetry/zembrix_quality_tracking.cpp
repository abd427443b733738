/*
 * Times the start of the application and two remote-config fetches. Each start-up stage leaves a
 * stamp in GlobalData, and two later moments, readiness and the first touch after it, send the
 * differences between those stamps as analytics. The fetches go through BeginFetch and
 * CompleteFetch, which share keys built from the fetch's name. All five stage stamps must be set
 * before DurationsUntil runs, since it reads each of them.
 */
#include "sdk/services/telemetry/zembrix_quality_tracking.h"

#include "engine/core/time.h"
#include "sdk/core/global_data.h"
#include "sdk/core/utilities/touch_tracking_utility.h"
#include "sdk/core/zembrix_sdk.h"

namespace com::zembrix::sdk {

using namespace ZembrixEvent;
using engine::Time;
using engine::UtcTime;
using utilities::instanced::TouchTrackingUtility;

namespace {

constexpr std::string_view kAppOpen = "ZembrixQT_SubsystemRegistrationDateTime";
constexpr std::string_view kAssemblyLoad = "ZembrixQT_AssemblyLoadDateTime";
constexpr std::string_view kBeforeSplash = "ZembrixQT_BeforeSplashScreenLoadDateTime";
constexpr std::string_view kBeforeScene = "ZembrixQT_BeforeSceneLoadDateTime";
constexpr std::string_view kAfterScene = "ZembrixQT_AfterSceneLoadDateTime";
constexpr std::string_view kFirstTouch = "ZembrixQT_UserFirstTouchTime";

// The two fetches, as they are named in keys and events.
constexpr std::string_view kFetchA = "RC";
constexpr std::string_view kFetchB = "GA_RC";

void Stamp(std::string_view key) { GlobalData::Set(key, Time::UtcNow()); }
UtcTime StampOf(std::string_view key) { return GlobalData::Get(key)->GetData<UtcTime>(); }
double SecondsBetween(UtcTime from, UtcTime to) { return std::chrono::duration<double>(to - from).count(); }

// "RC" with "Duration" gives "ZembrixQT_RC_FetchingDuration", so the two fetches do not share a
// stamp.
std::string FetchKey(std::string_view fetch, std::string_view what) {
  return fmt::format("ZembrixQT_{}_Fetching{}", fetch, what);
}

void BeginFetch(std::string_view fetch) { Stamp(FetchKey(fetch, "StartDateTime")); }

void CompleteFetch(std::string_view fetch, bool successful) {
  const std::string start = FetchKey(fetch, "StartDateTime");
  if (!GlobalData::Contains(start)) return;  // the client never got as far as a fetch
  const std::string end = FetchKey(fetch, "CompletedDateTime");
  Stamp(end);
  // The start stamp stays, so a second completion measures from the same start. If completion is
  // announced at 12 seconds without success and at 20 with it, the first call stores 12 and sends
  // nothing, and the second stores 20 and sends the event.
  const double seconds = SecondsBetween(StampOf(start), StampOf(end));
  GlobalData::Set(FetchKey(fetch, "Duration"), seconds);
  // The duration above is kept either way. For "RC", `successful` means that new values were
  // activated, so a fetch that brought none sends no event.
  if (successful) ZembrixSDK::SendAnalyticEvent(fmt::format("{}_ResponseTime", fetch), {{"rsp_time", seconds}});
}

/// The stages of start-up, and the time from those to `moment`, which is now.
Dictionary DurationsUntil(const std::string& moment) {
  const auto between = [](auto from, auto to) { return SecondsBetween(StampOf(from), StampOf(to)); };
  // Taken once, so that both durations below end at the same instant: with the application opened
  // at 0, the scene loaded at 3 and now 5, they are 2 and 5 seconds.
  const UtcTime now = Time::UtcNow();
  return {{"m_duration_AssemblyLoad", between(kAppOpen, kAssemblyLoad)},
          {"m_duration_AssemblyToSplash", between(kAssemblyLoad, kBeforeSplash)},
          {"m_duration_SplashToSceneLoadStart", between(kBeforeSplash, kBeforeScene)},
          {"m_duration_FirstSceneLoad", between(kBeforeScene, kAfterScene)},
          {"m_duration_SceneLoadTo" + moment, SecondsBetween(StampOf(kAfterScene), now)},
          {"m_duration_AppOpenTo" + moment, SecondsBetween(StampOf(kAppOpen), now)}};
}

}  // namespace

void ZembrixQualityTracking::OnSubSystemRegistration() { Stamp(kAppOpen); }

void ZembrixQualityTracking::OnAfterAssembliesLoaded() {
  Stamp(kAssemblyLoad);
  ZembrixSDK::AddListener(ThirdParties::GameAnalytics::kInitializeCalled, OnGAInitCalled, {.order = 0});
  ZembrixSDK::AddListener(ThirdParties::GameAnalytics::kRemoteConfigInitialized, OnGARCInitialized);
  ZembrixSDK::AddListener(RemoteConfig::kFetchingStarted, OnFetchingStarted, {.order = 0});
  ZembrixSDK::AddListener(RemoteConfig::kFetchingCompleted, OnFetchingCompleted);
  ZembrixSDK::AddListener(QualityTracking::kAppReadyToInteract, OnReadyToInteract, {.order = 0});
}

void ZembrixQualityTracking::OnBeforeSplashScreen() { Stamp(kBeforeSplash); }
void ZembrixQualityTracking::OnBeforeSceneLoad() { Stamp(kBeforeScene); }
void ZembrixQualityTracking::OnAfterSceneLoad() { Stamp(kAfterScene); }

void ZembrixQualityTracking::OnGAInitCalled() { BeginFetch(kFetchB); }
void ZembrixQualityTracking::OnGARCInitialized(bool successful) { CompleteFetch(kFetchB, successful); }
void ZembrixQualityTracking::OnFetchingStarted() { BeginFetch(kFetchA); }
void ZembrixQualityTracking::OnFetchingCompleted(bool successful) { CompleteFetch(kFetchA, successful); }

void ZembrixQualityTracking::OnReadyToInteract() {
  ZembrixSDK::RemoveListener(QualityTracking::kAppReadyToInteract, OnReadyToInteract);  // an application starts once
  // Added only here, so a touch before the application is ready does not count as the first.
  TouchTrackingUtility::TouchDownTracked.Add(OnFirstTouch);
  ZembrixSDK::SendAnalyticEvent("AppIsReadyToInteract", DurationsUntil("Interactable"));
}

void ZembrixQualityTracking::OnFirstTouch() {
  // Removed at once, or each later touch would send the event again.
  TouchTrackingUtility::TouchDownTracked.Remove(OnFirstTouch);
  Stamp(kFirstTouch);
  ZembrixSDK::SendAnalyticEvent("FirstUserInteraction", DurationsUntil("Touch"));
}

}  // namespace com::zembrix::sdk
