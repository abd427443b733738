/*
 * Connects the HUD to the game while it is open. Each opening creates a `Tracked` that owns the
 * button, game and animation subscriptions, and closing destroys it, which ends them together.
 * Score events go on to the reaction methods, while session, popup, shop and reward events decide
 * which controls are shown. The shop and the chest room each keep a flag, so that their closing
 * undoes only what their opening did.
 */
#include "game/screens/hud/game_panel_ui.h"

#include "game/core/input/input_event_handler.h"
#include "game/core/level_manager.h"
#include "game/core/level_selection/level_selection_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/progress/game_data_manager.h"
#include "game/core/rewarded_keys_manager.h"
#include "game/screens/hud/settings_pop_up.h"
#include "game/screens/popups/level_complete_popup_ui.h"
#include "game/screens/popups/level_end_popup_ui.h"

namespace UI::Panels {

using namespace engine;
using com::zembrix::levelselection::LevelSelectionManager;
using Managers::GameDataManager;
using Managers::LevelManager;
using Managers::MiniGameSystemManager;
using Managers::RewardedKeysManager;

void GamePanelUI::OnInitialize() {
  // The popup is optional, here as in BindButtons. The counter starts from the saved score, so
  // that the first change rolls from there and not from zero.
  if (_settingsPopUp) _settingsPopUp->Initialize();
  ShowScore(GameDataManager::Score());
}

void GamePanelUI::OnBeforeOpen(const std::any&) {
  // This has to come first: the three binding methods below take their owner from `_whileOpen`.
  _whileOpen = std::make_unique<Tracked>();
  BindButtons();
  ListenToTheGame();
  ListenToAnimations();
  ShowVibrationSwitch();
  _hideableObjects->SetActive(true);
}

void GamePanelUI::OnBeforeClose() {
  // The subscriptions go before the clean-up, so that no game event can start another reaction
  // behind it.
  _whileOpen.reset();
  // Closing cuts the animations short, and with them the events that would have let the next reaction through.
  for (auto& delay : _reactionDelays) delay.Cancel(false);
  _playingReaction.reset();
  CloseReactionAnimators();
  _heavenSmallFeedbackParticle->GetObject().SetActive(false);
}

void GamePanelUI::BindButtons() {
  Tracked* owner = _whileOpen.get();
  _refreshLevelButton->Clicked.Add(owner, [this] { OnRefreshButtonClicked(); });
  _vibrateButton->Clicked.Add(owner, [this] { OnVibrateButtonPressed(); });
  // OnSettingsButtonClicked uses the popup without a check, so the button is bound only when there
  // is one.
  if (_settingsPopUp) _settingsButton->Clicked.Add(owner, [this] { OnSettingsButtonClicked(); });
}

void GamePanelUI::OnRefreshButtonClicked() { RestartLevelClicked(); }

void GamePanelUI::OnSettingsButtonClicked() { _settingsPopUp->OpenSettingsPanel(); }

void GamePanelUI::ListenToTheGame() {
  Tracked* owner = _whileOpen.get();
  LevelManager::Scored.Add(
      owner, [this](int amount, FeedbackType feedback) { OnPrimaryScoreUpdated(amount, true, feedback); });
  // The secondary money has no counter, so its handler takes no text flag, and the adapter further
  // down drops the one that its event carries.
  LevelManager::SecondaryScored.Add(owner, std::bind_front(&GamePanelUI::OnSecondaryScoreUpdated, this));
  LevelManager::NonMiniGameRelatedScoreUpdated.Add(owner, std::bind_front(&GamePanelUI::OnPrimaryScoreUpdated, this));
  LevelManager::NonMiniGameRelatedSecondaryScoreUpdated.Add(
      owner, [this](int amount, bool, FeedbackType feedback) { OnSecondaryScoreUpdated(amount, feedback); });
  LevelManager::LevelSessionStarted.Add(owner, [this] { OnLevelSessionStarted(); });

  // The lambdas below refer to the object itself, not to this local name, so they stay valid after
  // the method returns for as long as the button exists.
  Object& restart = _refreshLevelButton->GetObject();
  MiniGameSystemManager::MiniGameStartedWithHideRestartOption.Add(owner, [&restart] { restart.SetActive(false); });
  MiniGameSystemManager::MiniGameFinishedWithHideRestartOption.Add(owner, [&restart] { restart.SetActive(true); });
  RewardedKeysManager::RewardedGameOpened.Add(owner, [this] { OnRewardedGameOpened(); });
  Popups::LevelEndPopupUI::OnLevelEndPopUpOpen.Add(owner, [this] { CloseHideableObjects(); });
  Popups::LevelCompletePopupUI::OnLevelCompletePopUpOpen.Add(owner, [this] { CloseHideableObjects(); });
}

void GamePanelUI::OpenHideableObjects() {
  LevelSelectionManager::SetActivateSelectionButton(true);
  LevelSelectionManager::PlayIconAnimation();
  _hideableObjects->SetActive(true);
}

void GamePanelUI::CloseHideableObjects() { _hideableObjects->SetActive(false); }

// The level page's button goes with the hideables: a level chosen from inside a room would start under it.
void GamePanelUI::OnShopOpening() {
  // Only the first of several openings acts. OnShopClosing mirrors this: a close without an open
  // does nothing, and so cannot bring back controls that a level popup has hidden.
  if (std::exchange(_shopOpen, true)) return;
  _hideableObjects->SetActive(false);
  LevelSelectionManager::SetActivateSelectionButton(false);
}

void GamePanelUI::OnShopClosing() {
  if (!std::exchange(_shopOpen, false)) return;
  _hideableObjects->SetActive(true);
  LevelSelectionManager::SetActivateSelectionButton(true);
}

void GamePanelUI::OnLevelSessionStarted() {
  // The index counts from zero: index 0 is shown as "Level 1".
  _levelText->_text = fmt::format("Level {0}", LevelManager::Session().CurrentLevelIndex() + 1);
  _heavenScoreTween.Cancel(false);  // after a restart it would count to money that was dropped
  ShowScore(LevelManager::Session().Score());
  // Brings back what the level-end and level-complete popups hid.
  OpenHideableObjects();
}

void GamePanelUI::OnVibrateButtonPressed() {
  // The event goes out before the setting is read, so a change made by a listener during the call
  // shows at once. A later one is picked up by OnFrame.
  VibrationButtonClicked();
  ShowVibrationSwitch();
}

void GamePanelUI::ShowVibrationSwitch() {
  const bool isOn = GameDataManager::IsVibrateEnabled();
  _vibrateOn->SetActive(isOn);
  _vibrateOff->SetActive(!isOn);
}

void GamePanelUI::OnRewardedGameOpened() {
  // While the shop is open nothing is changed and no closing handler is added, so there is nothing
  // to undo later.
  if (_shopOpen) return;
  ChestroomOpen = true;
  _wasRestartShown = _refreshLevelButton->GetObject().IsActive();
  _refreshLevelButton->GetObject().SetActive(false);
  // The owner is `this` and not `_whileOpen`, so closing the HUD in the meantime does not drop the
  // handler that puts the restart button back.
  RewardedKeysManager::RewardedGameClosed.Add(this, &GamePanelUI::OnRewardedGameClosed);
}

void GamePanelUI::OnRewardedGameClosed() {
  ChestroomOpen = false;
  RewardedKeysManager::RewardedGameClosed.Remove(this, &GamePanelUI::OnRewardedGameClosed);
  // Restores the earlier state instead of showing the button outright, since a mini-game may have
  // hidden it before the chest room opened.
  _refreshLevelButton->GetObject().SetActive(_wasRestartShown);
}

}  // namespace UI::Panels
