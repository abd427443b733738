/*
 * Runs an offer from showing to hiding. Showing stops game time, hooks up the buttons and starts
 * listening for video results; a reward or a refusal then begins the closing, which the subclass
 * may animate before it calls the hiding that undoes it all. A count shared by all offers tells a
 * destroyed one whether another still needs time to stand still.
 */
#include "game/screens/offers/rewarded_popup_base.h"

#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "game/core/game_manager.h"
#include "game/core/toolbox/rewarded_object_manager.h"
#include "game/screens/bubbles/floating_3d_item_overlay_uis_handler.h"
#include "game/screens/hud/game_panel_ui.h"
#include "game/screens/screen_analytics.h"
#include "game/screens/ui_manager.h"

namespace UI::Popups {

using namespace engine;
using BubbleLayer = Overlays::Floating3DItemOverlayUIsHandler;

namespace {

Panels::GamePanelUI& Hud() {
  return *GameManager::UIManager().GetPanelUI<Panels::GamePanelUI>(Panels::Enums::PanelTypes::GamePanel);
}

}  // namespace

void RewardedPopupBase::ShowPopup(MiniGameTypes type) {
  // A repeated call does nothing; otherwise the handlers would be added twice and the count would
  // never get back to 0.
  if (std::exchange(_isShown, true)) return;
  ++_shownCount;
  BubbleLayer::SetActiveCurrentFloatingObject(false);
  EnableButtons(true);
  Time::SetScale(0);
  _miniGameTypes = type;
  _rewardedButton->Clicked.Add(this, &RewardedPopupBase::OnRewardedPressed);
  _noThanksButton->Clicked.Add(this, &RewardedPopupBase::OnNoThanksClicked);
  _resultListener.Start(std::bind_front(&RewardedPopupBase::OnRewardedAdWatched, this));
  PopupOpened();
  // Active before the subclass's hook runs, since that is where the opening animation is
  // triggered.
  GetObject().SetActive(true);
  HandleOpenPopup();
  Hud().CloseHideableObjects();
}

void RewardedPopupBase::HidePopup() {
  if (!std::exchange(_isShown, false)) return;
  --_shownCount;
  Time::SetScale(1);
  _rewardedButton->Clicked.RemoveAll(this);
  _noThanksButton->Clicked.RemoveAll(this);
  _resultListener.Stop();
  PopupClosed();
  GetObject().SetActive(false);
  Hud().OpenHideableObjects();
  SendLevelEvent("GD_LevelComplete", {{"ScreenName", std::string(EnumName(_popupType))}}, "LevelNumber");
  BubbleLayer::SetActiveCurrentFloatingObject(true);
}

// Cleans up after an offer destroyed while still shown. With two shown, the count goes from 2 to 1
// and time stays stopped for the other; with one, it goes from 1 to 0 and time runs again. A
// hidden offer has already been counted off.
void RewardedPopupBase::OnDestroy() {
  _resultListener.Stop();
  if (!_isShown || --_shownCount > 0) return;
  Time::SetScale(1);
  BubbleLayer::SetActiveCurrentFloatingObject(true);
}

// The buttons are locked before the video is requested and come back at once if it cannot be
// shown. Otherwise the result decides.
void RewardedPopupBase::OnRewardedPressed() {
  EnableButtons(false);
  HandleRewardedButtonEvent();
  if (!TryShowRewardedVideo(Placement())) EnableButtons(true);
}

void RewardedPopupBase::OnRewardedAdWatched(const RewardedResult& result) {
  // Without a reward the offer stays open, and the player may try again or decline.
  if (result.placement != Placement() || !result.isRewarded) return EnableButtons(true);
  Managers::RewardedObjectManager::SelectItem(_miniGameTypes, GameMechBehaviours::RewardedObject::kVideoTool);
  BeginClosing(true);
}

void RewardedPopupBase::OnNoThanksClicked() {
  HandleNoThanksButtonEvent();
  BeginClosing(false);
}

void RewardedPopupBase::BeginClosing(bool rewardedWatched) {
  EnableButtons(false);
  _resultListener.Stop();  // a late result must not bring the buttons back
  HandleClosePopup(rewardedWatched);
}

void RewardedPopupBase::EnableButtons(bool enabled) {
  _rewardedButton->_isInteractable = _noThanksButton->_isInteractable = enabled;
}

// Joins the names of the mini-game and the kind of offer, so the two offers of one mini-game do
// not take each other's results. It relies on the mini-game set by `ShowPopup`.
std::string RewardedPopupBase::Placement() const {
  return fmt::format("{}{}", EnumName(_miniGameTypes), EnumName(_popupType));
}

}  // namespace UI::Popups
