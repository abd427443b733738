/*
 * Keeps the values in one static in-memory dictionary, so a set replaces the key's earlier value
 * and a get hands back a copy.
 */
#include "sdk/core/user_session_data.h"

namespace com::zembrix::sdk {

Value UserSessionData::GetUserSessionValue(std::string_view key, Value defaultValue) {
  return _userSessionDataDictionary.contains(key) ? _userSessionDataDictionary.at(key) : defaultValue;
}

void UserSessionData::SetUserSessionValue(std::string_view key, Value value) {
  _userSessionDataDictionary[key] = std::move(value);
}

}  // namespace com::zembrix::sdk
