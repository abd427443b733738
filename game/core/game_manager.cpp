/*
 * Starts the game once remote configuration is there, then passes events between the levels and
 * the interface. OnCreate waits for the fetch, and SetLevelOrderAndInitialize sets the order,
 * starts the managers and opens the debug jump. After that the level events open and close popups
 * and overlays, and a click on the next level goes back to the level manager.
 */
#include "game/core/game_manager.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "game/core/config/game_config.h"
#include "game/core/connection_checker_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/progress/game_data_manager.h"
#include "game/core/rate_us/rate_us_manager.h"
#include "game/core/rewarded_keys_manager.h"
#include "game/core/toolbox/rewarded_object_manager.h"
#include "game/screens/popups/level_end_popup_ui.h"
#include "game/screens/tutorial/tutorial_manager.h"
#include "game/screens/ui_manager.h"
#include "sdk/core/zembrix_sdk.h"

using namespace engine;
using sdk::ZembrixSDK;
using sdk::ZembrixEvent::RemoteConfig::kFetchingCompleted;
using UI::Overlays::Enums::OverlayTypes;
using Levels = Managers::LevelManager;

void GameManager::OnCreate() {
  // Set before anything else, because the last call here may run the whole start-up at once, and
  // code started by it may use the static accessors.
  _instance = this;
  Application::SetTargetFrameRate(60);
  Input::SetMultiTouch(true);
  ZembrixSDK::DoIfOrWhenOccured(kFetchingCompleted, this, &GameManager::SetLevelOrderAndInitialize);
}

void GameManager::SetLevelOrderAndInitialize() {
  // Without this, another fetch would start the managers and add their handlers a second time.
  ZembrixSDK::RemoveListeners(kFetchingCompleted, this);
  // The order has to stand before the managers start, since the first level may open while they
  // do.
  GameConfig::LevelOrderParser(ZembrixSDK::RC_GetString("LevelOrder", {}));
  InitializeManagers();
  InitializeListeners();
}

// Comes after the managers, so a jump cannot reach a level manager that has not started.
void GameManager::InitializeListeners() { OnOpenLevel.Add(this, &GameManager::OpenLevel); }

// The order is also that in which they hear of a level's end.
void GameManager::InitializeManagers() {
  // Loaded before any level can start, because saving a new level writes the whole list.
  GameConfig::LoadLevelCompletedOrder();
  // The handlers are added first, so that events raised while the managers start are heard too.
  RegisterToGamePlayEventsBeforeInitialization();
  _rewardedObjectManager->Initialize();
  _gameDataManager->Initialize();
  _uIManager->Initialize();
  _miniGameSystemManager->Initialize();
  _rewardedKeysManager->Initialize();
  _tutorialManager->Initialize();
  _connectionCheckerManager->Initialize();
  _levelManager->Initialize();
  _rateUsManager->Initialize();
}

void GameManager::RegisterToGamePlayEventsBeforeInitialization() {
  UI::Popups::LevelEndPopupUI::NextLevelClicked.Add(this, &GameManager::OnNextLevelClicked);
  Levels::LevelSessionCompleted.Add(this, &GameManager::OnLevelSessionCompleted);
  Levels::FrontMicroGameFinished.Add(this, &GameManager::OnFrontMicroGameFinished);
  Levels::EndMicroGameStarted.Add(this, &GameManager::OnEndMicroGameStarted);
  Levels::EndMicroGameFinished.Add(this, &GameManager::OnEndMicroGameFinished);
}

void GameManager::OnNextLevelClicked() { _levelManager->LoadNextLevel(); }

void GameManager::OnLevelSessionCompleted(const Managers::LevelResult& result) {
  _uIManager->ChangeToPopup(UI::Popups::Enums::PopupTypes::LevelEndPopup, result);
}

void GameManager::OnFrontMicroGameFinished() {
  // The two checks are independent, so a level can show both overlays.
  if (Levels::Session().IsPrimaryMoneyBubbledLevel()) {
    _uIManager->OpenOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
  }
  if (Levels::Session().IsSecondaryMoneyBubbledLevel()) {
    _uIManager->OpenOverlay(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
  }
}

void GameManager::OnEndMicroGameStarted() { CloseMoneyBubbles(); }

void GameManager::OnEndMicroGameFinished() { CloseMoneyBubbles(); }

// Runs when the end micro-game starts and again when it finishes, and closes both overlays,
// whichever of them the level had opened.
void GameManager::CloseMoneyBubbles() {
  _uIManager->CloseOverlay(OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI);
  _uIManager->CloseOverlay(OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI);
}

void GameManager::OpenLevel(int newIndex) {
  if (newIndex < 0 || _levelManager->_levels.empty()) {
    Log::Error("Level couldn't be found!");
    return;
  }
  // The place is set before the running game is won, because winning leads on to the next level.
  // With no game running, only the place changes.
  _levelManager->PlaceBefore(newIndex);
  if (auto* game = Managers::MiniGameSystemManager::CurrentMiniGameManager()) game->FinishMiniGame(true);
}
