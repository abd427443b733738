/*
 * Shows the second-chance offer in two layers. The content turns clicks and animation events into
 * two events of its own; the popup creates that content at each opening, passes its answer on
 * through static events and then closes itself. The buttons stay off until the opening animation
 * reports its end.
 */
#include "game/screens/offers/rewarded_option_popup_ui.h"

#include "engine/core/log.h"
#include "game/core/game_manager.h"
#include "game/screens/rewarded_video.h"
#include "game/screens/screen_analytics.h"
#include "game/screens/ui_manager.h"

namespace UI::Popups {

using namespace engine;

namespace {

// Raises the answer first, so listeners run while the popup is still the current one.
void AnswerAndClose(const Event<>& answer) {
  answer();
  GameManager::UIManager().CloseCurrentPopup();
}

}  // namespace

void RewardedOptionPopupVariantUI::OnCreate() {
  _retryButton->Clicked.Add(this, &RewardedOptionPopupVariantUI::OnRetryButtonClicked);
  _noThanksButton->Clicked.Add(this, &RewardedOptionPopupVariantUI::OnNoThanksClicked);
  _animEventTriggerDetector->AnimEventOccured.Add(this, &RewardedOptionPopupVariantUI::OnAnimEventOccured);
  EnableButtons(false);
}

void RewardedOptionPopupVariantUI::OnAnimEventOccured(std::string_view name) {
  if (name == "OnEnableFinished") EnableButtons(true);
  // Takes the same path as a press on the button, so listeners cannot tell the two apart.
  if (name == "CountdownEnded") OnNoThanksClicked();
}

void RewardedOptionPopupVariantUI::OnRetryButtonClicked() {
  // Reports just the first press since the content was enabled. If no video is ready, the player
  // can press again, and those presses are not counted.
  if (!std::exchange(_retryButtonClicked, true)) SendLevelEvent("UI_Button_SecondChance");
  if (!CheckRewardedVideoReady()) return;
  _noThanksButton->_isInteractable = false;
  _animator->SetTrigger("Close");
  RetryButtonClicked();
}

void RewardedOptionPopupVariantUI::OnNoThanksClicked() {
  EnableButtons(false);
  _animator->SetTrigger("Close");
  NoThanksButtonClicked();
}

void RewardedOptionPopupVariantUI::EnableButtons(bool enabled) {
  _retryButton->_isInteractable = _noThanksButton->_isInteractable = enabled;
}

void RewardedOptionPopupUI::OnBeforeOpen(const std::any& parameters) {
  // The pointer form of `any_cast` gives null instead of throwing. Empty parameters and a wrong
  // type both lead to the default template, but only the wrong type is logged.
  const auto* content = std::any_cast<Content>(&parameters);
  if (!content && parameters.has_value())
    Log::Error("The second-chance popup takes a content template; showing its own");
  _currentPopupObject = Instantiate(content ? *content : _defaultTemplate, GetObject());
  _currentPopupObject->RetryButtonClicked.Add(this, [] { AnswerAndClose(WatchRewardedButtonClicked); });
  _currentPopupObject->NoThanksButtonClicked.Add(this, [] { AnswerAndClose(NoThanksClicked); });
}

// Unhooked before the closing starts, so a late click or the end of the countdown cannot answer a
// second time.
void RewardedOptionPopupUI::OnBeforeClose() {
  _currentPopupObject->RetryButtonClicked.RemoveAll(this);
  _currentPopupObject->NoThanksButtonClicked.RemoveAll(this);
}

void RewardedOptionPopupUI::OnAfterClose() {
  // The reference is cleared as the content goes; the next opening creates a new one.
  std::exchange(_currentPopupObject, nullptr)->GetObject().SetActive(false).Destroy();
}

}  // namespace UI::Popups
