#include "sdk/core/user_session_data.h"

namespace com::zembrix::sdk {
namespace {

Dictionary userSessionData;

}  // namespace

Value UserSessionData::GetUserSessionValue(std::string_view key, Value defaultValue) {
  return userSessionData.contains(key) ? userSessionData.at(key) : defaultValue;
}

void UserSessionData::SetUserSessionValue(std::string_view key, Value value) {
  userSessionData[key] = std::move(value);
}

}  // namespace com::zembrix::sdk
