/*
 * Takes a mini-game from activation to its end, with room for a popup before play and another
 * after it. Both ways have two halves: the first prepares and looks for a popup, and the second
 * runs at once if there is none, or else when the popup closes. `_rewardedPopup` holds the popup
 * in between. Finishing is separate: it reports the result and does not switch the object off.
 */
#include "game/core/mini_game_manager.h"

#include "game/core/game_manager.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/core/rewarded_keys_manager.h"
#include "game/core/toolbox/tool_set_handler.h"
#include "game/screens/offers/rewarded_popup_base.h"
#include "game/screens/tutorial/tutorial_manager.h"
#include "game/screens/ui_manager.h"

using namespace engine;

namespace GameMechBehaviours::MiniGames {

void MiniGameManager::ActivateMiniGame(int miniGameLevelIndex) {
  OnJustBeforeMiniGameActivated(miniGameLevelIndex);
  // The box is set up after the game's own preparation and before the object goes active.
  if (auto* box = OfferedToolBox()) box->Initialize(*this);
  HandleRewardedObject();
  GetObject().SetActive(true);
  Started();

  const bool isOffering = ShowPopup(&Popup::CheckFrontMicroGameCanBeOpened, &MiniGameManager::OnFrontMicroGameStarted,
                                    &MiniGameManager::OnFrontMicroGameClosed);
  if (isOffering) return;
  // Raised without a popup too, so listeners can wait for it in either case.
  FrontMicroGameFinished();
  BeginPlay();
}

void MiniGameManager::OnFrontMicroGameStarted() {
  _rewardedPopup->PopupOpened.RemoveAll(this);
  FrontMicroGameStarted();
}

void MiniGameManager::OnFrontMicroGameClosed() {
  // Forgets the popup before telling the listeners, so they find none pending.
  std::exchange(_rewardedPopup, {})->PopupClosed.RemoveAll(this);
  FrontMicroGameFinished();
  HandleRewardedObject();  // the offer may have granted a tool
  BeginPlay();
}

// Repeats the preparing steps of ActivateMiniGame in the same order, but never switches the object
// on, raises Started or begins play. The flag is set first so that the game's hook can already see
// it.
void MiniGameManager::PrepareForThumbnail(int miniGameLevelIndex) {
  _isForThumbnail = true;
  OnJustBeforeMiniGameActivated(miniGameLevelIndex);
  if (auto* box = OfferedToolBox()) box->Initialize(*this);  // a thumbnail's box stays shut
  HandleRewardedObject();
}

void MiniGameManager::BeginPlay() {
  OnJustAfterMiniGameActivated();
  if (auto* box = OfferedToolBox()) box->CheckItemsStatus();  // after the game has registered the tools it made
  OnJustAfterMiniGameActivate();
}

// Null if the game offers no box or has none set, hence the test at each call.
RewardedObject::ToolSetHandler* MiniGameManager::OfferedToolBox() const {
  return OffersToolBox() ? _toolBox.Get() : nullptr;
}

void MiniGameManager::DeActivateMiniGame() {
  Managers::VibrationManager::StopHumming();  // no tool hums on after its game
  OnJustBeforeMiniGameDeActivated();
  if (auto* box = OfferedToolBox()) box->OnMiniGameDeActivated();
  // The object stays active behind the popup; EndDeactivation switches it off.
  const bool isOffering = ShowPopup(&Popup::CheckEndMicroGameCanBeOpened, &MiniGameManager::OnEndMicroGameStarted,
                                    &MiniGameManager::OnEndMicroGameClosed);
  if (!isOffering) EndDeactivation();
}

void MiniGameManager::OnEndMicroGameStarted() {
  _rewardedPopup->PopupOpened.RemoveAll(this);
  EndMicroGameStarted();
}

void MiniGameManager::OnEndMicroGameClosed() {
  std::exchange(_rewardedPopup, {})->PopupClosed.RemoveAll(this);
  EndDeactivation();
}

void MiniGameManager::EndDeactivation() {
  EndMicroGameFinished();
  GetObject().SetActive(false);
  OnJustAfterMiniGameDeActivated();
}

bool MiniGameManager::ShowPopup(bool (Popup::*canBeOpened)(MiniGameTypes) const, PopupHandler onOpened,
                                PopupHandler onClosed) {
  // The first popup in the list that accepts this type of game wins. With none, nothing is
  // changed.
  const auto found =
      std::ranges::find_if(_rewardedPopups, [&](const Ref<Popup>& popup) { return (*popup.*canBeOpened)(_gameType); });
  if (found == _rewardedPopups.end()) return false;

  _rewardedPopup = *found;
  // Listening starts before the popup is shown, so an opening reported during that call is not
  // missed.
  _rewardedPopup->PopupOpened.Add(this, onOpened);
  _rewardedPopup->PopupClosed.Add(this, onClosed);
  _rewardedPopup->GetObject().MoveToLast();
  _rewardedPopup->ShowPopup(_gameType);
  return true;
}

void MiniGameManager::CollectKey(const Object& keyTransform) {
  if (!InGameKeyCollected.HasListeners()) return;
  InGameKeyCollected(MiniGameCamera()->WorldToScreen(keyTransform.Position()), keyTransform.Rotation());
}

void MiniGameManager::FinishMiniGame(bool isSuccessful, FinishParameters parameters) {
  // Later calls are ignored, whatever their result, until RestartMiniGame clears the flag.
  if (std::exchange(_isFinished, true)) return;
  OnBeginningFinished();
  Managers::TutorialManager::HideHand();
  // The result waits for the check of the keys. The game may be gone by then, so the callback
  // holds a Ref and its own copy of the parameters.
  Managers::RewardedKeysManager::CheckKeysAndDo([self = Ref(this), isSuccessful, parameters = std::move(parameters)] {
    if (self) self->Finished(isSuccessful, parameters);
  });
}

void MiniGameManager::RestartMiniGame() {
  // Cleared before the game's restart code runs, so that the new round can finish again.
  _isFinished = false;
  RestartedInternally();
}

void MiniGameManager::OpenRewardedPopup() {
  GameManager::UIManager().ChangeToPopup(UI::Popups::Enums::PopupTypes::HeavenRewardedOptionPopup);
}

}  // namespace GameMechBehaviours::MiniGames
