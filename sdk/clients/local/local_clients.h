#pragma once

#include "sdk/clients/local/https_country_client.h"
#include "sdk/clients/local/local_ad_client.h"
#include "sdk/clients/local/local_analytics.h"
#include "sdk/clients/local/local_attribution.h"
#include "sdk/clients/local/local_remote_config.h"

namespace com::zembrix::sdk::clients {

enum class ClientKind { Ads, AnalyticsA, AnalyticsB, RemoteConfig, Attribution, Country };

/// The clients that the game ships with.
///
///     Local().ads._conduct = Conduct::Failing;
///     Local().Of(kind)._latencySeconds = 20;
struct LocalClients {
  LocalAdClient ads;
  LocalAdQuality adQuality;
  LocalAnalyticsA analyticsA;
  LocalAnalyticsB analyticsB;
  LocalRemoteConfig remoteConfig;
  LocalAttribution attribution;
  HttpsCountryClient country;

  LocalClient& Of(ClientKind kind);
};

/// They live as long as the process. Main thread only.
LocalClients& Local();

}  // namespace com::zembrix::sdk::clients
