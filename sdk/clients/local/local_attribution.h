#pragma once

#include "sdk/clients/attribution_client.h"
#include "sdk/clients/fields.h"
#include "sdk/clients/local/local_client.h"

namespace com::zembrix::sdk::clients {

/// Counts every player as organic, and writes what it receives to "attribution.jsonl". The advertising id is a random
/// one, made at the first start and kept in "advertising-id". Failing, it has no attribution and rejects every event.
class LocalAttribution : public AttributionClient, public LocalClient {
 public:
  Authorization TrackingAuthorization() const override { return Authorization::NotDetermined; }
  void Start(Config config) override;
  std::optional<Attribution> CurrentAttribution() const override { return _attribution; }
  void RequestAdvertisingId(std::function<void(const std::string&)> done) override;
  void TrackEvent(const AttributionEvent& event) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;

 private:
  struct Report {
    std::string name;
    Fields fields;
    std::string callbackId;
  };

  void Submit(Report report);

  std::optional<Config> _config;  // set once started
  std::string _advertisingId;
  std::optional<Attribution> _attribution;
  std::vector<Report> _held;
};

}  // namespace com::zembrix::sdk::clients
