#include "game/minigames/tyre/tyre_game.h"

namespace TierCleaning {

using namespace engine;

namespace {

constexpr int kFoamStage = 0;
constexpr int kRinseStage = 1;
constexpr float kPauseAfterStage = 2;
constexpr int kLeastFoamToRinse = 1000;
constexpr int kScore = 200;

}  // namespace

void TierCleaningStageBehaviour::InitializeStage(TierCleaningGamePlay& gamePlay) { _gamePlay = gamePlay; }
void TierCleaningStageBehaviour::FinishCurrentStage() { _gamePlay->SetNewStage(); }

void TierCleaningGamePlay::InitializeGamePlay(TierCleaningInputManager& input) {
  _currentStageIndex = -1;
  SetNewStage();
  _hose->InitializeHose(input);
  _washingPartStarts = false;
}

void TierCleaningGamePlay::SetNewStage() {
  if (_currentStageIndex >= std::ssize(_stages) - 1) return FinishGamePlay();
  SetCurrentStage(*_stages[++_currentStageIndex]);
  _hose->SetHoseType(_currentStageIndex);
  _stageInitialized = true;
}

void TierCleaningGamePlay::SetCurrentStage(TierCleaningStageBehaviour& stage) {
  for (const auto& other : _stages) other->GetObject().SetActive(false);
  stage.GetObject().SetActive(true);
  stage.InitializeStage(*this);
}

void TierCleaningGamePlay::OnFrame() {
  if (!_stageInitialized) return;
  const int count = _counters[_currentStageIndex]->Count();
  if (_currentStageIndex == kFoamStage && count > FoamingCompleteValue) {
    _stageInitialized = false;
    After(kPauseAfterStage, [this] { SetNewStage(); });
  } else if (_currentStageIndex == kRinseStage && !_washingPartStarts) {
    _washingPartStarts = count > kLeastFoamToRinse;
  } else if (_currentStageIndex == kRinseStage && count < WateringCompleteValue) {
    _stageInitialized = false;
    After(kPauseAfterStage, [this] {
      TierCleaningMiniGameManager::Instance->GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback);
      SetNewStage();
    });
  }
}

void TierCleaningGamePlay::FinishGamePlay() {
  if (_levelCompleteObjectAnim) _levelCompleteObjectAnim->SetTrigger("Finish");
  _dirtyTyre->SetActive(false);
  _finishCleanParticle->SetActive(true);
  _hose->FinishHoseActivity();
  After(.75f, [] { TierCleaningMiniGameManager::Instance->FinishMiniGame(true); });
}

void TierCleaningMiniGameManager::InitializeMiniGame(int index) {
  _toolSetHandler->Initialize(*this);
  _currentGamePlay = Instantiate(_levels[index % _levels.size()], GetObject());
  _camera = _currentGamePlay->_levelCamera;
  _currentGamePlay->InitializeGamePlay(*_inputManager);
}

void TierCleaningMiniGameManager::ToolSetHandler() {
  _toolSetHandler->RegisterItemManually(_currentGamePlay->Items0, 0);
  _toolSetHandler->RegisterItemManually(_currentGamePlay->Items1, 1);
  _toolSetHandler->RegisterItemManually(_currentGamePlay->Items2, 2);
  _toolSetHandler->CheckItemsStatus();
}

}  // namespace TierCleaning
