/*
 * Keeps the player's saved balances, keys and level index in step with events from levels, the
 * wheel, chests, the shop and bubbles. Points scored in a level gather in two session counters and
 * reach the saved balances only on completion; a restart discards them. Money from elsewhere goes
 * straight through `ChangeMoney`, which saves it and announces it.
 */
#include "game/core/progress/game_data_manager.h"

#include "game/core/level_manager.h"
#include "game/core/level_selection/level_selection_manager.h"
#include "game/core/rewarded_keys_manager.h"
#include "game/meta/chest_room/chest_behaviours.h"
#include "game/meta/meta_game_events.h"
#include "game/screens/bubbles/money_bubble.h"
#include "game/screens/hud/game_panel_ui.h"

using namespace GameMechBehaviours::MetaMiniGames;
using MoneyBubble = UI::Overlays::Floating3DItemOverlayUIElements::Floating3DRewardedMoneyBubbleUIElement;

namespace Managers {

void GameDataManager::Initialize() {
  // Stored items are loaded before the subscriptions, so no handler can work on data that is not
  // yet read.
  _shopItemData.LoadFromStorage();
  _characterData.LoadFromStorage();

  WheelEvents::OnRewardedWheelSpinned.Add(this, &RewardedWheelSpinned);
  LevelManager::LevelSessionCompleted.Add(this, &GameDataManager::OnLevelSessionCompleted);
  LevelManager::LevelRestarted.Add(this, &GameDataManager::OnLevelRestarted);
  LevelManager::Scored.Add(this, &GameDataManager::OnLevelSessionScored);
  LevelManager::SecondaryScored.Add(this, &GameDataManager::OnLevelSessionSecondaryScored);
  RewardedKeysManager::BubblePopped.Add(this, &OnRewardedKeyBubblePopped);
  RewardedKeysManager::RewardedGameOpening.Add(this, &OnRewardedGameOpening);
  ChestOpening::BaseChestBehaviour::ChestOpened.Add(this, &OnChestOpened);
  ShopEvents::ChestOpened.Add(this, &OnChestOpened);
  UI::Panels::GamePanelUI::VibrationButtonClicked.Add(this, &OnVibrationButtonClicked);
  MoneyBubble::RewardedWatched.Add(this, &OnMoneyBubbleRewardedWatched);
  ShopEvents::ShopBoughtItem.Add(this, &OnBoughtShopItem);
}

void GameDataManager::RewardedWheelSpinned() { _gameData.RewardedSpinCount.Add(1); }

// Held in memory only. Scoring 30 and then 20 leaves the saved score alone until completion adds
// 50.
void GameDataManager::OnLevelSessionScored(int score, FeedbackType) { _currentSessionScore += score; }

void GameDataManager::OnLevelSessionSecondaryScored(int score, FeedbackType) { _currentSessionSecondaryScore += score; }

void GameDataManager::OnRewardedKeyBubblePopped() { SetKeyCount(Data::SaturatedSum(KeyCount(), 1)); }

// Opening the rewarded game spends all the keys, however many there are.
void GameDataManager::OnRewardedGameOpening() { SetKeyCount(0); }

void GameDataManager::OnVibrationButtonClicked() { SetVibration(!Vibration()); }

void GameDataManager::OnLevelSessionCompleted() {
  // The exchange zeroes the counter as it is read, so the next session starts from nothing and no
  // points are added twice.
  _gameData.Score.Add(std::exchange(_currentSessionScore, 0));
  _gameData.SecondaryScore.Add(std::exchange(_currentSessionSecondaryScore, 0));
  // A set `LastLevelIndex` marks a level played out of turn: its points count, but the player's
  // place does not move.
  const bool isDetour = com::zembrix::levelselection::LevelSelectionManager::LastLevelIndex.has_value();
  // Set from the session's index and not incremented, so completing index 4 stores 5 whatever was
  // stored before.
  if (!isDetour) _gameData.CurrentLevel.Set(LevelManager::Session().CurrentLevelIndex() + 1);
}

void GameDataManager::UpdateUICards(bool heaven, std::vector<ShopMeta::UICardState> states) {
  if (heaven) {
    _shopItemData.SetHeavenUICardStates(std::move(states));
  } else {
    _shopItemData.SetHellUICardStates(std::move(states));
  }
}

void GameDataManager::OnLevelRestarted() { _currentSessionScore = _currentSessionSecondaryScore = 0; }

// The balance is changed before the event is raised, so a listener that reads it sees the new
// amount. `amount` may be negative.
void GameDataManager::ChangeMoney(bool isPrimary, int amount, bool showTextChange, FeedbackType feedback) {
  (isPrimary ? _gameData.Score : _gameData.SecondaryScore).Add(amount);
  (isPrimary ? RealScoreUpdated : RealSecondaryScoreUpdated)(amount, showTextChange, feedback);
}

// Both key handlers come through here, so the saved count is in place before `KeyCountUpdated` is
// raised.
void GameDataManager::SetKeyCount(int count) {
  _gameData.CurrentKeyCount.Set(count);
  KeyCountUpdated();
}

void GameDataManager::OnBoughtShopItem(bool primary, int price) {
  // A price of 50 becomes a change of -50. Whether the player can afford it is not checked here.
  ChangeMoney(primary, -price, false, FeedbackType::None);
}

void GameDataManager::OnChestOpened(int gainedMoneyAmount, bool, bool gainedPrimaryScore) {
  ChangeMoney(gainedPrimaryScore, gainedMoneyAmount, true, FeedbackType::SmallFeedback);
}

void GameDataManager::OnMoneyBubbleRewardedWatched(int gainedMoneyAmount, bool gainedSecondaryScore,
                                                   FeedbackType feedbackList) {
  // This event flags the secondary balance, the opposite of `ChangeMoney`, hence the negation.
  ChangeMoney(!gainedSecondaryScore, gainedMoneyAmount, true, feedbackList);
}

void GameDataManager::OnBonusGameScored(int gainedScore, bool isHeaven, FeedbackType feedbackType) {
  // Heaven pays into the primary balance, otherwise the secondary one is credited.
  ChangeMoney(isHeaven, gainedScore, true, feedbackType);
}

}  // namespace Managers
