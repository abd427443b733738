/*
 * Ends the minigame in two timed steps, a show with the score and then the report of success, and
 * refreshes the tool box when a reward is handled.
 */
#include "game/minigames/steering_wheel/steering_wheel_game.h"

#include "game/core/haptics/vibration_manager.h"

namespace MiniGame::SteeringWheelClean_Minigame::SteeringWheelClean_Scripts {

using namespace engine;
using Managers::VibrationManager;

namespace {

constexpr int kScore = 140;
constexpr float kShowDelay = 2;
constexpr float kEndDelay = 3;

}  // namespace

// The cloths are the tool box's pieces, so the box shows the chosen one.
void SteeringWheelMinigameManager::HandleRewardedObject() { ToolSetHandler->CheckItemsStatus(); }

void SteeringWheelMinigameManager::FinishGame() {
  if (_isFinishing) return;
  _isFinishing = true;
  After(kShowDelay, [this] {
    Score();
    _finishParticle->SetActive(true);
    _finishAnimator->SetEnabled(true);
  });
  // Both delays count from the same call, so the end comes one second after the show, not three.
  After(kEndDelay, [this] {
    VibrationManager::Vibrate(HapticType::Success);
    FinishMiniGame(true);
  });
}

void SteeringWheelMinigameManager::Score() { GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback); }

}  // namespace MiniGame::SteeringWheelClean_Minigame::SteeringWheelClean_Scripts
