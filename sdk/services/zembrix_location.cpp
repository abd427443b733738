#include "sdk/services/zembrix_location.h"

#include "engine/core/text.h"
#include "sdk/clients/clients.h"
#include "sdk/core/sdk_config.h"
#include "sdk/core/user_data.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/stored_keys.h"

namespace com::zembrix::sdk {

namespace {

constexpr std::string_view kCountryKey = "IPLocation_UserLocation";
constexpr std::string_view kServiceCannotTell = "none";

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

/// The two letters of a country code in capitals, from a text that is one with blanks about it at most. Every reader
/// of the country sends it on, in every analytics event among others, so nothing else is kept.
std::optional<std::string> CountryCodeIn(std::string_view text) {
  text = engine::Trim(text);
  if (text.size() != 2 || !std::ranges::all_of(text, IsAsciiLetter)) return std::nullopt;
  return engine::ToUpper(text);
}

}  // namespace

std::string ZembrixLocation::_country = kNotSet;

void ZembrixLocation::EarlyBind() {
  FetchCountry();
  FunctionBinder::Bind(SDKQuery::IPLocation::kGetIPLocation, [] { return _country; });
}

void ZembrixLocation::FetchCountry() {
  _country = UserData::Load(kCountryKey, kNotSet);
  if (_country != kNotSet && _country != kServiceCannotTell) {
    if (const std::optional<std::string> code = CountryCodeIn(_country)) {
      _country = *code;
      return;
    }
    UserData::Discard(kCountryKey, fmt::format("{} bytes that are not a country code", _country.size()));
    _country = kNotSet;
  }
  clients::Installed().country->Lookup(SDKConfig::GetSetting("COUNTRY_SERVICE_HOST"), OnAnswered);
}

void ZembrixLocation::OnAnswered(const engine::HttpResponse& response) {
  const std::optional<std::string> code = CountryCodeIn(response.body);
  if (!response.Succeeded()) {
    ZembrixSDK::LogError(response.error);
  } else if (code || engine::Trim(response.body) == kServiceCannotTell) {
    _country = code.value_or(std::string(kServiceCannotTell));
  } else {
    ZembrixSDK::LogError(
        fmt::format("The country service's reply, {} bytes, is not a country code", response.body.size()));
    _country = kNotSet;
  }
  UserData::Save(kCountryKey, _country);
  ZembrixSDK::SendSDKEvent(ZembrixEvent::IPLocation::kOnObtained);
}

}  // namespace com::zembrix::sdk
