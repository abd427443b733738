/*
 * A drag sets a target height, and the shirt glides toward it frame by frame. Once the timer has
 * ended and the shirt is above the water line, the controller lets go of the dpad and hands over
 * to the manager, which celebrates, scores and then ends the game. Each side keeps a flag so that
 * its finish runs once.
 */
#include "game/minigames/shirt_soak/shirt_soak_game.h"

#include "game/core/haptics/vibration_manager.h"

namespace MiniGame::TirvoSpotlume_MiniGame::TirvoSpotlume_Scripts {

using GameMechBehaviours::MiniGames::GameOf;
using namespace engine;
using Managers::VibrationManager;

namespace {

constexpr float kScoreDelay = .5f;
constexpr float kFinishDelay = 1.5f;
constexpr float kLiftOutSeconds = .3f;

}  // namespace

void TirvoTshirtController::OnStart() {
  // Despite its name this is a height: the middle of the span, where ratio 0 puts the shirt.
  _referencePointZ = (MaxY + MinY) / 2;
  Attach(*_inputManager);
  _targetMovementPosition = _tshirt->Position();
}

void TirvoTshirtController::OnObjectDragged(Vec2 ratio) {
  const float toward = ratio.y > 0 ? MaxY : MinY;
  // With a span from -2.05 to .85 the middle is -.6, so a ratio of .5 gives .125 and -.5 gives
  // -1.325.
  _targetMovementPosition.y = Lerp(_referencePointZ, toward, std::abs(ratio.y));
  _targetMovementPosition.z = _tshirt->Position().z;
}

void TirvoTshirtController::OnObjectSelected() { VibrationManager::Vibrate(HapticType::Success); }
void TirvoTshirtController::OnObjectReleased() { VibrationManager::Vibrate(HapticType::HeavyImpact); }

void TirvoTshirtController::OnFrame() {
  _tshirt->SetPosition(Glide(_tshirt->Position()));
  if (!TimerBehaviour->TimerEnd || _tshirt->Position().y <= kOutOfWaterY || _isGameFinished) return;
  TimerBehaviour->DestroyTimer();
  Dispose();
  GameOf<TirvoSpotlumeMinigameManager>(*this)->FinishGame();
  _isGameFinished = true;
}

void TirvoTshirtController::MoveFinishPosition() {
  Destroy();
  Dispose();
  tween::MoveAxis(*_tshirt, 1, 0, kLiftOutSeconds);
}

void TirvoSpotlumeMinigameManager::Score() {
  After(kScoreDelay, [this] { GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback); });
}

void TirvoSpotlumeMinigameManager::FinishGame() {
  if (std::exchange(_isFinishing, true)) return;
  tween::CancelAll(_timerBehaviour->GetObject());
  Score();
  _finishAnimation->SetEnabled(true);
  _cleanParticle->SetActive(true);
  VibrationManager::Vibrate(HapticType::Success);
  // Longer than the score's delay, so the points are given a second before the game ends.
  After(kFinishDelay, [this] { FinishMiniGame(true); });
}

}  // namespace MiniGame::TirvoSpotlume_MiniGame::TirvoSpotlume_Scripts
