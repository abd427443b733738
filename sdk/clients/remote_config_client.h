#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace com::zembrix::sdk::clients {

/// Every remote value travels as text. A conversion gives nothing when the text is not of that kind, or does not fit.
struct RemoteValue {
  std::string text;

  /// Finite numbers only.
  std::optional<double> ToDouble() const;
  std::optional<int64_t> ToLong() const;
  /// "true" or "1", "false" or "0", in any case.
  std::optional<bool> ToBool() const;

  bool operator==(const RemoteValue&) const = default;
};

using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;

/// Fetched values count only once they have been activated, and the active ones are kept from run to run. Callbacks
/// run on the main thread in a later frame.
class RemoteConfigClient {
 public:
  enum class Activation { NewValues, NothingNew, Faulted };

  virtual ~RemoteConfigClient() = default;

  /// `done` runs whether or not the fetch succeeded.
  virtual void Fetch(double maxCacheAgeSeconds, std::function<void()> done) = 0;
  virtual void Activate(std::function<void(Activation)> done) = 0;
  virtual RemoteValues ActiveValues() const = 0;
};

}  // namespace com::zembrix::sdk::clients
