/*
 * Steps a level through its stage objects and finishes it once. `SetNewStage` enters a stage, the
 * frame callback tests it, and a passed test schedules the next call after a pause.
 * `_stageInitialized` is off during that pause, so one stage cannot schedule two moves.
 */
#include "game/minigames/shared/staged_game_play.h"

using namespace engine;

namespace {

constexpr int kFirstStage = 0;
constexpr int kSecondStage = 1;
constexpr float kPauseAfterStage = 2;
constexpr int kLeastCoatToClean = 1000;
constexpr int kScore = 200;

}  // namespace

GameMechBehaviours::MiniGames::MiniGameManager& StagedGamePlay::Host() const {
  return *GameMechBehaviours::MiniGames::GameOf<GameMechBehaviours::MiniGames::MiniGameManager>(*this);
}

void StageBehaviour::FinishCurrentStage() { _gamePlay->SetNewStage(); }

void StagedGamePlay::BeginStages() {
  // `SetNewStage` increments before it indexes, so -1 leads to stage 0.
  _currentStageIndex = -1;
  _isFinished = false;
  SetNewStage();
  _secondStageStarts = false;
}

void StagedGamePlay::SetNewStage() {
  if (_isFinished) return;
  // The signed size matters: with no stages, -1 >= -1 holds and the level finishes at once.
  if (_currentStageIndex >= std::ssize(_stages) - 1) {
    _isFinished = true;
    _stageInitialized = false;
    return FinishGamePlay();
  }
  SetCurrentStage(*_stages[++_currentStageIndex]);
  SetToolType(_currentStageIndex);
  _stageInitialized = true;
}

void StagedGamePlay::SetCurrentStage(StageBehaviour& stage) {
  for (const auto& other : _stages) other->GetObject().SetActive(false);
  stage.GetObject().SetActive(true);
  stage.InitializeStage(*this);
}

void StagedGamePlay::OnFrame() {
  if (!_stageInitialized) return;
  if (_currentStageIndex == kFirstStage) {
    if (!IsFirstStageDone()) return;
    _stageInitialized = false;
    After(kPauseAfterStage, [this] { SetNewStage(); });
    return;
  }
  if (_currentStageIndex != kSecondStage) return;
  const int count = _counters[kSecondStage]->Count();
  // A counter that starts at 0 is already below the finishing value; without this latch the stage
  // would end before anything was laid on.
  if (!_secondStageStarts) {
    _secondStageStarts = count > kLeastCoatToClean;
  } else if (count < WateringCompleteValue) {
    _stageInitialized = false;
    After(kPauseAfterStage, [this] {
      Host().GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback);
      SetNewStage();
    });
  }
}
