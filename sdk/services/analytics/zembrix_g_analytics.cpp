/*
 * Starts analytics client B and forwards to it, as design events, what is routed to all platforms
 * or to platform B alone. On the way each event gains the game's progress and a context of
 * configuration, test group and country. The handler stands between the bus and `SendEvent`: it
 * rejects an event without parameters and keeps exceptions from travelling back to the sender.
 */
#include "sdk/services/analytics/zembrix_g_analytics.h"

#include "engine/core/log.h"
#include "sdk/clients/clients.h"
#include "sdk/core/user_data.h"
#include "sdk/core/utilities/collection_utilities.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/analytics/in_game_analytics_provider.h"
#include "sdk/services/analytics/zembrix_analytics.h"
#include "sdk/services/stored_keys.h"

namespace com::zembrix::sdk {

using engine::Log;
using utilities::DictionaryUtilities;

void ZembrixGAnalytics::Initialize() {
  // Sent before the client is touched, so whoever listens runs ahead of its initialization.
  ZembrixSDK::SendSDKEvent(ZembrixEvent::ThirdParties::GameAnalytics::kInitializeCalled);
  clients::AnalyticsClientB& client = *clients::Installed().analyticsB;
  client.Initialize();
  client.EnableEventSubmission();
  client.FollowImpressions(*clients::Installed().ads);
  // Subscribing comes last, so no event is forwarded to a client that has not been initialized.
  for (const std::string& name : ZembrixAnalytics::EventsFor(ZembrixAnalytics::kPlatformB)) {
    ZembrixSDK::AddListener(name, OnAnalyticEventReceivedForSending);
  }
}

void ZembrixGAnalytics::OnAnalyticEventReceivedForSending(const AnalyticsEvent& event) {
  if (!event.parameters) return Log::Error("[ZembrixGAnalytics] NULL event received!");
  try {
    SendEvent(event.name, *event.parameters);
  } catch (const std::exception& error) {
    // The failure ends here and the bus goes on, but parameters merged before the exception stay
    // in the shared dictionary.
    Log::Error("[ZembrixGAnalytics] Exception Occured While Sending the Event: {} \n{}", event.name, error.what());
  }
}

void ZembrixGAnalytics::SendEvent(const std::string& eventName, Dictionary& parameters) {
  constexpr auto kKeepOwn = DictionaryUtilities::ConflictMode::SKIP;
  // The router may have merged the progress already; SKIP then makes this second merge leave those
  // entries alone, along with the event's own.
  DictionaryUtilities::AddRange(parameters, InGameAnalyticsProvider::GetGameProgressTracingParameters(), kKeepOwn);
  const Dictionary context{{"event_name", eventName},
                           {"AppliedConfig", UserData::Load(StoredKey::kConfigApplied, "NOT-SET-YET")},
                           {"TestGroupId", ZembrixSDK::RC_GetTestGroup()},
                           {"Country", ZembrixSDK::GetCountry()}};
  // Merged after the progress, so a "Country" supplied by the event or by the game's hook is kept
  // over the SDK's.
  DictionaryUtilities::AddRange(parameters, context, kKeepOwn);

  clients::Fields fields;
  for (const auto& [name, value] : parameters) {
    if (value.IsNull()) Log::Error("[ZembrixGAnalytics] Value for parameter \"{}\"is NULL!", name);
    // A null is logged but still sent, as a default `FieldValue`, whereas the wrapper of client A
    // leaves such a parameter out.
    fields.emplace_back(name, value.IsNull() ? clients::FieldValue() : ZembrixAnalytics::ToField(value));
  }
  clients::Installed().analyticsB->SendDesignEvent(eventName, fields);
}

}  // namespace com::zembrix::sdk
