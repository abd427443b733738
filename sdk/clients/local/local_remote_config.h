#pragma once

#include "sdk/clients/local/local_client.h"
#include "sdk/clients/remote_config_client.h"

namespace com::zembrix::sdk::clients {

/// Serves "remote-config.json", one flat JSON object: the one in the player's folder if there is one, else the one
/// among the resources. The active values are kept in "remote-config-cache.json". The knobs act on the fetch only,
/// since activating asks nobody.
class LocalRemoteConfig : public RemoteConfigClient, public LocalClient {
 public:
  void Fetch(double maxCacheAgeSeconds, std::function<void()> done) override;
  void Activate(std::function<void(Activation)> done) override;
  RemoteValues ActiveValues() const override { return _active.value_or(RemoteValues()); }

 private:
  Activation ActivateFetched();

  std::optional<RemoteValues> _fetched;
  std::optional<RemoteValues> _active;  // read from the cache at the first activation
};

}  // namespace com::zembrix::sdk::clients
