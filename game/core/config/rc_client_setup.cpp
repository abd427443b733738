/*
 * Carries remote configuration into the game's settings, at once if the fetch is over, or else
 * when it completes. ApplySettingsOnApplicationStart goes through the keys, and the type of the
 * setter or flag picks the Read overload, which leaves the present value where none was sent.
 * Lists are split by GameConfig first, and mini-game settings are then taken apart here.
 */
#include "game/core/config/rc_client_setup.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "game/core/config/game_config.h"
#include "sdk/core/zembrix_sdk.h"

using namespace engine;
using sdk::ZembrixSDK;
using sdk::ZembrixEvent::RemoteConfig::kFetchingCompleted;

namespace RemoteSettings {
namespace {

/// TYPE|KEY_VALUE:KEY_VALUE... The pairs before a bad one stay set.
bool ApplyMiniGameConfig(std::string_view item) {
  const std::vector<std::string_view> parts = Split(item, '|');
  // Both parts have to be there before the type is parsed, so parts[1] exists once a type is
  // found.
  const std::optional<MiniGameTypes> type = parts.size() < 2 ? std::nullopt : ParseEnum<MiniGameTypes>(parts[0]);
  if (!type) return false;
  for (const std::string_view pair : Split(parts[1], ':')) {
    // In x_1:y_2, x is set to 1 and y to 2; what follows a second underscore is not used.
    const std::vector<std::string_view> sides = Split(pair, '_');
    if (sides.size() < 2) return false;
    GameConfig::SetMiniGameConfig(*type, sides[0], sides[1]);
  }
  return true;
}

// Each item stands alone, so a bad one is logged and the next still applied.
void SetMiniGameConfigs(std::vector<std::string> items) {
  for (const std::string& item : items) {
    if (!ApplyMiniGameConfig(item)) Log::Error("Remote Config Parse Error in \"{}\"", item);
  }
}

void Read(std::string_view key, void (*set)(std::vector<std::string>)) {
  if (const std::string list = ZembrixSDK::RC_GetString(key, {}); !list.empty())
    set(GameConfig::CSVToStringArray(list));
}

void Read(std::string_view key, void (*set)(int)) {
  // -1 stands for a missing key, so a remote 0 still counts as a value.
  if (const int value = ZembrixSDK::RC_GetInt(key, -1); value >= 0) set(value);
}

void Read(std::string_view key, void (*set)(float)) {
  if (const float value = ZembrixSDK::RC_GetFloat(key, -1); value >= 0) set(value);
}

// The flag is its own fallback, so a missing key leaves it as it is.
void Read(std::string_view key, bool& flag) { flag = ZembrixSDK::RC_GetBool(key, flag); }

}  // namespace

void RCClientSetup::OnInit() {
  if (ZembrixSDK::IsEventEmitted(kFetchingCompleted)) {
    ApplySettingsOnApplicationStart();
  } else {
    // GameManager starts its managers on the same event, so the settings have to be in place
    // before its turn.
    ZembrixSDK::AddListener(kFetchingCompleted, &ApplySettingsOnApplicationStart, {.order = 0});
  }
}

void RCClientSetup::ApplySettingsOnApplicationStart() {
  Read("MGConfigs", SetMiniGameConfigs);
  GameConfig::LevelOrderParser(ZembrixSDK::RC_GetString("LevelOrder", {}));
  Read("PrimaryMoneyBubbleGames", GameConfig::SetPrimaryMoneyBubbleGames);
  Read("SecondaryMoneyBubbleGames", GameConfig::SetSecondaryMoneyBubbleGames);
  Read("KeyUsingGames", GameConfig::SetKeyUsingGames);
  Read("CanShowKeySlotsOverlay", GameConfig::_canShowKeySlotsOverlay);
  Read("TutorialHandGames", GameConfig::SetTutorialHandGames);
  Read("RateUsShowInEachXCall", GameConfig::SetRateUsShowInEachXCall);
  Read("ShowRateUsAfterLevel", GameConfig::SetShowRateUsAfterLevel);
  // This flag is private to GameConfig, so it goes through getter and setter instead of a
  // reference.
  GameConfig::SetDescriptionStatus(ZembrixSDK::RC_GetBool("GameDescriptions", GameConfig::IsDescriptionsActive()));
  Read("FTRLCAFReward", GameConfig::SetFirstRequiredLevelCompleteAmountForReward);
  Read("RLCGAFReward", GameConfig::SetRequiredLCompleteAmountGrowthRateForReward);
  // This setter and the next take one off: 5 is kept as 4, and 0 as -1, the built-in value.
  Read("ShowHeavenShopMetaAfterLevel", GameConfig::SetShowHeavenShopMetaAfterLevel);
  Read("ShowHellShopMetaAfterLevel", GameConfig::SetShowHellShopMetaAfterLevel);
  Read("CanShowSagaMap", GameConfig::_canShowSagaMap);
  Read("IsNoConnectionPopupActive", GameConfig::_noConnPopup);
  Read("GamesHavingToolset", GameConfig::SetToolsetUsingGames);
}

}  // namespace RemoteSettings
