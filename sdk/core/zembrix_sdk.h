#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/coroutine_runner.h"
#include "sdk/core/event_bus.h"
#include "sdk/core/function_binder.h"
#include "sdk/core/payloads.h"
#include "sdk/core/pipeline.h"
#include "sdk/core/sdk_log.h"
#include "sdk/core/sdk_query.h"
#include "sdk/core/zembrix_event.h"

namespace com::zembrix::sdk {

/// The way to every service of the SDK. It implements none: each operation calls what a service has published in the
/// registry, or sends an event that a service listens to. Unless it says otherwise, one that needs the registry throws
/// while its key is unbound. The bus's and the log's operations are inherited. Main thread only.
class ZembrixSDK : public EventBus, public SdkLog {
 public:
  using FunctionBinder = sdk::FunctionBinder;
  using Pipeline = sdk::Pipeline;
  using SDKQuery = sdk::SDKQuery;

  /// Start-up hook, after assemblies load.
  static void Init();

  // Ads.

  /// Until the ad service is ready, these act as an ad that was closed at once.
  static void ShowInterstitialAd(std::string_view impressionSource = {});
  static void ShowInterstitialAdGapless(std::string_view impressionSource = {});
  /// Answers with a `RewardedResult`, but not at all unless `IsRewardedAdReady`: ask that first.
  static void ShowRewardedAd(std::string_view watchingFor);
  static bool IsRewardedAdReady();
  static bool IsInterstitialAdReady();
  static bool IsInterstitialInGap();
  /// These two do nothing while unbound.
  static void ShowBanner();
  static void HideBanner();
  static void DisableBanner();
  static void EnableBanner();
  static void DisableInterstitial();
  static void EnableInterstitial();
  static bool AreBannerAdsDisabled();
  static bool AreInterstitialAdsDisabled();
  /// In seconds.
  static void SetInterstitialGapDuration(int duration);
  static void SetInterstitialGapDurationAfterRewarded(int duration);
  static int GetInterstitialGapDuration();
  static int GetInterstitialGapDurationAfterRewarded();
  static float GetBannerHeight(bool scaled);

  // Remote configuration: the default until it has been fetched, and for a key that it lacks.

  static std::string RC_GetString(std::string_view key, std::string_view defaultValue);
  static int RC_GetInt(std::string_view key, int defaultValue);
  static int64_t RC_GetLong(std::string_view key, int64_t defaultValue);
  static float RC_GetFloat(std::string_view key, float defaultValue);
  static double RC_GetDouble(std::string_view key, double defaultValue);
  static bool RC_GetBool(std::string_view key, bool defaultValue);
  static std::string RC_GetTestGroup();
  using DocumentCallback = std::function<void(const Dictionary&)>;
  static void GetRemoteDocument(bool forceServerFetching, DocumentCallback callback, std::vector<std::string> path);
  /// Splits a remote list, whose items are each in double quotes with commas between.
  static std::vector<std::string> CsvToStringArray(std::string_view commaSeparatedValues);

  // Analytics and attribution. `AnalyticsOption` has the options' keys.

  static void SendAnalyticEvent(std::string_view eventName, Dictionary data = {}, Dictionary options = {});
  static void SendAppTrackingEvent(std::string_view eventToken, Dictionary data = {}, Dictionary options = {});
  static void SendIAPTrackingEvent(std::string_view eventToken, std::string_view transactionId, double revenue,
                                   std::string_view currency, Dictionary data = {}, Dictionary options = {});
  static void UpdateUserProperty(std::string_view propertyName, Value value);
  static void TrackLevelStart();
  static void TrackLevelEnd();
  static void TrackAppBecameAvailableToInteract();
  static void ShowRateUs();

  // Consent, country and routines.

  /// Runs `callback` once: now if consent has been given, or else when it is, provided that `owner` still exists.
  static void DoConsentRequiringAction(engine::Action callback,
                                       const engine::Tracked& owner = engine::Tracked::Process());
  static void DoConsentRequiringAction(std::function<void(bool)> callback,
                                       const engine::Tracked& owner = engine::Tracked::Process());
  static std::string GetCountry();
  /// Called only in a run that looks the country up, not in one that starts with it stored.
  static void GetCountry(std::function<void(const std::string&)> onObtained,
                         const engine::Tracked& owner = engine::Tracked::Process());
  static ICoroutineRunner& CoroutineRunner();
};

}  // namespace com::zembrix::sdk
