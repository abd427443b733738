/*
 * Reports the stages of an ad's life to analytics client B by listening to the advertisement
 * events on the bus. `InitGAnalyticsTracking` pairs each action with the bus events that mean it,
 * and `Forward` installs one listener per event. When an event arrives, the listener unpacks its
 * record, and the two switches translate the SDK's ad type and error kind into the client's.
 */
#include "sdk/services/attribution/zembrix_app_tracking.h"

#include "sdk/clients/clients.h"
#include "sdk/core/zembrix_sdk.h"

namespace com::zembrix::sdk {

using namespace ZembrixEvent::Advertisement;
using ClientB = clients::AnalyticsClientB;

namespace {

ClientB::AdType TypeOf(ZembrixAdType type) {
  switch (type) {
    case ZembrixAdType::BANNER:
      return ClientB::AdType::Banner;
    case ZembrixAdType::REWARDED:
      return ClientB::AdType::RewardedVideo;
    case ZembrixAdType::INTERSTITIAL:
      return ClientB::AdType::Interstitial;
  }
  // Reached only by a value outside the three cases. With no default label, compilers can warn
  // when an enumerator is added without a case.
  return ClientB::AdType::Undefined;
}

// Custom, the kind that `KindOf` gives to unlisted codes, becomes Unknown. Undefined is different:
// `Forward` uses it for records that are no error at all.
ClientB::AdFailure FailureOf(ZembrixAdErrorType kind) {
  switch (kind) {
    case ZembrixAdErrorType::Custom:
      return ClientB::AdFailure::Unknown;
    case ZembrixAdErrorType::NoConnection:
      return ClientB::AdFailure::Offline;
    case ZembrixAdErrorType::NoFill:
      return ClientB::AdFailure::NoFill;
  }
  return ClientB::AdFailure::Undefined;
}

void Forward(ClientB::AdAction action, std::initializer_list<ZembrixEvent::Name> events) {
  // The action is captured by value because the listener outlives this call.
  const auto send = [action](const Value& record) {
    // The payload has one of two types. An error record carries its ad inside, so it is tried
    // first; anything else must be a `ZembrixAdInfo`.
    const auto* error = record.TryAs<ZembrixAdError>();
    const ZembrixAdInfo& ad = error ? error->AdInfo : record.As<ZembrixAdInfo>();
    const auto failure = error ? FailureOf(error->AdErrorType) : ClientB::AdFailure::Undefined;
    clients::Installed().analyticsB->SendAdEvent({action, TypeOf(ad.AdType), ad.AdNetwork, ad.AdPlacement, failure});
  };
  for (const ZembrixEvent::Name name : events) ZembrixSDK::AddListener(name, &engine::Tracked::Process(), send);
}

}  // namespace

void ZembrixAppTracking::InitGAnalyticsTracking() {
  using enum ClientB::AdAction;
  Forward(Request, {Banner::kOnAdLoadRequested, Rewarded::kOnAdLoadRequested, Interstitial::kOnAdLoadRequested});
  Forward(Loaded, {Banner::kOnAdLoadedEvent, Rewarded::kOnAdLoadedEvent, Interstitial::kOnAdLoadedEvent});
  // A failed load goes out under the Undefined action; if its record is an error, the failure kind
  // still says why.
  Forward(Undefined,
          {Banner::kOnAdLoadFailedEvent, Rewarded::kOnAdLoadFailedEvent, Interstitial::kOnAdLoadFailedEvent});
  // Banners are left out of both show actions, so for them only requests, loads, failed loads and
  // clicks are forwarded.
  Forward(Show, {Rewarded::kOnAdDisplayedEvent, Interstitial::kOnAdDisplayedEvent});
  Forward(FailedShow, {Rewarded::kOnAdDisplayFailedEvent, Interstitial::kOnAdDisplayFailedEvent});
  Forward(Clicked, {Banner::kOnAdClickedEvent, Rewarded::kOnAdClickedEvent, Interstitial::kOnAdClickedEvent});
  Forward(RewardReceived, {Rewarded::kOnAdReceivedRewardEvent});
}

}  // namespace com::zembrix::sdk
