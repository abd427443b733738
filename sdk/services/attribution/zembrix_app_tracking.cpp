/*
 * Listens to the SDK's ad and attribution events and turns each into reports for ZembrixAdjust and
 * analytics. For a full-screen ad, a chance goes through HandleAdOppTracking and a start through
 * HandleAdStartTracking, which adds the revenue to LifetimeValue and raises the count for this run
 * before SendAdStart builds the report. A banner's start is only remembered, and its report goes
 * out when its revenue is paid. The two ids and the timer are shared by these reports and are set
 * once the ad mediation and the attribution client are ready.
 */
#include "sdk/services/attribution/zembrix_app_tracking.h"

#include <cmath>

#include "sdk/core/sdk_config.h"
#include "sdk/core/user_data.h"
#include "sdk/core/user_session_data.h"
#include "sdk/core/utilities/collection_utilities.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/analytics/in_game_analytics_provider.h"
#include "sdk/services/attribution/lifetime_value.h"
#include "sdk/services/attribution/zembrix_adjust.h"

namespace com::zembrix::sdk {

using namespace ZembrixEvent;
using enum SDKConfigKeys;
using utilities::DictionaryUtilities;
using Progress = InGameAnalyticsProvider;

// What differs between the ad formats, so that the same handlers can serve them. SendAdStart reads
// just the name and the start token, which is all that kBanner sets, so kBanner must not be passed
// to the other two handlers.
struct ZembrixAppTracking::Format {
  std::string_view analyticsName;
  SDKConfigKeys startToken;
  // Only for the full-screen formats.
  SDKConfigKeys occasionToken{};
  std::string_view revenueProperty;
  std::string_view countProperty;
  std::string_view countInRunKey;
};

const ZembrixAppTracking::Format ZembrixAppTracking::kInterstitial{
    .analyticsName = "AD_INT",
    .startToken = STR_ADJUST_INTERSTITIAL_EVENT_ID,
    .occasionToken = STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID,
    .revenueProperty = LifetimeValue::kInterstitialSum,
    .countProperty = "TL_count_INT",
    .countInRunKey = "INT_SHOW_COUNT"};
const ZembrixAppTracking::Format ZembrixAppTracking::kRewarded{.analyticsName = "AD_REW",
                                                               .startToken = STR_ADJUST_REWARDED_EVENT_ID,
                                                               .occasionToken = STR_ADJUST_REWARDED_OPP_EVENT_ID,
                                                               .revenueProperty = LifetimeValue::kRewardedSum,
                                                               .countProperty = "TL_count_RV",
                                                               .countInRunKey = "REW_SHOW_COUNT"};
// Filled by position, so analyticsName and startToken have to stay the first two members.
const ZembrixAppTracking::Format ZembrixAppTracking::kBanner{"AD_BANNER", STR_ADJUST_BANNER_EVENT_ID};

namespace {

std::string Token(SDKConfigKeys key) { return SDKConfig::GetConfigSafe(key).ToString(); }

int CountInRun(std::string_view key) { return UserSessionData::GetUserSessionValue(key, 0).As<int>(); }

// A key that is already in `parameters` keeps its value.
void Append(Dictionary& parameters, const Dictionary& more) {
  DictionaryUtilities::AddRange(parameters, more, DictionaryUtilities::ConflictMode::SKIP);
}

// ZembrixAdjust::TrackEvent takes no options, so the game progress has to be merged into the
// parameters themselves. It works on a copy, which leaves the caller's parameters without the
// progress.
Dictionary WithProgressIfAsked(Dictionary parameters, const Dictionary& options) {
  if (Progress::AsksForGameProgress(options)) Append(parameters, Progress::GetAttributionParameters());
  return parameters;
}

/// A report that fails must not keep the event's later listeners from running.
void Guarded(const engine::Action& report) {
  // What the report did before it threw stays done: revenue added to the lifetime value, for
  // example, is still counted if the sending fails.
  try {
    report();
  } catch (const std::exception& error) {
    ZembrixSDK::LogErrorFormat("ZembrixAppTracking Send App Tracking Analytic Exception \n|-{}", error.what());
  }
}

}  // namespace

void ZembrixAppTracking::Init() {
  ZembrixSDK::AddListener(InternalAnalytics::kOnAdErrorEvent, AdErrorHandler);
  ZembrixSDK::AddListener(InternalAnalytics::kOnAdIntGOpp, AdIntGapOppHandler);
  ZembrixSDK::AddListener(InternalAnalytics::kOnAdIntMOpp, AdIntMissedOppHandler);
  // First, so that they report the level of the previous chance before this one replaces it.
  ZembrixSDK::AddListener(InternalAnalytics::kOnAdIntOpp, IntOppCallbackHandler, {.order = 0});
  ZembrixSDK::AddListener(InternalAnalytics::kOnAdRewOPP, RewOppCallbackHandler, {.order = 0});
  ZembrixSDK::AddListener(InternalAnalytics::kOnAdBannerStart, BannerStartCallbackHandler);
  ZembrixSDK::AddListener(InternalAnalytics::kOnAdIntStart, IntStartCallbackHandler);
  ZembrixSDK::AddListener(InternalAnalytics::kOnAdRewStart, RewStartCallbackHandler);
  ZembrixSDK::AddListener(Advertisement::Banner::kOnAdRevenuePaidEvent, BannerRevenueCallbackHandler);
  ZembrixSDK::AddListener(Advertisement::kImpressionDataReady, OnImpressionDataReady);
  ZembrixSDK::AddListener(InternalAppTracking::kAppTrackerCustomEvent, CustomAppTrackingEventHandler);
  ZembrixSDK::AddListener(InternalAppTracking::kAppTrackerIAPEvent, IAPTrackingEventHandler);

  // Either event may have occurred before this hook runs, and a plain listener would then miss it.
  // Until they occur, both ids are reported as kNotSet.
  ZembrixSDK::DoIfOrWhenOccured(InternalAppTracking::kAppTrackerInitialized, OnAppTrackerInitialized);
  ZembrixSDK::DoIfOrWhenOccured(Advertisement::kOnMediationSdkInitializedEvent,
                                [] { _ironSourceAppWiseUserID = UserData::Load(StoredKey::kAdUserId, kNotSet); });
  LifetimeValue::Init();
}

void ZembrixAppTracking::OnAppTrackerInitialized() {
  ZembrixAdjust::RetrieveIfInformationIsGatherable(
      [](bool isGatherable) { ZembrixSDK::UpdateUserProperty("TL_CGI", isGatherable ? 1 : 0); });
  // The longest duration there is, as the timer serves to measure elapsed time and not to run out.
  _timer.SetDuration(std::numeric_limits<float>::max()).Start();
  // ZembrixAdjust updates this property just before it sends the event handled here.
  _adjustAdID = UserData::Load(StoredKey::kAttributionDeviceId, kNotSet);
}

void ZembrixAppTracking::AdErrorHandler(const AnalyticsEvent& error) {
  ZembrixSDK::SendAnalyticEvent(error.name, *error.parameters);
}

void ZembrixAppTracking::AdIntGapOppHandler() {
  ZembrixSDK::SendAnalyticEvent("AD_INT_GOPP", {}, Progress::WithGameProgress());
}

void ZembrixAppTracking::AdIntMissedOppHandler() {
  ZembrixSDK::SendAnalyticEvent("AD_INT_MOPP", {}, Progress::WithGameProgress());
}

void ZembrixAppTracking::IntOppCallbackHandler() {
  Guarded([] {
    // The gap is tested first, so a chance within it is reported as gapNotReached even when an
    // interstitial is ready.
    if (ZembrixSDK::IsInterstitialInGap()) return HandleAdOppTracking(kInterstitial, "gapNotReached");
    HandleAdOppTracking(kInterstitial, ZembrixSDK::IsInterstitialAdReady() ? "showed" : "notFilled");
  });
}

void ZembrixAppTracking::RewOppCallbackHandler() {
  Guarded([] { HandleAdOppTracking(kRewarded, ZembrixSDK::IsRewardedAdReady() ? "showed" : "notFilled"); });
}

void ZembrixAppTracking::HandleAdOppTracking(const Format& format, std::string_view status) {
  // The count is raised when an ad starts, not at a chance, so the key stays "first" until this
  // run has shown an ad of the format and is "gap" from then on. Both hold the same timer's
  // reading: 12.5 is sent as "12.50".
  const Dictionary parameters{
      {CountInRun(format.countInRunKey) == 0 ? "first" : "gap", fmt::format("{:.2f}", _timer.Elapsed())},
      {"status", status},
      {"is_user_id", _ironSourceAppWiseUserID},
      {"adjust_ad_id", _adjustAdID}};
  ZembrixSDK::SendAppTrackingEvent(Token(format.occasionToken), parameters, Progress::WithGameProgress());
  ZembrixSDK::SendAnalyticEvent(fmt::format("{}_OPP", format.analyticsName), parameters, Progress::WithGameProgress());
}

void ZembrixAppTracking::IntStartCallbackHandler(const ZembrixAdInfo& record) {
  Guarded([&] { HandleAdStartTracking(record, kInterstitial); });
}

void ZembrixAppTracking::RewStartCallbackHandler(const ZembrixAdInfo& record) {
  Guarded([&] { HandleAdStartTracking(record, kRewarded); });
}

// Kept for BannerRevenueCallbackHandler and never cleared, so each later payment is reported with
// the latest start's record.
void ZembrixAppTracking::BannerStartCallbackHandler(const ZembrixAdInfo& record) { _lastBannerData = record; }

void ZembrixAppTracking::BannerRevenueCallbackHandler(const ZembrixAdInfo& record) {
  Guarded([&] {
    if (const std::optional<double> revenue = record.CheckedRevenue()) {
      LifetimeValue::AddRevenue(LifetimeValue::kBannerSum, *revenue);
      ZembrixSDK::SendSDKEvent(InternalAnalytics::kOnROASUpdateEvent, record);
    }
    // The payment's own record serves only if no banner start has been seen.
    SendAdStart(_lastBannerData.value_or(record), kBanner, {});
  });
}

void ZembrixAppTracking::HandleAdStartTracking(const ZembrixAdInfo& record, const Format& format) {
  const std::optional<double> revenue = record.CheckedRevenue();
  // Added before SendAdStart, which loads the lifetime value for its UserLTV parameter. A negative
  // revenue counts as 0, and without a revenue the ad is still counted and reported.
  if (revenue) LifetimeValue::AddRevenue(format.revenueProperty, std::max(0., *revenue));
  LifetimeValue::CountOne(format.countProperty);
  // The first ad of the format in a run gets 1, the next 2. The number is stored before the report
  // is sent, so a report that throws does not make the next ad repeat it.
  const int showOrder = CountInRun(format.countInRunKey) + 1;
  UserSessionData::SetUserSessionValue(format.countInRunKey, showOrder);

  SendAdStart(record, format, {{"ShowOrder", std::to_string(showOrder)}});
  if (revenue) ZembrixSDK::SendSDKEvent(InternalAnalytics::kOnROASUpdateEvent, record);
}

// Attribution gets every parameter, analytics a selection without the amounts, the auction id or
// the encrypted CPM. `leading` goes in first and so wins over a parameter of the same name.
void ZembrixAppTracking::SendAdStart(const ZembrixAdInfo& record, const Format& format, const Dictionary& leading) {
  Dictionary parameters = leading;
  Append(parameters, {{"med", "ironSrc"},
                      {"auctionId", record.AuctionID},
                      {"adUnit", record.AdUnit},
                      {"country", record.Country},
                      {"ab", record.AB},
                      {"segmentName", record.SegmentName},
                      {"adNetwork", record.AdNetwork},
                      {"instanceName", record.InstanceName},
                      {"instanceId", record.InstanceId},
                      {"precision", record.Precision},
                      {"encryptedCPM", record.EncryptedCPM},
                      {"impSource", record.ImpressionSource},
                      {"is_user_id", _ironSourceAppWiseUserID},
                      {"adjust_ad_id", _adjustAdID}});
  // An amount that is missing or not finite is left out rather than sent as text; 0.0125 becomes
  // "0.012500".
  const auto addAmount = [&](std::string_view name, std::optional<double> amount) {
    if (amount && std::isfinite(*amount)) parameters[name] = fmt::format("{:.6f}", *amount);
  };
  addAmount("revenue", record.Revenue);
  addAmount("lifetimeRevenue", record.LifetimeRevenue);
  addAmount("UserLTV", UserData::Load(StoredKey::kLifetimeValue, 0.));
  // The progress goes into a copy here, while the analytics event below asks for it through its
  // options.
  ZembrixAdjust::TrackEvent(Token(format.startToken), WithProgressIfAsked(parameters, Progress::WithGameProgress()));

  const Dictionary forAnalytics = DictionaryUtilities::GetSubDictionary(
      parameters, {"ShowOrder", "adUnit", "country", "ab", "segmentName", "adNetwork", "instanceName", "instanceId",
                   "impSource", "is_user_id", "adjust_ad_id"});
  ZembrixSDK::SendAnalyticEvent(fmt::format("{}_START_IronSource", format.analyticsName), forAnalytics,
                                Progress::WithGameProgress());
}

void ZembrixAppTracking::CustomAppTrackingEventHandler(const AppTrackingRequest& request) {
  ZembrixAdjust::TrackEvent(request.token, WithProgressIfAsked(request.parameters, request.options));
}

void ZembrixAppTracking::IAPTrackingEventHandler(const IAPTrackingRequest& request) {
  AppTrackingEvent event(request.token);
  // ZembrixAdjust leaves the revenue out if the currency is empty or the amount is not finite, and
  // sends the purchase all the same.
  event.setRevenue(request.revenue, request.currency);
  event.setTransactionId(request.transactionId);
  ZembrixAdjust::TrackEvent(std::move(event), WithProgressIfAsked(request.parameters, request.options));
}

void ZembrixAppTracking::OnImpressionDataReady(const ZembrixAdImpressionData& impression) {
  ZembrixAdjust::TrackRevenue(impression);
}

void ZembrixAppTracking::InitializeFacebookILRD() {
  const std::string token = Token(STR_ADJUST_FACEBOOK_ILRD_EVENT_ID);
  if (token.empty()) return;
  // These events also reach the handlers that Init registers, which add the revenue to
  // LifetimeValue, so adding it here would count it twice. Each listener keeps its own copy of the
  // token, as it outlives this call.
  for (const Name name : {InternalAnalytics::kOnAdIntStart, Advertisement::Banner::kOnAdRevenuePaidEvent}) {
    ZembrixSDK::AddListener(name, &engine::Tracked::Process(), [token](const ZembrixAdInfo& record) {
      const std::optional<double> revenue = record.CheckedRevenue();
      if (!revenue) return;
      AppTrackingEvent event(token);
      event.setRevenue(*revenue, kAdCurrency);
      ZembrixAdjust::TrackEvent(std::move(event));
    });
  }
}

}  // namespace com::zembrix::sdk
