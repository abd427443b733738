/*
 * Decides when an offer may appear and ties its opening and closing to the animator. Closing only
 * sets a trigger; the popup is really hidden when the chosen animation sends "Finish". The
 * concrete offers add just the names of their analytics events.
 */
#include "game/screens/offers/rewarded_popups.h"

#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/level_selection/level_selection_manager.h"
#include "game/core/toolbox/rewarded_object_manager.h"
#include "game/screens/screen_analytics.h"
#include "game/screens/ui_manager.h"

namespace UI::Popups {

using GameMechBehaviours::RewardedObject::kVideoTool;

// The session's number is one above the enum value: 1 asks for the `Sashimi` offer and 2 for the
// `Mystery` one, so 0 matches neither. The tool must also still be locked for this mini-game.
bool AnimatedRewardedPopup::CheckFrontMicroGameCanBeOpened(MiniGameTypes type) const {
  return !GameManager::UIManager().IsOverlayOpen(Overlays::Enums::OverlayTypes::AndroidRateUsOverlayUI) &&
         Managers::LevelManager::Session().RewardedPopupType() == static_cast<int>(_popupType) + 1 &&
         Managers::RewardedObjectManager::GetItemData(type, kVideoTool) == Managers::ItemStatus::Lock;
}

void AnimatedRewardedPopup::HandleOpenPopup() {
  com::zembrix::levelselection::LevelSelectionManager::SetActivateSelectionButton(false);
  _animator->SetTrigger("Start");
  // Added at each opening and removed at "Finish", so handlers do not pile up when the offer is
  // shown again.
  _animEventTrigger->AnimEventOccured.Add(this, &AnimatedRewardedPopup::OnAnimEventOccured);
}

// Replaces the base's immediate hiding. Until "Finish" arrives the popup stays active and game
// time stays stopped.
void AnimatedRewardedPopup::HandleClosePopup(bool rewardedWatched) {
  _animator->SetTrigger(rewardedWatched ? "Open" : "Close");
}

void AnimatedRewardedPopup::OnAnimEventOccured(std::string_view name) {
  if (name != "Finish") return;
  _animEventTrigger->AnimEventOccured.RemoveAll(this);
  HidePopup();
}

void RegularRewardedPopup::HandleRewardedButtonEvent() { SendLevelEvent("UI_Button_Rewarded_ItemPop"); }
void RegularRewardedPopup::HandleNoThanksButtonEvent() { SendLevelEvent("UI_Button_ItemPop_NoThanks"); }

void MysteryRewardedPopup::HandleRewardedButtonEvent() { SendLevelEvent("UI_Button_Rewarded_GiftBox"); }
void MysteryRewardedPopup::HandleNoThanksButtonEvent() { SendLevelEvent("UI_Button_GiftBox_NoThanks"); }

}  // namespace UI::Popups
