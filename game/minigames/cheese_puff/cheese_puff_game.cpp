/*
 * Runs the clean-up in two stages, puffs first and dust second. When the nozzle's count reaches
 * the puff total it raises CleaningFinished, and the manager answers by retiring the collector and
 * switching on the vacuum's input and tool. FinishGame later scores and ends the round after a
 * short delay. A flag for each of these two steps lets it run only once.
 */
#include "game/minigames/cheese_puff/cheese_puff_game.h"

#include "game/core/haptics/vibration_manager.h"

namespace MiniGame::CheesyPuff_Minigame::CheesyPuff_Scripts {

using GameMechBehaviours::MiniGames::GameOf;
using namespace engine;
using Managers::VibrationManager;

namespace {

void SetOpen(Animator* animator, bool isOpening) {
  if (animator) animator->SetTrigger(isOpening ? "Open" : "Close");
}

}  // namespace

void CheesePuffCollector::SetCollectedItem(int value) {
  _collectedItem = value;
  const auto game = GameOf<CheesePuffMinigameManager>(*this);
  // The test is for equality, so the count has to land on the total: with 26 puffs, the 26th
  // arrival raises the event.
  if (game && value == game->TotalCheesePuffs()) CleaningFinished();
}

void CheesePuffCollectorController::Animate(bool isOpening) { SetOpen(_animator.Get(), isOpening); }

void CheesePuffCollectorController::OnStart() {
  SwitchedCollectorTool::OnStart();
  Animate(true);
}

void CheeseVacuumController::Animate(bool isOpening) { SetOpen(_animator.Get(), isOpening); }

void CheeseVacuumController::OnStart() {
  Attach();
  _enabled = true;
}

void CheeseVacuumController::OnObjectSelected() {
  VibrationManager::Vibrate(HapticType::HeavyImpact);
  VibrationManager::ContinuousHaptic(kHumIntensity, .13f, 99, this, true);
  _continuousPlaying = true;
  if (_paintObject) _paintObject->SetActive(true);
}

void CheeseVacuumController::OnObjectRelease() {
  VibrationManager::StopHumming();
  VibrationManager::Vibrate(HapticType::SoftImpact);
  _continuousPlaying = false;
}

void CheesePuffMinigameManager::OnJustBeforeMiniGameActivated(int) {
  // Dropping this manager's earlier subscription first keeps a repeated activation from
  // subscribing it twice.
  _collectorCleanerObjects.Collector->CleaningFinished.RemoveAll(this);
  _collectorCleanerObjects.Collector->CleaningFinished.Add(this, &CheesePuffMinigameManager::FirstCleaningFinished);
}

void CheesePuffMinigameManager::FirstCleaningFinished() {
  if (std::exchange(_isVacuuming, true)) return;
  _collectorCleanerObjects.InputManager->GetObject().SetActive(false);
  _collectorCleanerObjects.Controller->Dispose();
  _collectorCleanerObjects.Controller->Animate(false);
  _vacuumCleanerObjects.InputManager->GetObject().SetActive(true);
  // The vacuum's animator sits on this object, which starts inactive, so the object is switched on
  // before it is told to open.
  _vacuumCleanerObjects.Controller->GetObject().SetActive(true);
  _vacuumCleanerObjects.Controller->Animate(true);
  if (_particleAnimator) _particleAnimator->SetTrigger("Start");
}

void CheesePuffMinigameManager::FinishGame() {
  if (std::exchange(_isFinishing, true)) return;
  Score();
  if (_particleAnimator) _particleAnimator->SetTrigger("Start");
  _vacuumCleanerObjects.Controller->Dispose();
  _vacuumCleanerObjects.Controller->Animate(false);
  // The closing clip takes .3 s, so the vacuum has shrunk away before the .75 s are up.
  After(kSecondsToFinish, [this] { FinishMiniGame(true); });
}

}  // namespace MiniGame::CheesyPuff_Minigame::CheesyPuff_Scripts
