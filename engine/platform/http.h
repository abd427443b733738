#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/ref.h"

namespace engine {

struct HttpRequest {
  std::string url;  ///< https only; certificates are always checked.
  float timeoutSeconds = 10;
  std::filesystem::path trustedCertificates;  ///< In place of the system's.
};

struct HttpResponse {
  int status = 0;
  std::string body;
  std::string error;  ///< Empty after a 2xx answer.

  bool Succeeded() const { return error.empty(); }
};

/// Runs off the main thread. `done` is called on the main thread in a later frame, unless `owner` is gone by then.
void HttpGet(const Tracked& owner, HttpRequest request, std::function<void(const HttpResponse&)> done);

}  // namespace engine
