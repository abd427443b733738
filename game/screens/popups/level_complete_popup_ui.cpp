/*
 * Turns the saved share of the bar into a count of levels, adds one on opening and one more for a
 * watched video, and reports the new share on closing. The content is built for one opening and
 * destroyed after it, while the item popup stays in the scene and is switched on when the bar is
 * full. Whichever of them is showing closes the popup at the end of its own closing animation.
 */
#include "game/screens/popups/level_complete_popup_ui.h"

#include <algorithm>
#include <cmath>

#include "game/core/config/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/progress/game_data_manager.h"
#include "game/screens/screen_analytics.h"
#include "game/screens/ui_manager.h"

namespace UI::Popups {

using namespace engine;
using Managers::GameDataManager;

namespace {

constexpr auto kPlacement = "DoubleRewardPercentage";
constexpr float kFillSeconds = 1;

}  // namespace

void LevelCompletePopupUI::OnBeforeOpen(const std::any&) {
  const int rewardLevel = GameDataManager::RewardLevel();
  _requiredAmount = GameConfig::GetCurrentRequiredLevelCompleteAmountForReward(rewardLevel);
  const float saved = GameDataManager::RewardFillPercentage();  // a damaged store may hold anything
  // With 4 levels required, a saved .5 becomes 2, and after one fill OnAfterClose reports 3 / 4 =
  // .75. NaN would pass through clamp, and its cast to int is undefined, hence the finite check.
  _currentAmount = _requiredAmount > 0 && std::isfinite(saved)
                       ? static_cast<int>(std::clamp(saved, 0.f, 1.f) * static_cast<float>(_requiredAmount))
                       : 0;
  OnLevelCompletePopUpOpen();

  _currentPopupObject = Instantiate(_defaultTemplate, GetObject());
  _currentPopupObject->Initialize();
  _itemAcquiredPopupUI->Initialize(rewardLevel);
  Subscribe();
  CheckFilledPercentage();
}

void LevelCompletePopupUI::Subscribe() {
  // The item popup outlives an opening, so its handlers hang on an owner that goes in
  // OnBeforeClose; otherwise the next opening would claim an item twice.
  _whileOpen = std::make_unique<Tracked>();
  Tracked* owner = _whileOpen.get();
  _currentPopupObject->DoubleButtonClicked.Add(owner, [this] { OnDoubleButtonClicked(); });
  _currentPopupObject->NoThanksButtonClicked.Add(owner, [] { NoThanksClicked(); });
  _currentPopupObject->OnDisableFinish.Add(owner, [] { GameManager::UIManager().CloseCurrentPopup(); });
  _itemAcquiredPopupUI->GetRewardButtonClicked.Add(
      owner, [] { RewardedObjectClaimed(GameConfig::GetRewardedItemAtLevel(GameDataManager::RewardLevel())); });
  _itemAcquiredPopupUI->NoThanksButtonClicked.Add(owner, [] { RewardedObjectNotClaimed(); });
  _itemAcquiredPopupUI->PopupClosed.Add(owner, [this] {
    // Taken or declined, the offer empties the bar, so OnAfterClose reports 0.
    _currentAmount = 0;
    GameManager::UIManager().CloseCurrentPopup();
  });
  _resultListener.Start(std::bind_front(&LevelCompletePopupUI::OnRewardedAdWatched, this));
}

void LevelCompletePopupUI::OnAfterOpen(const std::any& parameters) {
  if (const bool* flag = std::any_cast<bool>(&parameters); flag && *flag) {
    GameManager::UIManager().ShowTransition(Transition::Enums::TransitionParticleTypes::HeavenParticles);
  }
  FillByOne(false);
}

void LevelCompletePopupUI::OnBeforeClose() {
  _whileOpen.reset();
  _resultListener.Stop();
}

void LevelCompletePopupUI::OnAfterClose() {
  // The fill's callbacks hold pointers to the content and to this popup, so they go before the
  // content is destroyed.
  tween::CancelAll(_currentPopupObject->GetObject());
  _currentPopupObject->GetObject().SetActive(false).Destroy();
  _itemAcquiredPopupUI->Dispose();
  _itemAcquiredPopupUI->GetObject().SetActive(false);
  // A bar that needs nothing is full as soon as it holds anything.
  const float filled = _requiredAmount > 0 ? static_cast<float>(_currentAmount) / static_cast<float>(_requiredAmount)
                                           : static_cast<float>(_currentAmount > 0);
  OnLevelCompletePopUpClose();
  NextLevelClicked();
  RewardFillPercentageChanged(filled);
}

void LevelCompletePopupUI::FillByOne(bool closeAfterwards) {
  const auto from = static_cast<float>(_currentAmount);
  _currentPopupObject->StartFillingProcess(
      from, from + 1, _requiredAmount, [this] { CheckFilledPercentage(); }, closeAfterwards, {}, kFillSeconds);
  // Counted at once, not at the fill's end, because CheckFilledPercentage runs there and needs the
  // new amount: a fill from 3 of 4 must find 4.
  ++_currentAmount;
}

void LevelCompletePopupUI::CheckFilledPercentage() {
  if (_currentAmount < _requiredAmount) return;
  // After a video's fill, "Close" is triggered right after this call; at speed 0 the closing clip
  // stands still and cannot close the popup under the item offer.
  _currentPopupObject->PauseAnimation();
  _currentPopupObject->GetObject().SetActive(false);
  _itemAcquiredPopupUI->GetObject().SetActive(true);
}

void LevelCompletePopupUI::OnDoubleButtonClicked() {
  SendLevelEvent("UI_Button_Rewarded_x2", {{"ItemNo", GameDataManager::RewardLevel()},
                                           {"Progression", fmt::format("{}/{}", _currentAmount, _requiredAmount)}});
  if (!TryShowRewardedVideo(kPlacement)) OnRewardedAdWatched({kPlacement, false});
}

void LevelCompletePopupUI::OnRewardedAdWatched(const RewardedResult& result) {
  if (result.placement != kPlacement) return;
  // After a reward the x2 button stays off, so a video adds one level per opening at most; without
  // a reward both buttons come back.
  _currentPopupObject->OnAfterDoubleButtonClicked(true, !result.isRewarded);
  if (!result.isRewarded) return;
  WatchRewardedButtonClicked();
  FillByOne(true);
}

}  // namespace UI::Popups
