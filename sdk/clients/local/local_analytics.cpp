/*
 * Turns analytics calls into rows of two event files, one for each client. The first client sends
 * user properties and the collection switch through `LogEvent`, so they share a file with its
 * ordinary events. The second sends impressions and ad events through `SendDesignEvent`, which
 * writes nothing until both `Initialize` and `EnableEventSubmission` have been called.
 */
#include "sdk/clients/local/local_analytics.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "sdk/clients/ad_client.h"
#include "sdk/clients/local/event_file.h"

namespace com::zembrix::sdk::clients {

using namespace engine;

void LocalAnalyticsA::CheckDependencies(std::function<void(DependencyStatus)> done) {
  Reply([this, done = std::move(done)] {
    // The conduct is read when the answer runs, not when the question is asked, so a change made
    // during the latency still counts.
    done(IsWorking() ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
  });
}

void LocalAnalyticsA::EnableCollection() { LogEvent("collection_enabled", {}); }

void LocalAnalyticsA::LogEvent(std::string_view name, const Fields& parameters) {
  // The name is logged before the conduct is checked, so it shows up even when the row is not
  // written.
  if (_logLevel <= LogLevel::Debug) Log::Info("Analytics A: {}", name);
  if (IsWorking()) AppendEvent("analytics-a.jsonl", name, parameters);
}

void LocalAnalyticsA::SetUserProperty(std::string_view name, std::string_view value) {
  LogEvent("user_property", {{std::string(name), std::string(value)}});
}

void LocalAnalyticsB::FollowImpressions(AdClient& ads) {
  ads.ImpressionReady.Add(this, [this](const AdImpression& impression) {
    const AdInfo& ad = impression.ad;
    // An ad without revenue keeps the "revenue" key with an empty value, so every impression row
    // has the same four keys.
    SendDesignEvent("impression", {{"network", ad.adNetwork},
                                   {"unit", ad.adUnit},
                                   {"placement", impression.placement},
                                   {"revenue", ad.revenue ? FieldValue(*ad.revenue) : FieldValue()}});
  });
}

void LocalAnalyticsB::SendDesignEvent(std::string_view name, const Fields& customFields) {
  if (_isInitialized && _submitsEvents && IsWorking()) AppendEvent("analytics-b.jsonl", name, customFields);
}

void LocalAnalyticsB::SendAdEvent(const AdEvent& event) {
  Fields fields{{"action", std::string(EnumName(event.action))},
                {"type", std::string(EnumName(event.type))},
                {"network", event.network},
                {"placement", event.placement}};
  if (event.failure != AdFailure::Undefined) fields.emplace_back("failure", std::string(EnumName(event.failure)));
  SendDesignEvent("ad", fields);
}

}  // namespace com::zembrix::sdk::clients
