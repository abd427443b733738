#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace com::zembrix::sdk::clients {

/// Where the player came from.
struct Attribution {
  std::optional<std::string> trackerToken;
  std::optional<std::string> trackerName;
  std::optional<std::string> deviceId;
  std::optional<std::string> campaign;
};

struct Money {
  double amount = 0;
  std::string currency;
};

struct AttributionEvent {
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  std::string token;
  std::optional<Money> revenue;
  Parameters callbackParameters;
  Parameters partnerParameters;
  std::string transactionId;
  std::string callbackId;
};

struct AttributionFailure {
  std::string deviceId;
  std::string timestamp;
  std::string message;
  std::string callbackId;
  std::string eventToken;
};

struct AdRevenue {
  std::string source;
  std::optional<Money> revenue;
  std::string network;
  std::string unit;
  std::string placement;
};

/// The mobile-measurement client. It holds what it is given until it has started. Callbacks run on the main thread in
/// a later frame.
class AttributionClient {
 public:
  enum class Environment { Sandbox, Production };
  enum class Logging { Everything, ErrorsOnly };
  enum class Authorization { NotDetermined, Denied, Authorized };

  struct Config {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    Logging logging = Logging::Everything;
    std::function<void(const Attribution&)> onAttributionChanged;
    std::function<void(const AttributionFailure&)> onEventFailure;
  };

  virtual ~AttributionClient() = default;

  virtual Authorization TrackingAuthorization() const = 0;
  virtual void Start(Config config) = 0;
  /// Nothing until the service has answered.
  virtual std::optional<Attribution> CurrentAttribution() const = 0;
  /// Empty, or all zeros, when there is none to be had.
  virtual void RequestAdvertisingId(std::function<void(const std::string&)> done) = 0;
  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace com::zembrix::sdk::clients
