#pragma once

#include <string>

#include "engine/platform/http.h"

namespace com::zembrix::sdk {

/// Looks the player's country up once per installation. The host is "COUNTRY_SERVICE_HOST" in "settings.json".
class ZembrixLocation {
 public:
  /// Start-up hook, after assemblies load.
  static void EarlyBind();

 private:
  static void FetchCountry();
  static void OnAnswered(const engine::HttpResponse& response);

  static std::string _country;
};

}  // namespace com::zembrix::sdk
