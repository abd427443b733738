/*
 * Watches the count of clean texels at each physics step and, past the threshold, has the manager
 * score, play the finish and end the game.
 */
#include "game/minigames/mall/mall_game.h"

#include "game/core/haptics/vibration_manager.h"

namespace MiniGame::MallCleaning_Minigame::MallCleaning_Scripts {

using GameMechBehaviours::MiniGames::GameOf;
using Managers::VibrationManager;

namespace {

constexpr int kScore = 120;
constexpr float kFinishDelay = 1.25f;

}  // namespace

void MallCleanerController::OnPhysicsStep() {
  // The count can stay past the threshold, so the flag is what keeps later steps from scoring and
  // finishing again.
  if (!_gameFinished && ChangeCounter->Count() > kCleanTexelsToFinish) {
    Dispose();
    GameOf<MallCleaningMinigameManager>(*this)->FinishGame();
    _gameFinished = true;
  }
  HummingMover::OnPhysicsStep();
}

void MallCleaningMinigameManager::FinishGame() {
  GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback);
  _finishAnimation->SetEnabled(true);
  // The 1.25 second wait lets the 1.2 second finish clip play out first.
  After(kFinishDelay, [this] { FinishMiniGame(true); });
}

void MallCleaningMinigameManager::Score() { GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback); }

void MallCleaningMinigameManager::OnJustAfterMiniGameActivated() { _mallCleanerController->OnInitialize(); }

}  // namespace MiniGame::MallCleaning_Minigame::MallCleaning_Scripts
