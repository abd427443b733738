#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/core/level_ids.h"
#include "game/core/progress/character_data.h"

/// The game's settings: built-in defaults, which remote configuration overwrites at start-up. A `gameType` is the
/// letters of a mini-game's group, such as "F". Main thread only.
class GameConfig {
 public:
  using Games = std::vector<std::string>;
  using MiniGameSettings = std::map<std::string, std::string, std::less<>>;
  using CharacterData = Managers::Data::CharacterData;

  // The order of play.

  static std::vector<LevelIDs> LevelOrder() { return _levelOrder; }
  /// Played where remote configuration brings no order, or none of whose levels this game has.
  static std::vector<LevelIDs> BuiltInLevelOrder();
  /// For each place in the order, the offer in front of the level: its kind + 1, or 0 or -1 for none.
  static std::vector<int> FrontMicroGameOrder() { return _frontMicroGameOrder; }
  static std::vector<int> EndMicroGameOrder() { return _endMicroGameOrder; }
  static void SetLevelOrder(std::vector<LevelIDs> order) { _levelOrder = std::move(order); }
  static void SetFrontMicroGameOrder(std::vector<int> order) { _frontMicroGameOrder = std::move(order); }
  static void SetEndMicroGameOrder(std::vector<int> order) { _endMicroGameOrder = std::move(order); }
  /// Sets all three orders from a remote list of items such as 1Fb2: front value, level, end value. One bad item logs
  /// an error and changes nothing.
  static void LevelOrderParser(std::string_view levelOrderCSV);
  /// Falls back on the built-in list of names when the order is empty.
  static void LevelOrderParse();
  /// Drops, with a log line each, the places whose level the game does not have, and their offers. An order left with
  /// none gives way to the built-in one, treated alike.
  static void KeepLevelsThatExist(const std::function<bool(LevelIDs)>& exists);
  /// The items of a remote list: "A","B".
  static std::vector<std::string> CSVToStringArray(std::string_view text);

  /// Every level that has ever been started, in that order.
  static std::vector<LevelIDs> LevelCompletedOrder() { return _levelCompletedOrder; }
  static void LoadLevelCompletedOrder();
  static void SaveToLevelCompletedOrder(LevelIDs levelID);

  // What each mini-game has.

  /// The title over a game's levels; every group has one, a few of them empty.
  static std::string GetMiniGameDescription(std::string_view gameType);
  static Games GamesHavingPrimaryMoneyBubble() { return _gamesHavingPrimaryMoneyBubble; }
  static Games GamesHavingSecondaryMoneyBubble() { return _gamesHavingSecondaryMoneyBubble; }
  static Games GamesHavingKeyBubble() { return _gamesHavingKeyBubble; }
  static Games GamesHavingToolset() { return _gamesHavingToolset; }
  static Games GamesHavingTutorialHand() { return _gamesHavingTutorialHand; }
  static void SetPrimaryMoneyBubbleGames(Games games) { _gamesHavingPrimaryMoneyBubble = std::move(games); }
  static void SetSecondaryMoneyBubbleGames(Games games) { _gamesHavingSecondaryMoneyBubble = std::move(games); }
  static void SetKeyUsingGames(Games games) { _gamesHavingKeyBubble = std::move(games); }
  static void SetToolsetUsingGames(Games games) { _gamesHavingToolset = std::move(games); }
  static void SetTutorialHandGames(Games games) { _gamesHavingTutorialHand = std::move(games); }
  static bool CanGameShowPrimaryMoneyBubble(std::string_view gameType);
  static bool CanGameShowSecondaryMoneyBubble(std::string_view gameType);
  static bool CanGameShowCollectableKeys(std::string_view gameType);
  static bool CanGameShowToolset(std::string_view gameType);
  static bool CanGameTutorialHand(std::string_view gameType);
  static std::optional<MiniGameSettings> GetMiniGameConfig(MiniGameTypes type);
  static void SetMiniGameConfig(MiniGameTypes type, std::string_view key, std::string_view value);

  // Switches.

  static inline bool _canShowKeySlotsOverlay = false;
  static inline bool _canShowSagaMap = false;
  static inline bool _noConnPopup = true;

