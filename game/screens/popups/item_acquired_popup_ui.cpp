/*
 * Carries the offer to a single answer. A tap on the get button asks for a video, whose result
 * comes back through the listener; a rewarded result or a tap on the other button starts the
 * closing animation, and its end raises PopupClosed. Dispose has to come between two calls of
 * Initialize, or the handlers would be added twice.
 */
#include "game/screens/popups/item_acquired_popup_ui.h"

#include "game/core/progress/game_data_manager.h"
#include "game/screens/screen_analytics.h"

namespace {

constexpr auto kPlacement = "GetRewardedItem";

}  // namespace

void ItemAcquiredPopupUI::Initialize(int /*currentRewardedObjectIndex*/) {
  _getRewardButton->Clicked.Add(this, &ItemAcquiredPopupUI::OnGetRewardButtonClicked);
  _noThanksButton->Clicked.Add(this, &ItemAcquiredPopupUI::OnNoThanksClicked);
  _animEventTriggerDetector->AnimEventOccured.Add(this, &ItemAcquiredPopupUI::OnAnimEventOccured);
  _resultListener.Start(std::bind_front(&ItemAcquiredPopupUI::OnRewardedAdWatched, this));
  _getRewardButton->_isInteractable = true;
  // Declining waits for the opening animation, while the video can be asked for at once.
  _noThanksButton->_isInteractable = false;
}

void ItemAcquiredPopupUI::Dispose() {
  _getRewardButton->Clicked.RemoveAll(this);
  _noThanksButton->Clicked.RemoveAll(this);
  _animEventTriggerDetector->AnimEventOccured.RemoveAll(this);
  _resultListener.Stop();
}

void ItemAcquiredPopupUI::OnGetRewardButtonClicked() {
  // Goes before the request, so that a second tap cannot ask for another video while one is
  // pending.
  EnableButtons(false);
  UI::SendLevelEvent("UI_Button_Rewarded_Get", {{"ItemNo", Managers::GameDataManager::RewardLevel()}});
  if (!UI::TryShowRewardedVideo(kPlacement)) EnableButtons(true);
}

void ItemAcquiredPopupUI::OnRewardedAdWatched(const UI::RewardedResult& result) {
  // LevelCompletePopupUI listens during the same opening for its own placement, so each of the two
  // drops the other's results.
  if (result.placement != kPlacement) return;
  if (!result.isRewarded) return EnableButtons(true);
  BeginClosing();
  GetRewardButtonClicked();
}

void ItemAcquiredPopupUI::OnNoThanksClicked() {
  BeginClosing();
  UI::SendLevelEvent("UI_Button_Get_NoThanks");
  NoThanksButtonClicked();
}

void ItemAcquiredPopupUI::OnAnimEventOccured(std::string_view name) {
  // Not while a video that was asked for early is playing.
  if (name == "OnEnableFinished") _noThanksButton->_isInteractable = _getRewardButton->_isInteractable;
  if (name == "ClosingFinished") PopupClosed();
}

void ItemAcquiredPopupUI::BeginClosing() {
  EnableButtons(false);
  _resultListener.Stop();
  _animator->SetTrigger("Close");
}

void ItemAcquiredPopupUI::EnableButtons(bool enabled) {
  _getRewardButton->_isInteractable = _noThanksButton->_isInteractable = enabled;
}
