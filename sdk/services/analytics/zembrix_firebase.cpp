/*
 * Passes routed analytics events and user properties to client A, and holds both back until the
 * client can take them. `BindAnalyticsEarly` comes first and fills two queues; later
 * `InitializeAnalytics` replaces the queueing with direct sending and empties the queues, or
 * `DropAnalytics` discards them. Ad revenue has its own listener, which exists only once analytics
 * has started, so it is not queued.
 */
#include "sdk/services/analytics/zembrix_firebase.h"

#include "engine/core/log.h"
#include "sdk/clients/clients.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/analytics/zembrix_analytics.h"

namespace com::zembrix::sdk {

using namespace ZembrixEvent;
using clients::AnalyticsClientA;
using engine::Log;

namespace {

/// Only a parameter whose name begins with this is sent as a number.
constexpr std::string_view kMetricPrefix = "m_";

AnalyticsClientA& Client() { return *clients::Installed().analyticsA; }

std::array<std::string, 2> RoutedEvents() { return ZembrixAnalytics::EventsFor(ZembrixAnalytics::kPlatformA); }

void OnConsent() {
  Client().SetUserProperty(AnalyticsClientA::kAdPersonalizationProperty, "True");
  Client().EnableCollection();
}

}  // namespace

void ZembrixFirebase::BindAnalyticsEarly() {
  for (const std::string& name : RoutedEvents()) ZembrixSDK::AddListener(name, QueueEvent);
  // The same query is bound anew when analytics starts or is dropped, so callers use one name at
  // every stage.
  FunctionBinder::Bind(SDKQuery::Analytics::kUpdateUserProperty, [](const std::string& name, const Value& value) {
    _propertyUpdateQueue.push_back({name, value});
  });
}

void ZembrixFirebase::QueueEvent(const AnalyticsEvent& event) { _eventQueue.push_back(event); }

void ZembrixFirebase::InitializeAnalytics() {
  FunctionBinder::Bind(SDKQuery::Analytics::kUpdateUserProperty, UpdateUserProperty);
  // `std::exchange` empties the member before the loop, so no property is sent twice. Properties
  // go out ahead of the queued events, so the client already has them when it logs those.
  for (const auto& [name, value] : std::exchange(_propertyUpdateQueue, {})) UpdateUserProperty(name, value);
  ZembrixSDK::DoIfOrWhenOccured(Consent::kAccepted, OnConsent);

  for (const std::string& name : RoutedEvents()) {
    // The listeners are swapped before the queue is flushed. An event raised during the flush is
    // then sent directly instead of landing in a queue that is not read again.
    ZembrixSDK::RemoveListener(name, QueueEvent);
    ZembrixSDK::AddListener(name, OnAnalyticEventReceivedForSending);
  }
  for (const AnalyticsEvent& event : std::exchange(_eventQueue, {})) OnAnalyticEventReceivedForSending(event);

  ZembrixSDK::AddListener(InternalAnalytics::kOnROASUpdateEvent, OnROASTracking);
  // Announced last, when the queues are empty and the listeners are in place, because
  // `ZembrixAnalytics` answers it by telling the SDK that analytics is initialized.
  ZembrixSDK::SendSDKEvent(ThirdParties::Firebase::kAnalyticsInitialized);
}

void ZembrixFirebase::DropAnalytics() {
  for (const std::string& name : RoutedEvents()) ZembrixSDK::RemoveListener(name, QueueEvent);
  // An empty function takes the place of the queueing one, which would otherwise go on collecting
  // properties that nothing reads.
  FunctionBinder::Bind(SDKQuery::Analytics::kUpdateUserProperty, [](const Value&, const Value&) {});
  _eventQueue.clear();
  _propertyUpdateQueue.clear();
}

void ZembrixFirebase::UpdateUserProperty(const std::string& property, const Value& value) {
  Client().SetUserProperty(property, value.ToString());
  // The router stores the property in `UserData` when it hears this, so a property that still
  // waits in the queue has not been stored by that route.
  ZembrixSDK::SendSDKEvent(InternalAnalytics::kUserPropertyUpdated, UserProperty{property, value});
}

void ZembrixFirebase::OnAnalyticEventReceivedForSending(const AnalyticsEvent& event) {
  if (!event.parameters) return Log::Error("[ZembrixFirebase] NULL event received!");
  clients::Fields fields;
  for (const auto& [name, value] : *event.parameters) {
    if (value.IsNull()) {
      Log::Error("Value of \"{}\" is Null! Skipping...", name);
    } else {
      // "m_score" with 12 is sent as the number 12, "score" with 12 as the text "12". The prefix
      // stays part of the name.
      fields.emplace_back(name, name.starts_with(kMetricPrefix) ? ZembrixAnalytics::ToField(value) : value.ToString());
    }
  }
  Client().LogEvent(event.name, fields);
}

void ZembrixFirebase::OnROASTracking(const ZembrixAdInfo& adInfo) {
  const std::optional<double> revenue = adInfo.CheckedRevenue();
  // Without a usable revenue neither event is sent, since both exist to carry the value.
  if (!revenue) return;
  const clients::Fields fields{{AnalyticsClientA::kAdPlatform, "ironsource"},
                               {AnalyticsClientA::kAdSource, adInfo.AdNetwork},
                               {AnalyticsClientA::kAdUnitName, adInfo.AdUnit},
                               {AnalyticsClientA::kAdFormat, std::string(engine::EnumName(adInfo.AdType))},
                               {AnalyticsClientA::kValue, *revenue},
                               {AnalyticsClientA::kCurrency, kAdCurrency}};
  // One revenue update gives two events with identical fields, so a total over both names would
  // count it twice.
  Client().LogEvent("ad_impression", fields);
  Client().LogEvent("custom_ad_impression", fields);
}

}  // namespace com::zembrix::sdk
