/*
 * Answers a lookup through Reply, with an error of its own or the response to one HTTPS request.
 */
#include "sdk/clients/local/https_country_client.h"

#include <fmt/core.h>

namespace com::zembrix::sdk::clients {

void HttpsCountryClient::Lookup(const std::string& host, Callback done) {
  // The host is captured by copy, because the caller's string may be gone when this runs.
  Reply([this, host, done = std::move(done)] {
    if (host.empty()) return done({.error = "No country service is set"});
    if (!IsWorking()) return done({.error = "The country service cannot be reached"});
    engine::HttpGet(*this, {fmt::format("https://{}:{}/", host, _port), _timeoutSeconds, _trustedCertificates}, done);
  });
}

}  // namespace com::zembrix::sdk::clients
