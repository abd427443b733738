/*
 * Decides when an interstitial may be shown and keeps the next one loading. A request stores its
 * source and evaluates one of two pipelines: the regular one needs a finished gap timer and a
 * ready ad, the gapless one just the ad, and both end in PlayInterstitial. When the ad closes, the
 * next load is requested and the hidden event restarts the gap timer through a listener.
 * SetUpInterstitials has to run before the first request, since it gives the pipelines their
 * conditions and callbacks.
 */
#include "sdk/services/ads/zembrix_iron_source.h"

#include "sdk/core/sdk_config.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/ads/ad_reports.h"
#include "sdk/services/remote_config/zembrix_remote_config.h"

namespace com::zembrix::sdk {

using namespace ZembrixEvent;
using namespace ZembrixEvent::Advertisement::Interstitial;

namespace {

constexpr AdReports kReports(ZembrixAdType::INTERSTITIAL, "AD_INT_");

}  // namespace

void ZembrixIronSource::ListenToInterstitials() {
  auto& events = Client().Interstitial;
  events.Opened.Add(this, &ZembrixIronSource::OnInterstitialDisplayedEvent);
  events.Clicked.Add(this, &ZembrixIronSource::OnInterstitialClickedEvent);
  events.Closed.Add(this, &ZembrixIronSource::OnInterstitialHiddenEvent);
  events.ShowSucceeded.Add(this, &ZembrixIronSource::OnInterstitialAdRevenuePaidEvent);
  events.LoadFailed.Add(this, &ZembrixIronSource::OnInterstitialLoadFailedEvent);
  events.Loaded.Add(this, &ZembrixIronSource::OnInterstitialLoadedEvent);
  events.ShowFailed.Add(this, &ZembrixIronSource::OnInterstitialAdFailedToDisplayEvent);
}

void ZembrixIronSource::SetUpInterstitials() {
  // Fires each time a gap runs out, whether or not an ad is ready by then.
  _interstitialShowGapTimer.SetOnComplete([] { ZembrixSDK::SendSDKEvent(InternalAnalytics::kOnAdIntMOpp); });
  // The first gap counts from set-up, so a regular interstitial is held back at the start of a
  // session too.
  ResetGapTimerOnCallback(_intShowGap);

  _interstitialPipeline.SetRunRepeatedly()
      .AddSuccessCondition([this] { return _interstitialShowGapTimer.IsDone(); })
      .AddSuccessCondition(IsInterstitialReady)
      .AddSuccessCallback([this] { PlayInterstitial(); })
      .AddFailCallback([] {
        // With an ad ready, it was the gap that refused the request. A refusal for want of an ad
        // sends nothing here.
        if (IsInterstitialReady()) ZembrixSDK::SendSDKEvent(InternalAnalytics::kOnAdIntGOpp);
      });
  _noTouchInterstitialPipeline.SetRunRepeatedly().AddSuccessCondition(IsInterstitialReady);
  _noTouchInterstitialPipeline.AddSuccessCallback([this] { PlayInterstitial(); });

  // The listener reads _intShowGap when the ad closes, so a gap changed in the meantime is used
  // for the next wait.
  ZembrixSDK::AddListener(kOnAdHiddenEvent, this, [this](const Value&) { ResetGapTimerOnCallback(_intShowGap); });
  // If this is off, closing a rewarded video leaves the gap timer as it is.
  if (SDKConfig::GetConfigSafe(SDKConfigKeys::BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED, true)) {
    ZembrixSDK::AddListener(Advertisement::Rewarded::kOnAdHiddenEvent, this,
                            [this](const Value&) { ResetGapTimerOnCallback(_intShowGapAfterRewarded); });
  }
}

void ZembrixIronSource::EnableInterstitial() {
  // Before the client is ready only the flag changes, and OnSdkInitialized requests the first
  // load.
  if (!std::exchange(_isInterstitialEnabled, true) && _ready) _ready->LoadInterstitial();
}

// An ad that is already loaded stays in the client. New loads stop in LoadInterstitial and new
// requests in RequestInterstitial.
void ZembrixIronSource::DisableInterstitial() { _isInterstitialEnabled = false; }

void ZembrixIronSource::LoadInterstitial() {
  if (_isInterstitialEnabled) kReports.RequestLoad(kOnAdLoadRequested, [] { Client().LoadInterstitial(); });
}

void ZembrixIronSource::RequestInterstitial(const std::string& source, Pipeline& pipeline) {
  // Stored before the pipeline runs, because PlayInterstitial reads the source from this field.
  _interstitialImpressionSource = source;
  // The readiness query still reports a loaded ad, so the caller may be waiting for this one to close.
  if (!_isInterstitialEnabled) return ZembrixSDK::SendSDKEvent(kOnAdHiddenEvent, "");
  ZembrixSDK::SendSDKEvent(InternalAnalytics::kOnAdIntOpp);
  pipeline.Evaluate();
}

void ZembrixIronSource::PlayInterstitial() {
  // The client can be ready although no load was reported to this component, in which case a fresh
  // record stands in.
  ZembrixAdInfo record =
      _lastLoadedIntAdInfo ? kReports.Record(*_lastLoadedIntAdInfo) : ZembrixAdInfo::New(ZembrixAdType::INTERSTITIAL);
  record.ImpressionSource = _interstitialImpressionSource;
  ZembrixSDK::SendSDKEvent(InternalAnalytics::kOnAdIntStart, record);
  // Both events go out before the client is told to show, so listeners can react while the game is
  // still in front.
  ZembrixSDK::SendSDKEvent(kOnJustBeforeAdStartEvent);
  Client().ShowInterstitial(_interstitialImpressionSource);
}

void ZembrixIronSource::SetInterstitialGapDuration(int seconds) {
  _intShowGap = seconds;
  // Changes the wait in progress only if the last ad closed was not a rewarded video. Otherwise
  // the new value counts from the next closed interstitial.
  if (!_isLastAdRewarded) _interstitialShowGapTimer.AlterDuration(static_cast<float>(seconds));
}

void ZembrixIronSource::SetInterstitialGapDurationAfterRewarded(int seconds) {
  _intShowGapAfterRewarded = seconds;
  // The mirror of SetInterstitialGapDuration: the current wait changes only after a rewarded
  // video.
  if (_isLastAdRewarded) _interstitialShowGapTimer.AlterDuration(static_cast<float>(seconds));
}

void ZembrixIronSource::ResetGapTimerOnCallback(int seconds) {
  _interstitialShowGapTimer.SetDuration(static_cast<float>(seconds)).Restart();
}

void ZembrixIronSource::OnRCFetchCompleted() {
  // Fetched values replace both those from the configuration and those set through the registry
  // before the fetch completed.
  _intShowGap = ZembrixRemoteConfig::InterstitialGap();
  _intShowGapAfterRewarded = ZembrixRemoteConfig::InterstitialGapAfterRewarded();
  _interstitialShowGapTimer.SetDuration(static_cast<float>(_intShowGap));
  // A gap that has already run out starts afresh, so regular interstitials wait once more. A gap
  // still running is not restarted.
  if (_interstitialShowGapTimer.IsDone()) _interstitialShowGapTimer.Restart();
}

void ZembrixIronSource::OnInterstitialLoadedEvent(const AdInfo& ad) {
  _lastLoadedIntAdInfo = ad;
  // The next failure starts again with the shortest wait: with gaps of 2, 4 and 8 seconds, two
  // failures, a load and another failure wait 2, 4 and 2.
  _interstitialRetry.OnLoaded();
  kReports.Send(kOnAdLoadedEvent, kReports.Record(ad), "LOADED");
}

void ZembrixIronSource::OnInterstitialLoadFailedEvent(const AdError& error) {
  _interstitialRetry.OnFailed();
  ZembrixSDK::SendSDKEvent(kOnAdLoadFailedEvent, kReports.Record(error));
  kReports.SendErrorEvent(error);
  kReports.CheckForNoFillError(error);
}

void ZembrixIronSource::OnInterstitialDisplayedEvent(const AdInfo& ad) {
  kReports.Send(kOnAdDisplayedEvent, kReports.Record(ad), "DISPLAYED");
}

void ZembrixIronSource::OnInterstitialAdFailedToDisplayEvent(const AdError& error, const AdInfo& ad) {
  // No hidden event follows a failed display, so the next load is requested here, and the gap
  // timer is not restarted.
  LoadInterstitial();
  ZembrixSDK::SendSDKEvent(kOnAdDisplayFailedEvent, kReports.Record(error, ad));
  kReports.SendErrorEvent(error, &ad);
  kReports.CheckForNoFillError(error);
}

void ZembrixIronSource::OnInterstitialClickedEvent(const AdInfo& ad) {
  kReports.Send(kOnAdClickedEvent, kReports.Record(ad), "CLICKED");
}

void ZembrixIronSource::OnInterstitialAdRevenuePaidEvent(const AdInfo& ad) {
  // An ad without a revenue value is left out rather than reported as zero.
  if (ad.revenue) kReports.Send(kOnAdRevenuePaidEvent, kReports.Record(ad), "REVENUE_PAID");
}

void ZembrixIronSource::OnInterstitialHiddenEvent(const AdInfo& ad) {
  LoadInterstitial();
  kReports.Send(kOnAdHiddenEvent, kReports.Record(ad), "HIDDEN");
  // From here on SetInterstitialGapDuration acts on the running timer again.
  _isLastAdRewarded = false;
}

}  // namespace com::zembrix::sdk
