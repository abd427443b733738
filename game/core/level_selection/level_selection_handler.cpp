/*
 * Links the level selection page to the running game. Page events become analytics reports, and a
 * chosen level is turned into indices in LevelSelectionManager's static fields before the current
 * mini game is ended.
 */
#include "game/core/level_selection/level_selection_handler.h"

#include "game/core/game_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "sdk/core/zembrix_sdk.h"

using com::zembrix::levelselection::LevelSelectionManager;
using Managers::MiniGameSystemManager;

namespace {

void Report(std::string_view eventName, sdk::Dictionary data = {}) {
  sdk::ZembrixSDK::SendAnalyticEvent(eventName, std::move(data), {{sdk::AnalyticsOption::kWithGameProgress, true}});
}

// Negative for a level that is not listed, which CanSelect relies on.
int IndexOf(int levelID) { return GameManager::LevelManager().FindLevelIndex(static_cast<LevelIDs>(levelID)); }

}  // namespace

bool LevelSelectionHandler::CanSelect(int levelID) {
  return MiniGameSystemManager::IsPlaying() && IndexOf(levelID) >= 0;
}

void LevelSelectionHandler::OnCreate() {
  LevelSelectionManager::LevelSelected.Add(this, &LevelSelectionHandler::OnLevelSelected);
  _levelSelectionPageHandler->LevelSelectionPageOpened.Add(this, &LevelSelectionHandler::PageOpened);
  _levelSelectionPageHandler->LevelSelectionBackClicked.Add(this, &LevelSelectionHandler::BackClicked);
}

void LevelSelectionHandler::PageOpened() { Report("LS_Opened"); }

void LevelSelectionHandler::BackClicked() { Report("LS_Back"); }

void LevelSelectionHandler::OnLevelSelected(int levelID) {
  // The manager's _canSelect is optional, so the check is made here too.
  if (!CanSelect(levelID)) return;
  Report("LS_Selected", {{"LS_LevelTag", LevelName(static_cast<LevelIDs>(levelID))}});

  // Leaving index 7 for index 2 with a highest of 4 gives highest 7, selected 2 and last 7.
  // Leaving index 2 for index 5 afterwards keeps highest and last at 7.
  int& highest = LevelSelectionManager::HighestLevelIndex;
  highest = std::max(highest, Managers::LevelManager::Session().CurrentLevelIndex());
  LevelSelectionManager::SelectedLevelIndex = IndexOf(levelID);
  LevelSelectionManager::LastLevelIndex = highest;
  // Comes last, so that the indices are in place for whatever the end of the mini game sets off.
  MiniGameSystemManager::CurrentMiniGameManager()->FinishMiniGame(false);
}