  static bool CanShowKeySlotsOverlay() { return _canShowKeySlotsOverlay; }
  static bool CanShowSagaMap() { return _canShowSagaMap; }
  static bool IsNoConnectionPopupActive() { return _noConnPopup; }
  static bool IsDescriptionsActive() { return _isDescriptionsActive; }
  static void SetDescriptionStatus(bool isActive) { _isDescriptionsActive = isActive; }
  static bool CanShowHeavenShopMeta() { return false; }
  static bool CanShowHellShopMeta() { return false; }
  /// These are set by level number, and read as a level index.
  static int ShowHeavenShopMetaAfterLevel() { return _showHeavenShopMetaAfterLevel; }
  static int ShowHellShopMetaAfterLevel() { return _showHellShopMetaAfterLevel; }
  static void SetShowHeavenShopMetaAfterLevel(int n) { _showHeavenShopMetaAfterLevel = n - 1; }
  static void SetShowHellShopMetaAfterLevel(int n) { _showHellShopMetaAfterLevel = n - 1; }

  static int RateUsShowInEachXCall() { return _rateUsShowInEachXCall; }
  static int ShowRateUsAfterLevel() { return _showRateUsAfterLevel; }
  static void SetRateUsShowInEachXCall(int calls) { _rateUsShowInEachXCall = calls; }
  static void SetShowRateUsAfterLevel(int level) { _showRateUsAfterLevel = level; }

  // Rewards.

  static int MoneyScore() { return 10; }
  static int NormalChestMinScore() { return 50; }
  static int NormalChestMaxScore() { return 500; }
  static int MegaChestMinScore() { return 750; }
  static int MegaChestMaxScore() { return 1500; }
  static int FirstRequiredLevelCompleteAmountToGetReward() { return _firstRequiredAmount; }
  static float RequiredAmountGrowthRate() { return _requiredAmountGrowthRate; }
  static void SetFirstRequiredLevelCompleteAmountForReward(int levels) { _firstRequiredAmount = levels; }
  static void SetRequiredLCompleteAmountGrowthRateForReward(float rate) { _requiredAmountGrowthRate = rate; }
  static int GetCurrentRequiredLevelCompleteAmountForReward(int currentRewardLevel);
  static std::optional<CharacterData::Item> GetRewardedItemAtLevel(int index);
  static std::optional<CharacterData::CompanionTypes> GetCompanionAtIndex(int index);
  /// -1 past the end.
  static int GetCompanionCostAtIndex(int index);

  // Tuning.

  static inline engine::Event<> SensitivityChanged;

  static float Sensitivity() { return _sensitivity; }
  static void SetSensitivity(float sensitivity);
  static float AdShowWithADelayAmount() { return _adShowWithADelayAmount; }
  static void SetAdShowDelay(float seconds) { _adShowWithADelayAmount = seconds; }
  static int WheelTurnChance() { return _wheelTurnChance; }
  static void SetWheelTurnCount(int turns) { _wheelTurnChance = turns; }

 private:
  static std::vector<LevelIDs> _levelOrder;
  static std::vector<int> _frontMicroGameOrder;
  static inline std::vector<int> _endMicroGameOrder;
  static inline std::vector<LevelIDs> _levelCompletedOrder;

  static inline Games _gamesHavingPrimaryMoneyBubble;
  static inline Games _gamesHavingSecondaryMoneyBubble;
  static inline Games _gamesHavingKeyBubble;
  static Games _gamesHavingToolset;                  ///< By default, the catalogue's games that have a tool box.
  static const MiniGameSettings _levelDescriptions;  ///< By group, also for a group with no game built.
  static inline Games _gamesHavingTutorialHand;
  static inline std::map<MiniGameTypes, MiniGameSettings> _miniGameConfigs;

  static inline bool _isDescriptionsActive = true;
  static inline int _showHeavenShopMetaAfterLevel = -1;
  static inline int _showHellShopMetaAfterLevel = -1;
  static inline int _rateUsShowInEachXCall = 14;
  static inline int _showRateUsAfterLevel = 6;
  static inline int _firstRequiredAmount = 4;
  static inline float _requiredAmountGrowthRate = 1.5f;
  static inline float _sensitivity = 7;
  static inline float _adShowWithADelayAmount = 0;
  static inline int _wheelTurnChance = 1;
};
