#pragma once

#include "sdk/clients/country_client.h"
#include "sdk/clients/local/local_client.h"

namespace com::zembrix::sdk::clients {

/// One HTTPS GET of the host's root. Without a host it fails, and touches no network.
class HttpsCountryClient : public CountryClient, public LocalClient {
 public:
  int _port = 56873;
  float _timeoutSeconds = 10;
  std::filesystem::path _trustedCertificates;  ///< In place of the system's.

  void Lookup(const std::string& host, Callback done) override;
};

}  // namespace com::zembrix::sdk::clients
