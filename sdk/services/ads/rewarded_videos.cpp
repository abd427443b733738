/*
 * Plays rewarded videos and answers each request with a placement and whether the reward was
 * earned. ShowRewarded evaluates a pipeline that either plays the video or refuses it; a played
 * one is answered when it closes or fails to display. The requested placement and the playing one
 * are kept apart, so that a request made during a video cannot change whom its result is for.
 * Closing or failing also requests the next load, and failed loads are repeated by the retry
 * timer.
 */
#include "sdk/services/ads/zembrix_iron_source.h"

#include "sdk/core/user_data.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/ads/ad_reports.h"

namespace com::zembrix::sdk {

using namespace ZembrixEvent;
using namespace ZembrixEvent::Advertisement::Rewarded;

namespace {

constexpr AdReports kReports(ZembrixAdType::REWARDED, "AD_REW_");
/// A client may have a video from an earlier run ready without reporting its load again.
constexpr std::string_view kLastLoadedKey = "IronSrcWorkAround_LastLoadedAdInfo";
// Seconds after set-up, and after each start of a video, in which further requests are refused.
constexpr float kGuardSeconds = 1;

void SendResult(const RewardedResult& result) {
  ZembrixSDK::SendSDKEvent(Advertisement::RewardHandling::kOnRewardedResulted, result);
}

// Used when a video is ready but no details of it were reported or stored, so that the start event
// still carries a record.
ZembrixAdInfo UnknownVideo() {
  ZembrixAdInfo record = ZembrixAdInfo::New(ZembrixAdType::REWARDED);
  record.Country = ZembrixSDK::GetCountry();
  record.Revenue = 0;
  record.AdNetwork = "NullAdInfo";
  return record;
}

}  // namespace

void ZembrixIronSource::RestoreLastLoadedRewarded() {
  // Details saved by an earlier run, which the next reported load replaces.
  _lastLoadedRewAdInfo = AdInfo::FromJson(UserData::Load(kLastLoadedKey, ""));
}

void ZembrixIronSource::ListenToRewarded() {
  auto& events = Client().Rewarded;
  events.Opened.Add(this, &ZembrixIronSource::OnRewardedAdDisplayedEvent);
  events.Clicked.Add(this, &ZembrixIronSource::OnRewardedAdClickedEvent);
  events.Closed.Add(this, &ZembrixIronSource::OnRewardedAdHiddenEvent);
  // One client event feeds two handlers: one reports the revenue, the other notes that the reward
  // was earned.
  events.Rewarded.Add(this, &ZembrixIronSource::OnRewardedAdRevenuePaidEvent);
  events.Rewarded.Add(this, &ZembrixIronSource::OnRewardedAdReceivedRewardEvent);
  events.LoadFailed.Add(this, &ZembrixIronSource::OnRewardedAdLoadFailedEvent);
  events.Loaded.Add(this, &ZembrixIronSource::OnRewardedAdLoadedEvent);
  // Loaded and Available are treated alike: either stores the details and resets the waits.
  events.Available.Add(this, &ZembrixIronSource::OnRewardedAdLoadedEvent);
  events.ShowFailed.Add(this, &ZembrixIronSource::OnRewardedAdFailedToDisplayEvent);
  events.Unavailable.Add(this, &ZembrixIronSource::OnRewardedVideoAdUnavailable);
}

void ZembrixIronSource::SetUpRewarded() {
  // Started at once, so a request in the first second after set-up is refused.
  _rewardedSpamPreventTimer.SetDuration(kGuardSeconds).Start();
  _rewardedPipeline.SetRunRepeatedly()
      .AddSuccessCondition([this] { return _rewardedSpamPreventTimer.IsDone(); })
      .AddSuccessCondition(IsRewardedReady)
      .AddSuccessCallback([this] { PlayRewarded(); })
      .AddFailCallback([this] { RefuseRewarded(); });
}

void ZembrixIronSource::LoadRewarded() {
  kReports.RequestLoad(kOnAdLoadRequested, [] { Client().LoadRewarded(); });
}

void ZembrixIronSource::ShowRewarded(const std::string& watchingFor) {
  // Overwritten by each request, even one that is then refused. PlayRewarded therefore copies it.
  _requestedPlacement = watchingFor;
  ZembrixSDK::SendSDKEvent(InternalAnalytics::kOnAdRewOPP);
  _rewardedPipeline.Evaluate();
}

void ZembrixIronSource::PlayRewarded() {
  _rewardedImpressionSource = _requestedPlacement;
  _isRewardedPlaying = true;
  // Clears what the previous video left, since closing a video does not reset this flag.
  _rewardedResult = false;
  ZembrixAdInfo record = _lastLoadedRewAdInfo ? kReports.Record(*_lastLoadedRewAdInfo) : UnknownVideo();
  record.ImpressionSource = _rewardedImpressionSource;
  ZembrixSDK::SendSDKEvent(InternalAnalytics::kOnAdRewStart, record);
  ZembrixSDK::SendSDKEvent(kOnJustBeforeAdStartEvent);
  Client().ShowRewarded(_rewardedImpressionSource);
  // A second tap shortly after the first finds this timer running and ends in RefuseRewarded.
  _rewardedSpamPreventTimer.Restart();
}

void ZembrixIronSource::RefuseRewarded() {
  // A double tap for the playing placement gets no answer of its own, as the result sent at the
  // end of the video serves both. If "coins" is playing, another "coins" stays silent, while
  // "lives" is answered with false at once.
  const bool isAnsweredLater = _isRewardedPlaying && _requestedPlacement == _rewardedImpressionSource;
  if (!isAnsweredLater) SendResult({_requestedPlacement, false});
}

void ZembrixIronSource::OnRewardedAdLoadedEvent(const AdInfo& ad) {
  _lastLoadedRewAdInfo = ad;
  _rewardedRetry.OnLoaded();
  // Saved for the next run, where RestoreLastLoadedRewarded reads it.
  UserData::Save(kLastLoadedKey, ad.ToJson());
  kReports.Send(kOnAdLoadedEvent, kReports.Record(ad), "LOADED");
}

void ZembrixIronSource::OnRewardedAdLoadFailedEvent(const AdError& error) {
  _rewardedRetry.OnFailed();
  ZembrixSDK::SendSDKEvent(kOnAdLoadFailedEvent, kReports.Record(error));
  kReports.SendErrorEvent(error);
  kReports.CheckForNoFillError(error);
}

// There is no error to report here, so this just schedules the next load. The retry has a single
// timer, so a further failure restarts the wait instead of adding a second load.
void ZembrixIronSource::OnRewardedVideoAdUnavailable() { _rewardedRetry.OnFailed(); }

void ZembrixIronSource::OnRewardedAdDisplayedEvent(const AdInfo& ad) {
  kReports.Send(kOnAdDisplayedEvent, kReports.Record(ad), "DISPLAYED");
}

void ZembrixIronSource::OnRewardedAdFailedToDisplayEvent(const AdError& error, const AdInfo& ad) {
  // Cleared before the result goes out, so a new request for the same placement is no longer taken
  // for a double tap.
  _isRewardedPlaying = false;
  LoadRewarded();
  ZembrixSDK::SendSDKEvent(kOnAdDisplayFailedEvent, kReports.Record(error, ad));
  // The caller gets an answer here because no hidden event follows a failed display. It is false
  // unless a reward was reported first.
  SendResult({_rewardedImpressionSource, std::exchange(_rewardedResult, false)});
  kReports.SendErrorEvent(error, &ad);
}

void ZembrixIronSource::OnRewardedAdClickedEvent(const AdPlacement& placement, const AdInfo& ad) {
  kReports.Send(kOnAdClickedEvent, kReports.Record(ad, placement), "CLICKED");
}

void ZembrixIronSource::OnRewardedAdRevenuePaidEvent(const AdPlacement& placement, const AdInfo& ad) {
  if (ad.revenue) kReports.Send(kOnAdRevenuePaidEvent, kReports.Record(ad, placement), "REVENUE_PAID");
}

void ZembrixIronSource::OnRewardedAdReceivedRewardEvent(const AdPlacement& placement, const AdInfo& ad) {
  // Only noted here; the caller learns of it when the video closes or fails.
  _rewardedResult = true;
  ZembrixSDK::SendSDKEvent(kOnAdReceivedRewardEvent, kReports.Record(ad, placement));
}

void ZembrixIronSource::OnRewardedAdHiddenEvent(const AdInfo& ad) {
  _isRewardedPlaying = false;
  LoadRewarded();
  // Copied before any event is sent, because a listener may start another video, which overwrites
  // both fields.
  const RewardedResult result{std::exchange(_rewardedImpressionSource, {}), _rewardedResult};
  ZembrixAdInfo record = kReports.Record(ad);
  // The placement comes from the request, not from the details the client passes on closing.
  record.ImpressionSource = result.placement;
  ZembrixSDK::SendSDKEvent(kOnAdHiddenEvent, record);
  SendResult(result);
  kReports.SendAnalytics("HIDDEN");
  // From here on SetInterstitialGapDurationAfterRewarded is the setter that acts on the running
  // gap timer.
  _isLastAdRewarded = true;
}

}  // namespace com::zembrix::sdk
