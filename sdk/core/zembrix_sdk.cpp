/*
 * Forwards the SDK's public operations to services it does not know directly. Calls that need an
 * answer or an immediate effect go through the function registry, while reports and notices go out
 * as bus events. Where no service takes a show request, the code here sends the closing event or
 * failed result itself. Consent and country requests wait on bus events that may already have
 * occurred. Init must run for the bus to drop consumed events.
 */
#include "sdk/core/zembrix_sdk.h"

#include <locale>

namespace com::zembrix::sdk {
namespace {

using Mediation = SDKQuery::Mediation;
using Remote = SDKQuery::RemoteConfig;

// SafeRun tells whether the call was made. If it was, the service reports the ad's end; if not,
// the hidden event is sent here so the caller can go on. An empty source is passed as "NOT-SET".
void ShowInterstitial(std::string_view key, std::string_view source) {
  if (FunctionBinder::SafeRun(key, source.empty() ? "NOT-SET" : source)) return;
  EventBus::SendSDKEvent(ZembrixEvent::Advertisement::Interstitial::kOnAdHiddenEvent, "");
}

/// One wait for consent. It owns its own subscription, so it can end that and no other.
struct ConsentWait : engine::Tracked {
  // Checked when consent arrives, since the caller may be gone by then.
  engine::Lifeline caller;
  // Emptied as it is taken, so it cannot run twice.
  engine::Action callback;
};

}  // namespace

void ZembrixSDK::Init() {
  // Replaces just the numeric part of the global locale. A stream created later writes 1.5 as
  // "1.5" even where the user's locale would give "1,5"; dates and other categories stay as they
  // were.
  std::locale::global(std::locale(std::locale(), std::locale::classic(), std::locale::numeric));
  AddListener(ZembrixEvent::Engine::kOnLateUpdate, &RemoveConsumedEvents);
}

void ZembrixSDK::ShowInterstitialAd(std::string_view impressionSource) {
  ShowInterstitial(Mediation::kShowInterstitialAd, impressionSource);
}

void ZembrixSDK::ShowInterstitialAdGapless(std::string_view impressionSource) {
  ShowInterstitial(Mediation::kShowGaplessInterstitialAd, impressionSource);
}

void ZembrixSDK::ShowRewardedAd(std::string_view watchingFor) {
  // Returns for two different reasons: no ad is ready, so no result follows, or the show call was
  // made and the result is left to the service. Just the remaining case, ready but not run, sends
  // the false result below.
  if (!IsRewardedAdReady() || FunctionBinder::SafeRun(Mediation::kShowRewardedAd, watchingFor)) return;
  SendSDKEvent(ZembrixEvent::Advertisement::RewardHandling::kOnRewardedResulted,
               RewardedResult{std::string(watchingFor), false});
}

bool ZembrixSDK::IsRewardedAdReady() { return FunctionBinder::Get<bool>(Mediation::kIsRewardedAdReady); }
bool ZembrixSDK::IsInterstitialAdReady() { return FunctionBinder::Get<bool>(Mediation::kIsInterstitialAdReady); }
bool ZembrixSDK::IsInterstitialInGap() { return FunctionBinder::Get<bool>(Mediation::kIsInterstitialAdInGap); }
// SafeRun lets an unbound key pass quietly, whereas Run, used for disabling and enabling below,
// throws.
void ZembrixSDK::ShowBanner() { FunctionBinder::SafeRun(Mediation::kShowBannerField); }
void ZembrixSDK::HideBanner() { FunctionBinder::SafeRun(Mediation::kHideBannerField); }
void ZembrixSDK::DisableBanner() { FunctionBinder::Run(Mediation::kDisableBannerAds); }
void ZembrixSDK::EnableBanner() { FunctionBinder::Run(Mediation::kEnableBannerAds); }
void ZembrixSDK::DisableInterstitial() { FunctionBinder::Run(Mediation::kDisableInterstitialAds); }
void ZembrixSDK::EnableInterstitial() { FunctionBinder::Run(Mediation::kEnableInterstitialAds); }
bool ZembrixSDK::AreBannerAdsDisabled() { return FunctionBinder::Get<bool>(Mediation::kAreBannerAdsDisabled); }

bool ZembrixSDK::AreInterstitialAdsDisabled() {
  return FunctionBinder::Get<bool>(Mediation::kAreInterstitialAdsDisabled);
}

void ZembrixSDK::SetInterstitialGapDuration(int duration) {
  FunctionBinder::Run(Mediation::kSetInterstitialGapTimerDuration, duration);
}

void ZembrixSDK::SetInterstitialGapDurationAfterRewarded(int duration) {
  FunctionBinder::Run(Mediation::kSetInterstitialAfterRewardedGapDuration, duration);
}

int ZembrixSDK::GetInterstitialGapDuration() {
  return FunctionBinder::Get<int>(Mediation::kGetInterstitialGapTimerDuration);
}

int ZembrixSDK::GetInterstitialGapDurationAfterRewarded() {
  return FunctionBinder::Get<int>(Mediation::kGetInterstitialAfterRewardedGapDuration);
}

float ZembrixSDK::GetBannerHeight(bool scaled) {
  return FunctionBinder::Get<float>(Mediation::kGetBannerHeight, scaled);
}

// The default is handed to the bound function, which decides whether to use it. Nothing here falls
// back to it, so an unbound key throws despite the default. The other typed getters work the same
// way.
std::string ZembrixSDK::RC_GetString(std::string_view key, std::string_view defaultValue) {
  return FunctionBinder::Get<std::string>(Remote::kGetString, key, defaultValue);
}

int ZembrixSDK::RC_GetInt(std::string_view key, int defaultValue) {
  return FunctionBinder::Get<int>(Remote::kGetInt, key, defaultValue);
}

int64_t ZembrixSDK::RC_GetLong(std::string_view key, int64_t defaultValue) {
  return FunctionBinder::Get<int64_t>(Remote::kGetLong, key, defaultValue);
}

float ZembrixSDK::RC_GetFloat(std::string_view key, float defaultValue) {
  return FunctionBinder::Get<float>(Remote::kGetFloat, key, defaultValue);
}

double ZembrixSDK::RC_GetDouble(std::string_view key, double defaultValue) {
  return FunctionBinder::Get<double>(Remote::kGetDouble, key, defaultValue);
}

bool ZembrixSDK::RC_GetBool(std::string_view key, bool defaultValue) {
  return FunctionBinder::Get<bool>(Remote::kGetBool, key, defaultValue);
}

std::string ZembrixSDK::RC_GetTestGroup() { return FunctionBinder::Get<std::string>(Remote::kGetTestGroup); }

void ZembrixSDK::GetRemoteDocument(bool forceServerFetching, DocumentCallback callback, std::vector<std::string> path) {
  // The bound function takes path, callback and flag, in a different order from this method's
  // parameters.
  FunctionBinder::Run(SDKQuery::RemoteDocument::kGetDoc, std::move(path), std::move(callback), forceServerFetching);
}

// Strips the outer quotes, then cuts at each quote-comma-quote. The text "a","b,c" becomes a","b,c
// and yields a and b,c: a comma inside an item does not split it. Text without that separator
// comes back as one item.
std::vector<std::string> ZembrixSDK::CsvToStringArray(std::string_view commaSeparatedValues) {
  constexpr std::string_view kSeparator = "\",\"";
  std::string_view rest = commaSeparatedValues;
  while (rest.starts_with('"')) rest.remove_prefix(1);
  while (rest.ends_with('"')) rest.remove_suffix(1);
  std::vector<std::string> items;
  // Each turn skips the item and the three separator characters; in the example, the cut at
  // position 1 moves the view on by 4, to b,c.
  for (size_t end; (end = rest.find(kSeparator)) != rest.npos; rest.remove_prefix(end + kSeparator.size())) {
    items.emplace_back(rest.substr(0, end));
  }
  // The last item has no separator after it. This also makes empty input give one empty item, not
  // an empty list.
  items.emplace_back(rest);
  return items;
}

void ZembrixSDK::SendAnalyticEvent(std::string_view eventName, Dictionary data, Dictionary options) {
  // The name is copied into the request, so the caller's view need not outlive the call.
  SendSDKEvent(ZembrixEvent::InternalAnalytics::kEventOccured,
               AnalyticsRequest{std::string(eventName), std::move(data), std::move(options)});
}

void ZembrixSDK::SendAppTrackingEvent(std::string_view eventToken, Dictionary data, Dictionary options) {
  SendSDKEvent(ZembrixEvent::InternalAppTracking::kAppTrackerCustomEvent,
               AppTrackingRequest{std::string(eventToken), std::move(data), std::move(options)});
}

void ZembrixSDK::SendIAPTrackingEvent(std::string_view eventToken, std::string_view transactionId, double revenue,
                                      std::string_view currency, Dictionary data, Dictionary options) {
  // The request lists currency before revenue, the reverse of the parameters; keep to the struct's
  // order when adding a field.
  SendSDKEvent(ZembrixEvent::InternalAppTracking::kAppTrackerIAPEvent,
               IAPTrackingRequest{std::string(eventToken), std::string(transactionId), std::string(currency), revenue,
                                  std::move(data), std::move(options)});
}

void ZembrixSDK::UpdateUserProperty(std::string_view propertyName, Value value) {
  // Goes through the registry, so it throws while no service is bound, unlike the event-based
  // calls around it.
  FunctionBinder::Run(SDKQuery::Analytics::kUpdateUserProperty, propertyName, std::move(value));
}

void ZembrixSDK::TrackLevelStart() { SendSDKEvent(ZembrixEvent::LevelTracking::kBeginTracking); }
void ZembrixSDK::TrackLevelEnd() { SendSDKEvent(ZembrixEvent::LevelTracking::kEndTracking); }
void ZembrixSDK::ShowRateUs() { SendSDKEvent(ZembrixEvent::AppRating::kOnRateEvent); }

void ZembrixSDK::TrackAppBecameAvailableToInteract() {
  SendSDKEvent(ZembrixEvent::QualityTracking::kAppReadyToInteract);
}

void ZembrixSDK::DoConsentRequiringAction(engine::Action callback, const engine::Tracked& owner) {
  const auto wait = std::make_shared<ConsentWait>();
  wait->caller = owner.GetLifeline();
  wait->callback = std::move(callback);
  // The wait object, not the owner, is the subscriber, and the listener's shared pointer keeps it
  // alive. Subscribing as the owner would make the removal below also end that owner's other waits
  // for consent.
  DoIfOrWhenOccured(ZembrixEvent::Consent::kAccepted, wait.get(), [wait] {
    RemoveListeners(ZembrixEvent::Consent::kAccepted, wait.get());
    // Taking the action out first means that a repeated delivery, or one caused by the action
    // itself, finds nothing to run.
    const engine::Action action = std::exchange(wait->callback, nullptr);
    // The bus knows the wait object as subscriber, so whether the real owner still exists has to
    // be asked here.
    if (action && wait->caller.IsAlive()) action();
  });
}

void ZembrixSDK::DoConsentRequiringAction(std::function<void(bool)> callback, const engine::Tracked& owner) {
  // An empty callback is dropped here, because the wrapping lambda would look non-empty and throw
  // when run. The flag is always true: without consent there is no call.
  if (callback) DoConsentRequiringAction([callback = std::move(callback)] { callback(true); }, owner);
}

std::string ZembrixSDK::GetCountry() { return FunctionBinder::Get<std::string>(SDKQuery::IPLocation::kGetIPLocation); }

void ZembrixSDK::GetCountry(std::function<void(const std::string&)> onObtained, const engine::Tracked& owner) {
  // Here the owner itself is the subscriber. The country is read when the event is handled, not
  // when the request is made.
  DoIfOrWhenOccured(ZembrixEvent::IPLocation::kOnObtained, &owner, [onObtained = std::move(onObtained)] {
    if (onObtained) onObtained(GetCountry());
  });
}

ICoroutineRunner& ZembrixSDK::CoroutineRunner() {
  // The pointer is dereferenced at once, so the bound function must not return null.
  return *FunctionBinder::Get<ICoroutineRunner*>(SDKQuery::Coroutines::kGetCoroutineRunner);
}

}  // namespace com::zembrix::sdk
