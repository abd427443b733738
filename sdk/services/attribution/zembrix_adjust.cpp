/*
 * Starts the attribution client once consent lets it, then turns the SDK's events and ad
 * impressions into the client's own records. Control runs from Initialize through a single update
 * event to InitializeAdjust, and on to OnRunnerReady when the coroutine runner is ready. The first
 * attribution is then written to the user properties and kAppTrackerInitialized is sent, which
 * ZembrixAppTracking waits for. _adjustUCSID is filled on that path, so TrackUCS sends nothing
 * before it.
 */
#include "sdk/services/attribution/zembrix_adjust.h"

#include <cmath>

#include "sdk/clients/clients.h"
#include "sdk/core/sdk_config.h"
#include "sdk/core/user_data.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/analytics/in_game_analytics_provider.h"
#include "sdk/services/stored_keys.h"

namespace com::zembrix::sdk {

using namespace ZembrixEvent;
using clients::AttributionClient;

namespace {

constexpr std::string_view kWithheldAdvertisingId = "00000000-0000-0000-0000-000000000000";

AttributionClient& Client() { return *clients::Installed().attribution; }

// A missing amount or an empty currency quietly means no revenue, while NaN or infinity is logged
// as well. In each case the caller still sends its record, just without the money.
std::optional<clients::Money> ToMoney(std::optional<double> amount, const std::string& currency) {
  if (!amount || currency.empty()) return std::nullopt;
  if (std::isfinite(*amount)) return clients::Money{*amount, currency};
  ZembrixSDK::LogError("[ZembrixAdjust] Left out a revenue that is not a number");
  return std::nullopt;
}

}  // namespace

void ZembrixAdjust::Initialize() { ZembrixSDK::DoConsentRequiringAction(engine::Action(RegisterToUpdate)); }

void ZembrixAdjust::RegisterToUpdate() { ZembrixSDK::AddListener(Engine::kOnUpdate, OnFirstFrame); }

void ZembrixAdjust::OnFirstFrame() {
  Client().TrackingAuthorization();  // whatever it says, the services go on
  // Taking itself off the update event keeps the start from running again on the next frame.
  ZembrixSDK::RemoveListener(Engine::kOnUpdate, OnFirstFrame);
  ZembrixSDK::SendSDKEvent(InternalAppTracking::kATTResulted);
  ZembrixSDK::SendSDKEvent(AppTracking::kATTResulted);
  InitializeAdjust();
}

void ZembrixAdjust::InitializeAdjust() {
  // Read before anything can call TrackUCS, which takes an empty id as a sign that consent is not
  // to be reported.
  _adjustUCSID = SDKConfig::GetConfigSafe(SDKConfigKeys::STR_ADJUST_UCS_ID).ToString();
  Client().Start({.appToken = SDKConfig::GetConfigSafe(SDKConfigKeys::STR_ADJUST_APP_TOKEN).ToString(),
                  .environment = AttributionClient::Environment::Production,
                  .logging = AttributionClient::Logging::ErrorsOnly,
                  .onAttributionChanged = OnAttributionChanged,
                  .onEventFailure = OnEventFailure});
  // Runs at once if the runner is ready already, otherwise when it becomes so; OnRunnerReady needs
  // it to wait for the attribution.
  ZembrixSDK::DoIfOrWhenOccured(Engine::CoroutineRunner::kOnReady, OnRunnerReady);
}

void ZembrixAdjust::OnRunnerReady() {
  if (!UserData::Load(StoredKey::kConsent, false)) {
    // Load gives false both for a stored false and for no answer at all, so HasKey tells them
    // apart. Saving false here keeps later starts from reporting the missing answer again.
    if (!UserData::HasKey(StoredKey::kConsent)) {
      UserData::Save(StoredKey::kConsent, false);
      TrackUCS(false);
    }
    ZembrixSDK::DoIfOrWhenOccured(Consent::kAccepted, [] { TrackUCS(true); });
  }
  const auto isAttributed = [] { return Client().CurrentAttribution().has_value(); };
  ZembrixSDK::CoroutineRunner().DoAfterCondition(isAttributed, [] {
    // The properties are updated before the event goes out, because ZembrixAppTracking answers
    // that event by loading the device id under the same key.
    OnAttributionChanged(*Client().CurrentAttribution());
    ZembrixSDK::SendSDKEvent(InternalAppTracking::kAppTrackerInitialized);
  });
}

// Called by the client when the attribution changes and by OnRunnerReady for the first one. A
// missing field is written as a placeholder text, so that no value of an earlier attribution stays
// behind.
void ZembrixAdjust::OnAttributionChanged(const clients::Attribution& attribution) {
  ZembrixSDK::UpdateUserProperty("TL_Tracker", attribution.trackerToken.value_or("NULL_TOKEN"));
  ZembrixSDK::UpdateUserProperty("TL_TrackerName", attribution.trackerName.value_or("NULL_NAME"));
  ZembrixSDK::UpdateUserProperty(StoredKey::kAttributionDeviceId, attribution.deviceId.value_or("NULL_UID"));
  ZembrixSDK::UpdateUserProperty("TL_Campaign", attribution.campaign.value_or("NULL_CAMPAIGN"));
}

void ZembrixAdjust::OnEventFailure(const clients::AttributionFailure& failure) {
  ZembrixSDK::LogErrorFormat("[ZembrixAdjust] OnEventFailure: AdID{} {}", failure.deviceId, failure.timestamp);
  ZembrixSDK::SendAnalyticEvent("ZembrixAdjust.OnEventFailure",
                                {{"AdID", failure.deviceId},
                                 {"Timestamp", failure.timestamp},
                                 {"Message", failure.message},
                                 {"CallbackId", failure.callbackId},
                                 {"EventToken", failure.eventToken}},
                                InGameAnalyticsProvider::WithGameProgress());
}

void ZembrixAdjust::RetrieveIfInformationIsGatherable(std::function<void(bool)> callback) {
  Client().RequestAdvertisingId([callback = std::move(callback)](const std::string& id) {
    callback(!id.empty() && id != kWithheldAdvertisingId);
  });
}

void ZembrixAdjust::TrackUCS(bool hasConsented) {
  if (!_adjustUCSID.empty()) TrackEvent(_adjustUCSID, {{"consent_status", hasConsented ? "1" : "0"}});
}

void ZembrixAdjust::TrackEvent(AppTrackingEvent event, const Dictionary& additionalParameters) {
  for (const auto& [key, value] : additionalParameters) {
    if (value.IsNull()) {
      // Leaves the whole method, so parameters already added go no further than this call's own
      // copy of the event.
      return ZembrixSDK::LogErrorFormat("Exception in ZembrixAdjust.TrackEvent -> \"{}\" of {} has no value", key,
                                        event.EventToken());
    }
    event.addCallbackParameter(key, value.ToString());
  }
  Client().TrackEvent({.token = event.EventToken(),
                       .revenue = ToMoney(event.Revenue(), event.Currency()),
                       .callbackParameters = event.CallbackList(),
                       .partnerParameters = event.PartnerList(),
                       .transactionId = event.TransactionId(),
                       .callbackId = event.CallbackId()});
}

void ZembrixAdjust::TrackEvent(std::string eventToken, const Dictionary& parameters) {
  TrackEvent(AppTrackingEvent(std::move(eventToken)), parameters);
}

void ZembrixAdjust::TrackRevenue(const ZembrixAdImpressionData& impression) {
  // An impression whose revenue is missing or not finite is still sent, with its network, unit and
  // placement.
  Client().TrackAdRevenue({.source = "ironsource_sdk",
                           .revenue = ToMoney(impression.Revenue, kAdCurrency),
                           .network = impression.AdNetwork,
                           .unit = impression.AdUnit,
                           .placement = impression.Placement});
}

}  // namespace com::zembrix::sdk
