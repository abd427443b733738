/*
 * Hands out one table by reference, filled with the local clients on the first call, so a replaced
 * pointer reaches later callers.
 */
#include "sdk/clients/clients.h"

#include "sdk/clients/local/local_clients.h"

namespace com::zembrix::sdk::clients {

Clients& Installed() {
  LocalClients& local = Local();
  static Clients clients{&local.ads,          &local.adQuality,   &local.analyticsA, &local.analyticsB,
                         &local.remoteConfig, &local.attribution, &local.country};
  return clients;
}

}  // namespace com::zembrix::sdk::clients
