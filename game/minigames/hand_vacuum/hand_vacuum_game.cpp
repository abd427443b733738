/*
 * Counts the snacks that reach the nozzle and ends the game once the level's full number is in.
 * Activation creates the level and takes its camera and total, then registers its tools; each
 * arrival then goes through IncreaseCollected, and the last one leads to FinishGame.
 */
#include "game/minigames/hand_vacuum/hand_vacuum_game.h"

#include "game/core/haptics/vibration_manager.h"
#include "game/core/toolbox/rewarded_object_manager.h"

namespace MiniGame::VacuumCleaner_Minigame::VacuumCleaner_Scripts {

using GameMechBehaviours::MiniGames::GameOf;
using namespace engine;
using Managers::VibrationManager;
using UI::Panels::FeedbackType;

namespace {

constexpr float kSecondsToFinish = 1;
constexpr float kScoreDelay = .5f;

}  // namespace

void HandheldVacuumCleaner::OnArrived() {
  if (const auto game = GameOf<HandheldCleanerMinigameManager>(*this)) game->IncreaseCollected();
}

void HandheldCleanerMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
  const int count = static_cast<int>(HandheldLevelBehaviours.size());
  // Wraps an index of either sign: with two levels, 5 gives 1 and -1 gives (-1 + 2) % 2 = 1. The
  // list must not be empty.
  _levelIndex = (minigameLevelIndex % count + count) % count;
  _level = Instantiate(HandheldLevelBehaviours[_levelIndex], GetObject());
  _camera = _level->_camera;
  _totalCollectable = static_cast<int>(_level->Collectables.size());
  _collected = 0;
}

void HandheldCleanerMinigameManager::OnJustAfterMiniGameActivated() {
  // The position in `Tools` is the tool's number, and HandleRewardedObject looks tools up by it.
  for (int tool = 0; tool < std::ssize(_level->Tools); ++tool) {
    ToolSetHandler->RegisterItemManually(*_level->Tools[tool], tool);
  }
}

void HandheldCleanerMinigameManager::HandleRewardedObject() {
  if (!_level) return;
  const int selected = Managers::RewardedObjectManager::GetSelectedItem(GameType());
  for (const auto& tool : _level->Tools) tool->SetActive(false);
  // A selection outside the list leaves all the tools hidden.
  if (selected >= 0 && selected < std::ssize(_level->Tools)) _level->Tools[selected]->SetActive(true);
}

void HandheldCleanerMinigameManager::IncreaseCollected() {
  ++_collected;
  if (_collected >= _totalCollectable) FinishGame();
}

void HandheldCleanerMinigameManager::FinishGame() {
  // Sets the flag and reads its old value in one step, so further arrivals during the closing
  // second neither score nor end the game again.
  if (std::exchange(_isFinishing, true)) return;
  GainScore(kScore, FeedbackType::SmallFeedback);
  if (CleanParticle) CleanParticle->SetActive(true);
  VibrationManager::Vibrate(HapticType::Success);
  After(kSecondsToFinish, [this] { FinishMiniGame(true); });
}

void HandheldCleanerMinigameManager::Score() {
  After(kScoreDelay, [this] { GainScore(_levelIndex == 0 ? 10 : 40, FeedbackType::SmallFeedback); });
}

}  // namespace MiniGame::VacuumCleaner_Minigame::VacuumCleaner_Scripts
