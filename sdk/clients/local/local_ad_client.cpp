/*
 * Stands in for an ad service with placeholder ads, raising the events that AdClient declares. A
 * load fills one slot per format with a made-up AdInfo; a show takes the ad out of its slot and
 * hands it to the routine Play, which opens the presenter and counts down. The presenter's close
 * tap ends the show in OnCloseTapped. Both work on _show, which holds the current ad and keeps a
 * second one from starting.
 */
#include "sdk/clients/local/local_ad_client.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/alert.h"

namespace com::zembrix::sdk::clients {

using namespace engine;

namespace {

// In dollars: enough for the revenue tracking to have something to add up.
constexpr double kBannerRevenue = .0002;
constexpr double kInterstitialRevenue = .004;
constexpr double kVideoRevenue = .012;

constexpr int kCannotShow = 1;

AdPlacement RewardFor(const std::string& placement) { return {placement, "Reward", 1}; }

}  // namespace

void LocalAdClient::SetPresenter(HouseAdPresenter& presenter) {
  _presenter = &presenter;
  presenter.CloseTapped.Add(this, &LocalAdClient::OnCloseTapped);
  presenter.AdTapped.Add(this, &LocalAdClient::OnAdTapped);
  presenter.BannerTapped.Add(this, [this] {
    if (_banner) Banner.Clicked(*_banner);
  });
  // A banner may have been loaded and displayed before there was a presenter to draw it.
  RefreshBanner();
}

void LocalAdClient::Initialize(std::string_view appKey, const std::vector<std::string>& adUnits) {
  _hasAppKey = !appKey.empty();
  _adUnits = adUnits;
  Reply([this] { Initialized(); });
}

void LocalAdClient::LoadInterstitial() {
  Reply([this] { Fill(_interstitial, "interstitial", kInterstitialRevenue, Interstitial); });
}

void LocalAdClient::LoadRewarded() {
  Reply([this] { Fill(_video, "rewardedvideo", kVideoRevenue, Rewarded); });
}

void LocalAdClient::LoadBanner(BannerSize, BannerPosition) {
  _isBannerWanted = true;
  Reply([this] {
    // DestroyBanner may have been called while the reply was pending; without this test the banner
    // would come back.
    if (!_isBannerWanted || !Fill(_banner, "banner", kBannerRevenue, Banner)) return;
    RefreshBanner();
    // Listeners to Loaded run inside Fill and may destroy the banner, so it is tested again before
    // its impression counts.
    if (_banner) ReportImpression(*_banner, "banner");
  });
}

bool LocalAdClient::Fill(std::optional<AdInfo>& slot, std::string_view adUnit, double revenue,
                         const FormatEvents& events) {
  if (!IsWorking()) {
    events.LoadFailed({AdError::kNoAdsToShow, "No ads to show"});
    return false;
  }
  // The lifetime revenue is the sum of impressions reported up to loading plus this ad: with .0002
  // reported so far, an interstitial carries .0042.
  const AdInfo ad{.auctionId = fmt::format("house-{}", ++_auctionCount),
                  .adUnit = std::string(adUnit),
                  .adNetwork = "house",
                  .instanceName = "placeholder",
                  .instanceId = "0",
                  .precision = "nominal",
                  .revenue = revenue,
                  .lifetimeRevenue = _revenueOfRun + revenue};
  // The slot is filled before Loaded is raised, so a listener may show the ad at once; the event
  // refers to the local copy, which outlives the emptied slot.
  slot = ad;
  events.Loaded(ad);
  return true;
}

bool LocalAdClient::CanShow(const std::optional<AdInfo>& slot) const {
  return slot && !_show && _conduct != Conduct::Silent;
}

void LocalAdClient::ShowInterstitial(std::string_view placement) {
  // The exchange spends the loaded ad even if the show then fails, so another load is needed
  // before the next attempt.
  StartRoutine(*this, Play(HouseAd::Interstitial, std::exchange(_interstitial, {}), std::string(placement)));
}

void LocalAdClient::ShowRewarded(std::string_view placement) {
  StartRoutine(*this, Play(HouseAd::RewardedVideo, std::exchange(_video, {}), std::string(placement)));
}

// Arguments are taken by value because the routine goes on after the call that started it has
// returned.
Routine LocalAdClient::Play(HouseAd kind, std::optional<AdInfo> ad, std::string placement) {
  const float seconds = kind == HouseAd::Interstitial ? kInterstitialSeconds : kVideoSeconds;
  const bool canShow = ad && !_show && _presenter && IsWorking();
  // The show is claimed before the wait, so a second request during the latency finds _show set
  // and fails. A refusal is decided here too, but raised only after the wait.
  if (canShow) _show = {kind, *ad, placement, seconds};
  co_await wait::RealSeconds(_latencySeconds);
  if (!canShow) {
    EventsOf(kind).ShowFailed({kCannotShow, "The ad cannot be shown"}, ad.value_or(AdInfo()));
    co_return;
  }

  Time::SetHeld(_pausesGame);
  _presenter->Open(kind);
  _presenter->ShowCountdown(seconds, seconds);
  EventsOf(kind).Opened(*ad);
  if (kind == HouseAd::Interstitial) Interstitial.ShowSucceeded(*ad);
  ReportImpression(*ad, placement);

  // Closing clears _show, and a listener may start another show at once. Comparing the auction
  // ids, which are numbered per fill, keeps this routine from counting down its successor.
  const auto isStillUp = [&] { return _show && _show->ad.auctionId == ad->auctionId; };
  while (isStillUp() && _show->secondsLeft > 0) {
    co_await wait::NextFrame();
    // The show may have ended during the wait, so it is tested before _show is read again; in the
    // background the countdown stands still.
    if (!isStillUp() || _isInBackground) continue;
    // The first frame after a stay in the background is as long as the stay, which was not spent watching.
    _show->secondsLeft = std::max(0.f, _show->secondsLeft - std::min(Time::UnscaledDelta(), Time::kLongestFrame));
    _presenter->ShowCountdown(_show->secondsLeft, seconds);
  }
}

const AdClient::FullScreenEvents& LocalAdClient::EventsOf(HouseAd kind) const {
  // Two returns are needed, as the two event structs have no common type for a conditional
  // expression.
  if (kind == HouseAd::Interstitial) return Interstitial;
  return Rewarded;
}

void LocalAdClient::ReportImpression(const AdInfo& ad, const std::string& placement) {
  // Revenue is added per impression, so an ad that was loaded but not shown adds nothing.
  _revenueOfRun += ad.revenue.value_or(0);
  ImpressionReady({ad, placement, std::nullopt, ad.ToJson()});
}

void LocalAdClient::OnAdTapped() {
  if (Showing() == HouseAd::Interstitial) Interstitial.Clicked(_show->ad);
  if (Showing() == HouseAd::RewardedVideo) Rewarded.Clicked(RewardFor(_show->placement), _show->ad);
}

void LocalAdClient::OnCloseTapped() {
  if (!_show) return;
  // The countdown is clamped, so it ends at exactly 0 and can be compared for equality: with .01
  // left, a step of .016 gives 0, not -.006.
  const bool hasRunOut = _show->secondsLeft == 0;
  // An interstitial ignores the tap until its time is up, while a video may be closed early and
  // then earns no reward.
  if (_show->kind == HouseAd::Interstitial && !hasRunOut) return;

  // The show is cleared, its view closed and game time released before any event, so listeners
  // find no ad up and may ask for the next one.
  const Show show = *std::exchange(_show, {});
  _presenter->Close();
  Time::SetHeld(false);
  // The reward comes before Closed, so a listener to Closed already knows whether it was earned.
  if (show.kind == HouseAd::RewardedVideo && hasRunOut) Rewarded.Rewarded(RewardFor(show.placement), show.ad);
  EventsOf(show.kind).Closed(show.ad);
}

void LocalAdClient::DisplayBanner() {
  _isBannerDisplayed = true;
  RefreshBanner();
}

void LocalAdClient::HideBanner() {
  // The loaded banner is kept, so DisplayBanner can bring it back without another load, unlike
  // after DestroyBanner.
  _isBannerDisplayed = false;
  RefreshBanner();
}

void LocalAdClient::DestroyBanner() {
  _isBannerWanted = false;
  _banner.reset();
  RefreshBanner();
}

void LocalAdClient::RefreshBanner() {
  // Loading and displaying may come in either order; the banner appears once both have happened.
  if (_presenter) _presenter->SetBannerVisible(_banner && _isBannerDisplayed);
}

void LocalAdClient::ValidateIntegration() { Log::Info("House ads:\n{}", Describe()); }

void LocalAdClient::LaunchTestSuite() {
  if (_metaData["is_test_suite"] != "enable") return Log::Error("The ad client was not started for its test suite");
  ui::Alert::Show("House ads", Describe(), {{"OK", [] {}}});
}

// The key and the user id are reported only as present or not, so their values do not reach the
// log or the alert.
std::string LocalAdClient::Describe() const {
  const auto yesOrNo = [](bool value) { return value ? "yes" : "no"; };
  return fmt::format(
      "Application key: {}\nUser id: {}\nConsent: {}\nViews: {}\nAd units: {}\n"
      "Interstitial loaded: {}\nVideo loaded: {}\nBanner loaded: {}",
      yesOrNo(_hasAppKey), yesOrNo(!_userId.empty()), yesOrNo(_hasConsent), yesOrNo(_presenter), _adUnits.size(),
      yesOrNo(_interstitial.has_value()), yesOrNo(_video.has_value()), yesOrNo(_banner.has_value()));
}

}  // namespace com::zembrix::sdk::clients
