/*
 * Spells out, as compile-time constants, the texts under which functions are registered and looked
 * up, in one group per area. It keeps no state: when both sides name the same constant, a changed
 * text stays in step, whereas a key typed out by hand would not. Key is a string_view and compares
 * by its characters, so two constants with equal text would be one key. The views refer to
 * literals, so they stay valid for the whole run.
 */
#pragma once

#include <string_view>

namespace com::zembrix::sdk {

/// The keys of the function registry. The facade's operations show the shape in which each is called.
struct SDKQuery {
  using Key = std::string_view;

  struct Mediation {
    // The prefix is repeated in full in each key below and nothing joins or checks the two, so a
    // new key must carry it itself. What follows it is the constant's name without the k:
    // kShowRewardedAd is "MediationQ_ShowRewardedAd".
    static constexpr Key PREFIX = "MediationQ_";
    static constexpr Key kShowInterstitialAd = "MediationQ_ShowInterstitialAd";
    static constexpr Key kShowGaplessInterstitialAd = "MediationQ_ShowGaplessInterstitialAd";
    static constexpr Key kShowRewardedAd = "MediationQ_ShowRewardedAd";
    static constexpr Key kShowBannerField = "MediationQ_ShowBannerField";
    static constexpr Key kHideBannerField = "MediationQ_HideBannerField";
    static constexpr Key kDisableBannerAds = "MediationQ_DisableBannerAds";
    static constexpr Key kEnableBannerAds = "MediationQ_EnableBannerAds";
    static constexpr Key kDisableInterstitialAds = "MediationQ_DisableInterstitialAds";
    static constexpr Key kEnableInterstitialAds = "MediationQ_EnableInterstitialAds";
    static constexpr Key kAreBannerAdsDisabled = "MediationQ_AreBannerAdsDisabled";
    static constexpr Key kAreInterstitialAdsDisabled = "MediationQ_AreInterstitialAdsDisabled";
    static constexpr Key kIsInterstitialAdReady = "MediationQ_IsInterstitialAdReady";
    static constexpr Key kIsRewardedAdReady = "MediationQ_IsRewardedAdReady";
    static constexpr Key kIsInterstitialAdInGap = "MediationQ_IsInterstitialAdInGap";
    static constexpr Key kSetInterstitialGapTimerDuration = "MediationQ_SetInterstitialGapTimerDuration";
    static constexpr Key kSetInterstitialAfterRewardedGapDuration =
        "MediationQ_SetInterstitialAfterRewardedGapDuration";
    static constexpr Key kGetInterstitialGapTimerDuration = "MediationQ_GetInterstitialGapTimerDuration";
    static constexpr Key kGetInterstitialAfterRewardedGapDuration =
        "MediationQ_GetInterstitialAfterRewardedGapDuration";
    static constexpr Key kGetBannerHeight = "MediationQ_GetBannerHeight";
  };

  struct Analytics {
    static constexpr Key PREFIX = "Analytics_";
    static constexpr Key kUpdateUserProperty = "Analytics_UpdateUserProperty";
  };

  struct Coroutines {
    static constexpr Key PREFIX = "Coroutines_";
    static constexpr Key kGetCoroutineRunner = "Coroutines_GetCoroutineRunner";
  };

  struct RemoteConfig {
    // The prefix is shorter than the group's name, as in RemoteDocument and IPLocation, so take it
    // from PREFIX and not from the struct.
    static constexpr Key PREFIX = "RC_";
    static constexpr Key kGetString = "RC_GetString";
    static constexpr Key kGetInt = "RC_GetInt";
    static constexpr Key kGetLong = "RC_GetLong";
    static constexpr Key kGetFloat = "RC_GetFloat";
    static constexpr Key kGetDouble = "RC_GetDouble";
    static constexpr Key kGetBool = "RC_GetBool";
    static constexpr Key kGetTestGroup = "RC_GetTestGroup";
  };

  struct RemoteDocument {
    static constexpr Key PREFIX = "RD_";
    static constexpr Key kGetDoc = "RD_GetDoc";
  };

  struct IPLocation {
    static constexpr Key PREFIX = "IPL_";
    static constexpr Key kGetIPLocation = "IPL_GetIPLocation";
  };
};

}  // namespace com::zembrix::sdk
