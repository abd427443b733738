/*
 * Animates the reward bar and passes the player's choice to its owner. A tap raises its event at
 * once, but OnDisableFinish follows only after the closing clip. Fills and closing meet in the
 * animator's "ReadyToClose": a fill clears it at its start and sets it at its end, so a "Close"
 * triggered in between has to wait.
 */
#include "game/screens/popups/level_complete_popup_variant_ui.h"

#include "game/screens/screen_analytics.h"

namespace UI::Popups {

using namespace engine;

void LevelCompletePopupVariantUI::Initialize() {
  _doubleRewardButton->Clicked.Add(this, &LevelCompletePopupVariantUI::OnDoubleButtonClicked);
  _noThanksButton->Clicked.Add(this, &LevelCompletePopupVariantUI::OnNoThanksClicked);
  _animEventTriggerDetector->AnimEventOccured.Add(this, &LevelCompletePopupVariantUI::OnAnimEventOccured);
  OnAfterDoubleButtonClicked(false, true);
  SetReadyToClose(true);
  _animator->SetFloat("Speed", 1);
}

void LevelCompletePopupVariantUI::StartFillingProcess(float from, float to, int requiredAmount, Action onFinish,
                                                      bool closeAfterwards, Action onUpdate, float seconds) {
  // Must come before ReadyToClose is cleared: completing the old fill runs its handler, which sets
  // the flag to true.
  _fillTween.Cancel(true);
  SetReadyToClose(false);
  ShowAmount(from, requiredAmount);
  const auto step = [=, this](float amount) {
    ShowAmount(amount, requiredAmount);
    if (onUpdate) onUpdate();
  };
  _fillTween = tween::Value(*this, from, to, seconds, step).Unscaled().OnComplete([=, this] {
    if (onFinish) onFinish();
    if (closeAfterwards) _animator->SetTrigger("Close");
    SetReadyToClose(true);
  });
}

void LevelCompletePopupVariantUI::ShowAmount(float amount, int requiredAmount) {
  // 1.5 of 4 levels gives 37.5: the text drops the fraction and says 37%, while the image takes
  // .375. Amounts past the requirement stop at 100, and a requirement of 0 counts as full without
  // a division.
  const float percentage = requiredAmount > 0 ? std::min(amount * 100 / requiredAmount, 100.f) : 100;
  _percentageText->_text = fmt::format("{}%", static_cast<int>(percentage));
  _fillImage->_fillAmount = percentage / 100;
}

void LevelCompletePopupVariantUI::PauseAnimation() { _animator->SetFloat("Speed", 0); }

void LevelCompletePopupVariantUI::OnAfterDoubleButtonClicked(bool isNoThanksEnabled, bool isDoubleEnabled) {
  _noThanksButton->_isInteractable = isNoThanksEnabled;
  _doubleRewardButton->_isInteractable = isDoubleEnabled;
}

void LevelCompletePopupVariantUI::ClosePopup() {
  // Undoes PauseAnimation, as the closing clip takes its pace from "Speed" too.
  _animator->SetFloat("Speed", 1);
  _animator->SetTrigger("Close");
}

void LevelCompletePopupVariantUI::OnDoubleButtonClicked() {
  OnAfterDoubleButtonClicked(false, false);
  DoubleButtonClicked();
}

void LevelCompletePopupVariantUI::OnNoThanksClicked() {
  SendLevelEvent("UI_Button_x2_NoThanks");
  OnAfterDoubleButtonClicked(false, false);
  _animator->SetTrigger("Close");
  NoThanksButtonClicked();
}

void LevelCompletePopupVariantUI::OnAnimEventOccured(std::string_view name) {
  if (name == "OnEnableFinished") _noThanksButton->_isInteractable = true;
  if (name == "ClosingFinished") OnDisableFinish();
}

void LevelCompletePopupVariantUI::SetReadyToClose(bool isReady) { _animator->SetBool("ReadyToClose", isReady); }

}  // namespace UI::Popups
