/*
 * Declares the component that joins the three ad formats, with state on two levels. Static members
 * hold what must work before the component exists or without it, such as the enabled flags and
 * banner heights, while the timers, pipelines and last loaded ads live in the instance. Calls come
 * in through the registry and events through the client's listeners. The formats meet in the gap
 * timer, which closing an interstitial restarts and closing a rewarded video may restart too.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "sdk/clients/ad_client.h"
#include "sdk/core/pipeline.h"
#include "sdk/core/timer.h"
#include "sdk/services/ads/load_retry.h"

namespace com::zembrix::sdk {

/// The wrapper of the ad client, reached through `ZembrixSDK`. It is made once tracking has been authorised; until its
/// client is ready, the registry holds placeholders that have no ads. Each format has a source file of its own. Main
/// thread only.
class ZembrixIronSource : public engine::Component {
 public:
  /// Start-up hooks: after assemblies load, and before the first scene loads.
  static void EarlyBinder();
  // Needs the screen to be available, since it records the height that banner scaling refers to.
  static void Init();

  static std::string IronSrcAppKey();

 private:
  using AdInfo = clients::AdInfo;
  using AdError = clients::AdError;
  using AdPlacement = clients::AdPlacement;

  // Looked up on each call rather than kept, so it can be used before the component is made.
  static clients::AdClient& Client();

  void OnCreate() override;
  void OnPause(bool isPaused) override;
  // Takes part in the visibility of the strip: it is hidden while the application lacks focus.
  void OnFocus(bool hasFocus) override;
  void OnConsent();
  void OnSdkInitialized();
  void BindReadyFunctions();
  void OnImpressionDataReadyEvent(const clients::AdImpression& impression);

  // Interstitials.

  static void EnableInterstitial();
  static void DisableInterstitial();
  // Reflects the client alone. It can be true while interstitials are disabled or the gap is
  // running.
  static bool IsInterstitialReady() { return Client().IsInterstitialReady(); }
  void ListenToInterstitials();
  void SetUpInterstitials();
  void LoadInterstitial();
  void ShowInterstitial(const std::string& source) { RequestInterstitial(source, _interstitialPipeline); }
  // Skips only the gap; interstitials must still be enabled and an ad ready.
  void ShowGaplessInterstitial(const std::string& source) { RequestInterstitial(source, _noTouchInterstitialPipeline); }
  // While interstitials are disabled, this answers with a hidden event instead of evaluating the
  // pipeline, so a caller waiting for the end can go on.
  void RequestInterstitial(const std::string& source, Pipeline& pipeline);
  void PlayInterstitial();
  void SetInterstitialGapDuration(int seconds);
  void SetInterstitialGapDurationAfterRewarded(int seconds);
  // Replaces the timer's duration and starts it from zero, unlike the two setters, which alter a
  // wait in progress.
  void ResetGapTimerOnCallback(int seconds);
  void OnRCFetchCompleted();
  void OnInterstitialLoadedEvent(const AdInfo& ad);
  void OnInterstitialLoadFailedEvent(const AdError& error);
  void OnInterstitialDisplayedEvent(const AdInfo& ad);
  void OnInterstitialAdFailedToDisplayEvent(const AdError& error, const AdInfo& ad);
  void OnInterstitialClickedEvent(const AdInfo& ad);
  void OnInterstitialAdRevenuePaidEvent(const AdInfo& ad);
  void OnInterstitialHiddenEvent(const AdInfo& ad);

  // Rewarded videos.

  static bool IsRewardedReady() { return Client().IsRewardedAvailable(); }
  void RestoreLastLoadedRewarded();
  void ListenToRewarded();
  void SetUpRewarded();
  void LoadRewarded();
  void ShowRewarded(const std::string& watchingFor);
  void PlayRewarded();
  // The failure path of the rewarded pipeline. It answers false unless the playing video will
  // answer the same placement.
  void RefuseRewarded();
  void OnRewardedAdLoadedEvent(const AdInfo& ad);
  void OnRewardedAdLoadFailedEvent(const AdError& error);
  void OnRewardedVideoAdUnavailable();
  void OnRewardedAdDisplayedEvent(const AdInfo& ad);
  void OnRewardedAdFailedToDisplayEvent(const AdError& error, const AdInfo& ad);
  void OnRewardedAdClickedEvent(const AdPlacement& placement, const AdInfo& ad);
  void OnRewardedAdRevenuePaidEvent(const AdPlacement& placement, const AdInfo& ad);
  void OnRewardedAdReceivedRewardEvent(const AdPlacement& placement, const AdInfo& ad);
  void OnRewardedAdHiddenEvent(const AdInfo& ad);

  // The banner.

  static void EnableBanner();
  static void DisableBanner();
  void ListenToBanner();
  void StartBanner();
  void LoadBanner();
  void ShowBanner();
  void HideBanner();
  void RefreshBackdrop();
  void OnBannerAdLoadedEvent(const AdInfo& ad);
  void OnBannerAdLoadFailedEvent(const AdError& error);
  void OnBannerAdClickedEvent(const AdInfo& ad);
  void OnBannerAdRevenuePaidEvent(const AdInfo& ad);

  // Doubles as the test of whether the client is initialised: the enable functions act at once if
  // it is set and otherwise leave the work to OnSdkInitialized.
  static inline engine::Ref<ZembrixIronSource> _ready;  // empty until the client is
  static inline double _earlyBindingTime = 0;
  // Static, like the banner's flag, so that the game can turn a format off before the component
  // exists.
  static inline bool _isInterstitialEnabled = true;
  static inline bool _isBannerEnabled = true;
  // In pixels, scaled to the current resolution; -1 until the strip is first visible.
  static inline float _bannerHeight = -1;
  // The same height before that scaling.
  static inline float _bannerNoScaledHeight = -1;
  // The screen height when Init ran, by which _bannerHeight is divided.
  static inline float _screenResolutionHeight = 0;

  // Empty until the first load of this run, as interstitial details are not stored between runs.
  std::optional<AdInfo> _lastLoadedIntAdInfo;
  // Set by each request, even while interstitials are disabled.
  std::string _interstitialImpressionSource;
  int _intShowGap = 0;  // seconds
  // Used after a rewarded video closes; equals _intShowGap if the configuration does not set it.
  int _intShowGapAfterRewarded = 0;
  bool _isLastAdRewarded = false;  // which of the two gaps is running
  Timer _interstitialShowGapTimer;
  Pipeline _interstitialPipeline;
  // Shares the play callback with the regular pipeline but has no gap condition.
  Pipeline _noTouchInterstitialPipeline;
  LoadRetry _interstitialRetry;

  // May hold details from an earlier run until a load is reported.
  std::optional<AdInfo> _lastLoadedRewAdInfo;
  // Of the latest request, refused or not.
  std::string _requestedPlacement;
  std::string _rewardedImpressionSource;  // of the latest request that was not refused
  // True from the start of a video until it closes or fails to display. RefuseRewarded uses it to
  // tell a double tap from a request that needs its own answer.
  bool _isRewardedPlaying = false;
  // Whether the current video has earned its reward; reset when the next one starts.
  bool _rewardedResult = false;
  Timer _rewardedSpamPreventTimer;
  Pipeline _rewardedPipeline;
  LoadRetry _rewardedRetry;

  // What was last asked for, not whether a banner has loaded.
  bool _bannerShown = false;
  bool _hasFocus = true;
  // Empty until the banner is first shown while enabled and in focus; then reused.
  engine::Ref<engine::Object> _backdrop;
  LoadRetry _bannerRetry;
};

}  // namespace com::zembrix::sdk
