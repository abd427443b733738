/*
 * Writes attribution events and ad revenue as rows of one event file, under an advertising id kept
 * on disk. Both tracking methods build a `Report` and pass it to `Submit`, which holds it until
 * `Start` has stored the config. After that the conduct decides whether the report is written,
 * answered with a failure or dropped.
 */
#include "sdk/clients/local/local_attribution.h"

#include <fmt/chrono.h>

#include <random>

#include "engine/core/hash.h"
#include "engine/core/text.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "sdk/clients/local/event_file.h"

namespace com::zembrix::sdk::clients {

using namespace engine;

namespace {

std::string RandomId() {
  std::random_device entropy;
  std::string id = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
  // Only the x's become random hex digits. The fixed 4 and 8 stay, as they mark the version and
  // variant of a random UUID.
  for (char& digit : id) {
    if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
  }
  return id;
}

std::string LoadOrMakeAdvertisingId() {
  const auto file = Application::DataFolder() / "advertising-id";
  // A missing file and a blank one both end up as an empty id and get a new one. Trimming takes
  // off the newline that the save below adds.
  std::string id(Trim(Files::Read(file).value_or("")));
  if (id.empty()) {
    id = RandomId();
    Files::Save(file, id + '\n');
  }
  return id;
}

// Keeps the first 32 of the 64 hex digits. The same advertising id always gives the same device
// id.
std::string DeviceIdFrom(std::string_view advertisingId) { return Sha256Hex(advertisingId).substr(0, 32); }

void AddRevenue(Fields& fields, const std::optional<Money>& revenue) {
  if (revenue) fields.insert(fields.end(), {{"revenue", revenue->amount}, {"currency", revenue->currency}});
}

}  // namespace

void LocalAttribution::Start(Config config) {
  _config = std::move(config);
  // The id must be there before the held reports go out, because a failure derives its device id
  // from it.
  _advertisingId = LoadOrMakeAdvertisingId();
  Reply([this] {
    // Until this answer runs there is no attribution, and a client that is failing at that moment
    // leaves it unset.
    if (IsWorking()) _attribution = {"organic", "Organic", DeviceIdFrom(_advertisingId), std::nullopt};
  });
  // `_config` is set by now, so `Submit` does not hold these again. They leave in the order they
  // came, under the conduct of this moment rather than that of the call.
  for (Report& report : std::exchange(_held, {})) Submit(std::move(report));
}

void LocalAttribution::RequestAdvertisingId(std::function<void(const std::string&)> done) {
  Reply([this, done = std::move(done)] { done(IsWorking() ? _advertisingId : ""); });
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
  Fields fields(event.callbackParameters.begin(), event.callbackParameters.end());
  // The prefix keeps the two sets apart: a partner parameter "level" becomes "partner_level"
  // beside a callback parameter "level".
  for (const auto& [key, value] : event.partnerParameters) fields.emplace_back("partner_" + key, value);
  AddRevenue(fields, event.revenue);
  if (!event.transactionId.empty()) fields.emplace_back("transaction_id", event.transactionId);
  if (!event.callbackId.empty()) fields.emplace_back("callback_id", event.callbackId);
  Submit({event.token, std::move(fields), event.callbackId});
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  Fields fields{{"source", revenue.source},
                {"network", revenue.network},
                {"unit", revenue.unit},
                {"placement", revenue.placement}};
  AddRevenue(fields, revenue.revenue);
  Submit({"ad_revenue", std::move(fields), {}});
}

void LocalAttribution::Submit(Report report) {
  if (!_config) {
    _held.push_back(std::move(report));
  } else if (IsWorking()) {
    AppendEvent("attribution.jsonl", report.name, report.fields);
  } else if (_conduct == Conduct::Failing && _config->onEventFailure) {
    // The time is taken here and not in the reply, so the latency does not shift it.
    const std::string now = fmt::format("{:%FT%TZ}", fmt::gmtime(std::chrono::system_clock::to_time_t(Time::UtcNow())));
    const AttributionFailure failure{DeviceIdFrom(_advertisingId), now, "Rejected", report.callbackId, report.name};
    Reply([this, failure] { _config->onEventFailure(failure); });
  }
}

}  // namespace com::zembrix::sdk::clients
