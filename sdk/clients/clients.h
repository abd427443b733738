#pragma once

#include "sdk/clients/ad_client.h"
#include "sdk/clients/analytics_clients.h"
#include "sdk/clients/attribution_client.h"
#include "sdk/clients/country_client.h"
#include "sdk/clients/remote_config_client.h"

namespace com::zembrix::sdk::clients {

/// The outside clients that the SDK's services talk to. None is null.
struct Clients {
  AdClient* ads;
  AdQualityClient* adQuality;
  AnalyticsClientA* analyticsA;
  AnalyticsClientB* analyticsB;
  RemoteConfigClient* remoteConfig;
  AttributionClient* attribution;
  CountryClient* country;
};

/// The local clients, unless a port or a test has put its own here. Do that before the first start-up hook, and keep
/// them alive for the run. Main thread only.
Clients& Installed();

}  // namespace com::zembrix::sdk::clients
