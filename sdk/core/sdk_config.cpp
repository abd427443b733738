/*
 * Builds one in-memory table of settings by laying the texts of a JSON resource over the defaults
 * written here, and answers reads and writes from it. The first access to the table makes it:
 * MakeTable lists the entries and fills those marked with a Setting through GetSetting, which
 * parses the resource once and keeps that copy apart. SetConfig therefore changes what the
 * GetConfig family returns, but neither GetSetting nor the file.
 */
#include "sdk/core/sdk_config.h"

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "sdk/core/utilities/serializing_utility.h"

namespace com::zembrix::sdk {
namespace {

using enum SDKConfigKeys;

constexpr char kSettingsResource[] = "settings.json";
constexpr char kAppName[] = "Glimwash Inc. 3D";

// Kept by hand: nothing ties it to the Setting entries of MakeTable, so a new key whose value must
// stay out of logs has to be added here too.
constexpr SDKConfigKeys kSecrets[] = {
    STR_IRON_SRC_APP_KEY_IOS,
    STR_IRON_SRC_APP_KEY_ANDROID,
    STR_ADJUST_APP_TOKEN,
    STR_ADJUST_INTERSTITIAL_EVENT_ID,
    STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID,
    STR_ADJUST_BANNER_EVENT_ID,
    STR_ADJUST_REWARDED_EVENT_ID,
    STR_ADJUST_REWARDED_OPP_EVENT_ID,
    STR_ADJUST_UCS_ID,
    STR_ADJUST_REMOTE_CONFIG_ID,
    STR_FACEBOOK_CLIENT_TOKEN,
    STR_GAMEANALYTICS_GAME_KEY_ANDROID,
    STR_GAMEANALYTICS_SECRET_KEY_ANDROID,
    STR_GAMEANALYTICS_GAME_KEY_IOS,
    STR_GAMEANALYTICS_SECRET_KEY_IOS,
    STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS,
    STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS,
};

/// Stands in the table for the text that the settings file has under the key's name.
struct Setting {
  std::string_view fallback;
};

// The file counts as a whole or not at all: a single number or nested object among its values
// drops the other entries too. An empty object passes, since all_of holds for no entries, and
// gives an empty result without a log line.
Dictionary ReadSettings() {
  const std::optional<std::string> text = engine::Resources::Find(kSettingsResource);
  const std::optional<Value> document = text ? utilities::SerializingUtility::FromJson(*text) : std::nullopt;
  const Dictionary* settings = document ? document->TryAs<Dictionary>() : nullptr;
  const auto isText = [](const Dictionary::value_type& entry) { return entry.second.Is<std::string>(); };
  if (settings && std::ranges::all_of(*settings, isText)) return *settings;
  // Not the parser's own message, which would quote the file.
  engine::Log::Error("The resource {} is {}; the services' keys and tokens are left empty", kSettingsResource,
                     text ? "not a JSON object of texts" : "missing");
  return {};
}

// BOOL_RESET_INTERSTITIAL_GAP_AFTER_REWARDED, BOOL_SHOW_BANNER_AUTOMATICALLY and
// STR_BANNER_CUSTOM_POSITION have no entry, so until SetConfig adds one, GetConfig throws for them
// and GetConfigSafe gives the caller's default.
SDKConfig::Table MakeTable() {
  SDKConfig::Table table{
      {INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED, 30},
      {STR_ADJUST_BANNER_EVENT_ID, Setting{}},
      {STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS, Setting{}},
      {STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, Setting{}},
      {STR_APP_NAME_CH, "亮洗公司 3D (Glimwash Inc 3D)"},
      {STR_APP_NAME_EN, kAppName},
      {COLOR_BANNER_BACKGROUND_COLOR, engine::kWhite},
      {STR_ADJUST_FACEBOOK_ILRD_EVENT_ID, ""},
      {STR_ADJUST_REMOTE_CONFIG_ID, Setting{}},
      {STR_ADMOB_APP_ID_IOS, Setting{}},
      {STR_ADMOB_APP_ID_ANDROID, Setting{}},
      {STR_GAMEANALYTICS_SECRET_KEY_IOS, Setting{}},
      {STR_GAMEANALYTICS_GAME_KEY_IOS, Setting{}},
      {STR_GAMEANALYTICS_SECRET_KEY_ANDROID, Setting{}},
      {STR_GAMEANALYTICS_GAME_KEY_ANDROID, Setting{}},
      {STR_FACEBOOK_CLIENT_TOKEN, Setting{}},
      {STR_FACEBOOK_APP_NAME, kAppName},
      {STR_FACEBOOK_APP_ID, Setting{}},
      {STR_APPLE_APP_ID, Setting{}},
      {STR_ADJUST_UCS_ID, Setting{}},
      {STR_ADJUST_REWARDED_OPP_EVENT_ID, Setting{}},
      {STR_ADJUST_REWARDED_EVENT_ID, Setting{}},
      {STR_ADJUST_INTERSTITIAL_OPP_EVENT_ID, Setting{}},
      {STR_ADJUST_INTERSTITIAL_EVENT_ID, Setting{}},
      {ARRAY_INT_AD_REQUEST_GAPS, std::vector{1, 2, 4, 8, 16, 32, 64}},
      {STR_ADJUST_APP_TOKEN, Setting{}},
      {INT_INTERSTITIAL_SHOW_GAP, 30},
      {STR_IRON_SRC_URL_PRIVACY_POLICY, Setting{"https://example.com/terms-of-service#!/privacy"}},
      {STR_IRON_SRC_URL_TERMS_OF_SERVICE, Setting{"http://example.com/terms-of-service"}},
      {STR_IRON_SRC_ATT_DESCR_EN, "Please allow for personalized advertisement and game experience"},
      {STR_IRON_SRC_ATT_DESCR_DE, "Bitte erlauben Sie personalisierte Werbung und ein personalisiertes Spielerlebnis"},
      {STR_IRON_SRC_ATT_DESCR_ES, "Permita publicidad personalizada y experiencia de juego"},
      {STR_IRON_SRC_ATT_DESCR_FR, "Veuillez permettre une publicité personnalisée et une expérience de jeu"},
      {STR_IRON_SRC_ATT_DESCR_JA, "パーソナライズされた広告とゲーム体験を考慮してください"},
      {STR_IRON_SRC_ATT_DESCR_KO, "개인화된 광고 및 게임 경험을 허용해주세요."},
      {STR_IRON_SRC_ATT_DESCR_CH_SIMP, "请允许个性化广告和游戏体验"},
      {STR_IRON_SRC_ATT_DESCR_CH_TRAD, "請允許個性化廣告和遊戲體驗"},
      {STR_IRON_SRC_APP_KEY_IOS, Setting{}},
      {STR_IRON_SRC_APP_KEY_ANDROID, Setting{}},
  };
  // Only Setting entries look at the file; a STR_APP_NAME_EN there changes nothing. Each
  // placeholder must give way to a real text, or GetConfig<std::string> would meet a Setting.
  // GetSetting returns its own string before the assignment replaces the Setting that the pointer
  // refers to.
  for (auto& [key, value] : table) {
    if (const auto* setting = value.TryAs<Setting>())
      value = SDKConfig::GetSetting(engine::EnumName(key), setting->fallback);
  }
  return table;
}

SDKConfig::Table& Configurations() {
  // MakeTable must not reach for the table, not even through GetConfigSafe: entering this
  // initialisation again from within itself is undefined behaviour.
  static SDKConfig::Table table = MakeTable();
  return table;
}

}  // namespace

Value SDKConfig::GetConfig(SDKConfigKeys key) {
  if (Configurations().contains(key)) return Configurations().at(key);
  throw std::out_of_range(fmt::format("{} is not configured", engine::EnumName(key)));
}

Value SDKConfig::GetConfigSafe(SDKConfigKeys key) { return Configurations().Get(key); }

// Pairs keep the order of the text, and repeated names stay: "a=1&a=2" gives two pairs. Names and
// values are copied out, since the parts are only views of a text that ends with this call.
SDKConfig::Pairs SDKConfig::GetSpecialFormattedConfigSafe(SDKConfigKeys key, Pairs defaultValue) {
  const auto text = GetConfigSafe<std::string>(key, "");
  if (engine::Trim(text).empty()) return defaultValue;
  Pairs pairs;
  for (const std::string_view piece : engine::Split(text, '&')) {
    const std::vector<std::string_view> parts = engine::Split(piece, '=');
    // Both STR_SPECIAL_FORMATTED keys are in kSecrets, so the message names the key and leaves the
    // piece out.
    if (parts.size() < 2) throw std::out_of_range(fmt::format("A piece of {} has no \"=\"", engine::EnumName(key)));
    pairs.emplace_back(parts[0], parts[1]);
  }
  return pairs;
}

void SDKConfig::SetConfig(SDKConfigKeys key, Value value) { Configurations()[key] = std::move(value); }

const SDKConfig::Table& SDKConfig::GetDictionary() { return Configurations(); }

bool SDKConfig::IsSecret(SDKConfigKeys key) { return std::ranges::find(kSecrets, key) != std::end(kSecrets); }

std::string SDKConfig::GetSetting(std::string_view name, std::string_view defaultValue) {
  static const Dictionary settings = ReadSettings();
  return settings.Get(name).Or(std::string(defaultValue));
}

}  // namespace com::zembrix::sdk
