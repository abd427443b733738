/*
 * Owns the single set of clients and finds one by its kind.
 */
#include "sdk/clients/local/local_clients.h"

namespace com::zembrix::sdk::clients {

LocalClient& LocalClients::Of(ClientKind kind) {
  // The order must follow `ClientKind`, whose number is the index: `Country` is 5, the last entry.
  // Any number past that throws.
  const std::array<LocalClient*, 6> byKind{&ads, &analyticsA, &analyticsB, &remoteConfig, &attribution, &country};
  return *byKind.at(static_cast<size_t>(kind));
}

LocalClients& Local() {
  // Never deleted, so no client is destroyed during static destruction at exit.
  static LocalClients& clients = *new LocalClients;
  return clients;
}

}  // namespace com::zembrix::sdk::clients
