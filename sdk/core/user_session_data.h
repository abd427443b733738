#pragma once

#include <string_view>

#include "sdk/core/value.h"

namespace com::zembrix::sdk {

/// Counters that start afresh with every run. Main thread only.
class UserSessionData {
 public:
  static Value GetUserSessionValue(std::string_view key, Value defaultValue = {});
  static void SetUserSessionValue(std::string_view key, Value value);

 private:
  static inline Dictionary _userSessionDataDictionary;
};

}  // namespace com::zembrix::sdk
