#pragma once

#include <functional>
#include <string>

#include "engine/platform/http.h"

namespace com::zembrix::sdk::clients {

/// Asks a service in which country this device's address lies.
class CountryClient {
 public:
  using Callback = std::function<void(const engine::HttpResponse&)>;

  virtual ~CountryClient() = default;

  /// `done` runs on the main thread in a later frame; the whole body is the answer.
  virtual void Lookup(const std::string& host, Callback done) = 0;
};

}  // namespace com::zembrix::sdk::clients
