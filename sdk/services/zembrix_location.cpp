#include "sdk/services/zembrix_location.h"

#include "sdk/clients/clients.h"
#include "sdk/core/sdk_config.h"
#include "sdk/core/user_data.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/stored_keys.h"

namespace com::zembrix::sdk {

namespace {

constexpr std::string_view kCountryKey = "IPLocation_UserLocation";
constexpr std::string_view kServiceCannotTell = "none";

}  // namespace

std::string ZembrixLocation::_country = kNotSet;

void ZembrixLocation::EarlyBind() {
  FetchCountry();
  FunctionBinder::Bind(SDKQuery::IPLocation::kGetIPLocation, [] { return _country; });
}

void ZembrixLocation::FetchCountry() {
  _country = UserData::Load(kCountryKey, kNotSet);
  if (_country.empty()) _country = kNotSet;
  if (_country != kNotSet && _country != kServiceCannotTell) return;
  clients::Installed().country->Lookup(SDKConfig::GetSetting("COUNTRY_SERVICE_HOST"), OnAnswered);
}

void ZembrixLocation::OnAnswered(const engine::HttpResponse& response) {
  if (!response.Succeeded()) {
    ZembrixSDK::LogError(response.error);
  } else if (response.body.empty()) {
    ZembrixSDK::LogError("The country service gave an empty reply");
  } else {
    _country = response.body;
  }
  UserData::Save(kCountryKey, _country);
  ZembrixSDK::SendSDKEvent(ZembrixEvent::IPLocation::kOnObtained);
}

}  // namespace com::zembrix::sdk
