#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sdk/core/value.h"

namespace com::zembrix::sdk {

/// The prefix gives the value's type: `std::string`, `int`, `std::vector<int>`, `bool` or `engine::Color`.
enum class SDKConfigKeys {
  STR_IRON_SRC_APP_KEY_IOS,
  STR_IRON_SRC_APP_KEY_ANDROID,
  STR_IRON_SRC_URL_PRIVACY_POLICY,
  STR_IRON_SRC_URL_TERMS_OF_SERVICE,
  STR_IRON_SRC_ATT_DESCR_EN,
  STR_IRON_SRC_ATT_DESCR_DE,
  STR_IRON_SRC_ATT_DESCR_ES,
  STR_IRON_SRC_ATT_DESCR_FR,
  STR_IRON_SRC_ATT_DESCR_JA,
  STR_IRON_SRC_ATT_DESCR_KO,
  STR_IRON_SRC_ATT_DESCR_CH_SIMP,
  STR_IRON_SRC_ATT_DESCR_CH_TRAD,
  INT_INTERSTITIAL_SHOW_GAP,
  INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED,
  STR_ADJUST_APP_TOKEN,
  ARRAY_INT_AD_REQUEST_GAPS,
  STR_ADJUST_INTERSTITIAL_EVENT_ID,
  STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID,
  STR_ADJUST_BANNER_EVENT_ID,
  STR_ADJUST_REWARDED_EVENT_ID,
  STR_ADJUST_REWARDED_OPP_EVENT_ID,
  STR_ADJUST_UCS_ID,
  STR_ADJUST_REMOTE_CONFIG_ID,
  STR_ADJUST_FACEBOOK_ILRD_EVENT_ID,
  STR_APPLE_APP_ID,
  STR_FACEBOOK_APP_ID,
  STR_FACEBOOK_APP_NAME,
  STR_FACEBOOK_CLIENT_TOKEN,
  STR_GAMEANALYTICS_GAME_KEY_ANDROID,
  STR_GAMEANALYTICS_SECRET_KEY_ANDROID,
  STR_GAMEANALYTICS_GAME_KEY_IOS,
  STR_GAMEANALYTICS_SECRET_KEY_IOS,
  STR_ADMOB_APP_ID_ANDROID,
  STR_ADMOB_APP_ID_IOS,
  BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED,
  BOOL_SHOW_BANNER_AUTOMATICALLY,
  COLOR_BANNER_BACKGROUND_COLOR,
  STR_BANNER_CUSTOM_POSITION,
  STR_APP_NAME_EN,
  STR_APP_NAME_CH,
  STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS,
  STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS,
};

/// The SDK's configuration table. What belongs to one installation (keys, tokens, identifiers, addresses) is read from
/// the resource "settings.json" on first use; without that file the secrets are empty. Main thread only.
class SDKConfig {
 public:
  using SDKConfigKeys = sdk::SDKConfigKeys;
  using Table = OrderedMap<SDKConfigKeys, Value>;
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  /// Throws `std::out_of_range` for an absent key.
  static Value GetConfig(SDKConfigKeys key);
  template <class T>
  static T GetConfig(SDKConfigKeys key) {
    return GetConfig(key).As<T>();
  }
  /// Null for an absent key.
  static Value GetConfigSafe(SDKConfigKeys key);
  template <class T>
  static T GetConfigSafe(SDKConfigKeys key, T defaultValue) {
    return GetConfigSafe(key).Or(std::move(defaultValue));
  }
  /// Reads "a=1&b=2" as pairs; a blank text gives the default. Throws `std::out_of_range` for a piece without "=".
  static Pairs GetSpecialFormattedConfigSafe(SDKConfigKeys key, Pairs defaultValue = {});

  /// Lasts for the rest of the run.
  static void SetConfig(SDKConfigKeys key, Value value);
  static const Table& GetDictionary();

  /// Such a value must never be logged or shown.
  static bool IsSecret(SDKConfigKeys key);
  /// A text of "settings.json" that has no key in the table, such as a service's address.
  static std::string GetSetting(std::string_view name, std::string_view defaultValue = {});
};

}  // namespace com::zembrix::sdk
