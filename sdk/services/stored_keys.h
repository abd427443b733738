#pragma once

#include <string_view>

namespace com::zembrix::sdk {

/// The keys in `UserData` that more than one service uses.
namespace StoredKey {
inline constexpr std::string_view kConsent = "USER_CONSENT";
inline constexpr std::string_view kAdUserId = "USER_APP_WISE_UID";
inline constexpr std::string_view kAdTestSuite = "USER_MED_TEST_SUITE_STATUS";
inline constexpr std::string_view kConfigApplied = "TL_ConfigApplied";
inline constexpr std::string_view kAttributionDeviceId = "TL_UID";
inline constexpr std::string_view kLifetimeValue = "TL_estLTV_ALL";
}  // namespace StoredKey

/// Stands for a text that is not known yet.
inline constexpr char kNotSet[] = "NOT-SET";

}  // namespace com::zembrix::sdk
