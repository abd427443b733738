/*
 * Turns the Firebase remote-config events into the SDK's own ones and applies the remote settings
 * on the way. Initialize only adds the listeners; the work happens in RCInitializedCallback, which
 * writes the two interstitial gaps to the configuration table, reports the configuration id, and
 * then announces completion. It runs for each kRemoteConfigInitialized event, so its steps must
 * bear being repeated.
 */
#include "sdk/services/remote_config/zembrix_remote_config.h"

#include "sdk/core/sdk_config.h"
#include "sdk/core/user_data.h"
#include "sdk/core/utilities/native_utilities.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/stored_keys.h"

namespace com::zembrix::sdk {

using namespace ZembrixEvent;
using enum SDKConfigKeys;

namespace {

constexpr std::string_view kConfigInCacheKey = "TL_ConfigInCache";

void ReportConfig(const std::string& configId) {
  ZembrixSDK::UpdateUserProperty(StoredKey::kConfigApplied, configId);
  // Reads the cached id before the update below replaces it: with "A" stored and "B" applied, the
  // event carries both, and "B" is stored for next time.
  ZembrixSDK::SendAnalyticEvent("ConfigTag", {{"InCacheConfig", UserData::Load(kConfigInCacheKey, "LOCAL_CONFIG")},
                                              {"AppliedConfig", configId},
                                              {"TestGroupId", ZembrixSDK::RC_GetTestGroup()},
                                              {"CountryCode", ZembrixSDK::GetCountry()}});
  ZembrixSDK::UpdateUserProperty(kConfigInCacheKey, configId);
  ZembrixSDK::SendAppTrackingEvent(SDKConfig::GetConfigSafe(STR_ADJUST_REMOTE_CONFIG_ID).ToString(),
                                   {{"CT", configId}, {"AV", utilities::NativeUtilities::AppVersion()}});
}

}  // namespace

void ZembrixRemoteConfig::Initialize() {
  ZembrixSDK::AddListener(
      ThirdParties::Firebase::kRemoteConfigInitializationStarted,
      +[] { ZembrixSDK::SendSDKEvent(RemoteConfig::kFetchingStarted); });
  ZembrixSDK::AddListener(ThirdParties::Firebase::kRemoteConfigInitialized, RCInitializedCallback);
}

int ZembrixRemoteConfig::InterstitialGap() {
  return ZembrixSDK::RC_GetInt("InterstitialShowGap", SDKConfig::GetConfig<int>(INT_INTERSTITIAL_SHOW_GAP));
}

int ZembrixRemoteConfig::InterstitialGapAfterRewarded() {
  const int gap = SDKConfig::GetConfig<int>(INT_INTERSTITIAL_SHOW_GAP);
  return ZembrixSDK::RC_GetInt("AftRewIntShowGap",
                               SDKConfig::GetConfigSafe(INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, gap));
}

void ZembrixRemoteConfig::RCInitializedCallback(bool hasNewValues) {
  // Set first because InterstitialGapAfterRewarded falls back on this entry: with a remote gap of
  // 30 and no after-rewarded value anywhere, both gaps become 30.
  SDKConfig::SetConfig(INT_INTERSTITIAL_SHOW_GAP, InterstitialGap());
  SDKConfig::SetConfig(INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, InterstitialGapAfterRewarded());
  ReportConfig(ZembrixSDK::RC_GetString("ConfigID", "Failed"));
  ZembrixSDK::SendSDKEvent(RemoteConfig::kFetchingCompleted, hasNewValues);
  ZembrixSDK::SendSDKEvent(RemoteConfig::kFetchingCompleted);
}

}  // namespace com::zembrix::sdk
