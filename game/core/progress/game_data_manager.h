#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/core/progress/character_data.h"
#include "game/core/progress/game_data.h"
#include "game/meta/shop/shop_items_data.h"
#include "game/screens/feedback_type.h"

namespace Managers {

/// The saved progress. It applies the payments and charges that others announce; money earned in a level is held back
/// until that level completes, and dropped if it restarts. Every change is saved.
class GameDataManager : public engine::Component {
 public:
  using FeedbackType = UI::Panels::FeedbackType;

  /// Saved money changed outside a level's own earnings: the amount, whether to show it as text, and the reaction.
  static inline engine::Event<int, bool, FeedbackType> RealScoreUpdated;
  static inline engine::Event<int, bool, FeedbackType> RealSecondaryScoreUpdated;
  static inline engine::Event<> KeyCountUpdated;

  void Initialize();

  /// The index of the next level to play; never negative.
  static int CurrentLevel() { return _gameData.CurrentLevel.Get(); }
  static int Score() { return _gameData.Score.Get(); }
  static int SecondaryScore() { return _gameData.SecondaryScore.Get(); }
  static bool HavePrimaryMoney(int x) { return Score() >= x; }
  static bool HaveSecondaryMoney(int x) { return SecondaryScore() >= x; }
  /// Never negative.
  static int KeyCount() { return _gameData.CurrentKeyCount.Get(); }
  static int RewardedSpinCount() { return _gameData.RewardedSpinCount.Get(); }
  static void SetRewardedSpinCount(int count) { _gameData.RewardedSpinCount.Set(count); }
  static float RewardFillPercentage() { return _characterData.GainedPercentage.Get(); }
  static int RewardLevel() { return _characterData.RewardLevelIndex.Get(); }
  static bool IsVibrateEnabled() { return Vibration(); }
  static bool Vibration() { return _gameData.Vibration.Get(); }
  static void SetVibration(bool isOn) { _gameData.Vibration.Set(isOn); }

  static const std::vector<ShopMeta::UICardState>& HeavenUICardStates() { return _shopItemData.HeavenUICardStates(); }
  static const std::vector<ShopMeta::UICardState>& HellUICardStates() { return _shopItemData.HellUICardStates(); }
  static bool HeavenShopOpenedBefore() { return _shopItemData.HeavenOpenedBefore(); }
  static bool HellShopOpenedBefore() { return _shopItemData.HellOpenedBefore(); }
  /// Saves the card states of the heaven room, or of the hell room.
  static void UpdateUICards(bool heaven, std::vector<ShopMeta::UICardState> states);
  static void HeavenShopOpened() { _shopItemData.SetHeavenOpenedBefore(true); }
  static void HellShopOpened() { _shopItemData.SetHellOpenedBefore(true); }

  /// Charges primary money; the caller has checked that there is enough.
  static void OnBoughtItem(int price) { OnBoughtShopItem(true, price); }
  static void OnBonusGameScored(int gainedScore, bool isHeaven, FeedbackType feedbackType);
  static void OnRewardFillPercentageChanged(float newPercentage) { _characterData.GainedPercentage.Set(newPercentage); }

 private:
  static void ChangeMoney(bool isPrimary, int amount, bool showTextChange, FeedbackType feedback);
  static void SetKeyCount(int count);
  static void OnBoughtShopItem(bool primary, int price);
  static void OnChestOpened(int gainedMoneyAmount, bool isRewarded, bool gainedPrimaryScore);
  static void OnMoneyBubbleRewardedWatched(int gainedMoneyAmount, bool gainedSecondaryScore, FeedbackType feedbackList);
  static void RewardedWheelSpinned();
  void OnLevelSessionScored(int score, FeedbackType feedback);
  void OnLevelSessionSecondaryScored(int score, FeedbackType feedback);
  static void OnRewardedKeyBubblePopped();
  static void OnRewardedGameOpening();
  static void OnVibrationButtonClicked();
  void OnLevelSessionCompleted();
  void OnLevelRestarted();

  static constexpr Data::GameData _gameData{};
  static inline Data::CharacterData _characterData;
  static inline ShopMeta::ShopItemsData _shopItemData;

  int _currentSessionScore = 0;
  int _currentSessionSecondaryScore = 0;
};

}  // namespace Managers
