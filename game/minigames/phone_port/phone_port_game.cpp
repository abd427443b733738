/*
 * Plays a level as a chain of two timed stages. Activation creates one gameplay and starts it;
 * from then on each SetNewStage call closes the running stage and schedules the next one or the
 * end of the game.
 */
#include "game/minigames/phone_port/phone_port_game.h"

namespace MiniGame::CleanPhone {

using GameMechBehaviours::MiniGames::GameOf;
using namespace engine;
using Minigame::CleanPhone::CP_MinigameManager;

namespace {

constexpr float kFirstStageDelay = .5f;
constexpr float kBetweenStages = 1;
constexpr float kExitDelay = .5f;
constexpr float kFinishDelay = 1.25f;
constexpr float kLateFinishDelay = 1.75f;

}  // namespace

void CP_StageBehaviour::InitializeStage(CP_Gameplay& gamePlay) {
  _stick->GetObject().SetActive(true);
  _stick->InitializeStick();
  _interaction->InitializeInteraction(gamePlay);
  _phoneAnimator->SetTrigger("Enter");
}

void CP_StageBehaviour::FinishStage(int index) {
  _phoneAnimator->SetTrigger("Exit");
  if (index == 0) {
    _stick->ExitAnimation();
  } else {
    _stick->FinishMovement();
  }
}

void CP_Gameplay::InitializeGamePlay() {
  _currentStageIndex = 0;
  SetNewStage(false);
}

// The index counts calls and moves on at once, before the delayed start has run. The first call
// leads to stage 0, the second swaps it for stage 1, the third finishes and alone heeds
// isLateFinish; later calls only raise the count.
void CP_Gameplay::SetNewStage(bool isLateFinish) {
  switch (_currentStageIndex) {
    case 0:
      After(kFirstStageDelay, [this] { StartStage(0); });
      break;
    case 1:
      FinishStage(0);
      After(kBetweenStages, [this] { StartStage(1); });
      break;
    case 2:
      FinishStage(1);
      // Starting .5 s in leaves the exit .75 s before a normal finish and 1.25 s before a late
      // one.
      if (_gamePlayAnimator) After(kExitDelay, [this] { _gamePlayAnimator->SetTrigger("Exit"); });
      GameOf<CP_MinigameManager>(*this)->Finish(isLateFinish ? kLateFinishDelay : kFinishDelay);
      break;
    default:
      break;
  }
  ++_currentStageIndex;
}

void CP_Gameplay::StartStage(int index) {
  CP_StageBehaviour& stage = *_stages.at(index);
  stage.GetObject().SetActive(true);
  stage.InitializeStage(*this);
}

void CP_Gameplay::FinishStage(int index) { _stages.at(index)->FinishStage(index); }

}  // namespace MiniGame::CleanPhone

namespace Minigame::CleanPhone {

void CP_MinigameManager::Finish(float delay) {
  After(delay, [this] { FinishMiniGame(true); });
}

void CP_MinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
  const int count = static_cast<int>(_gamePlays.size());
  // Wraps negative indices too: with two entries, 3 gives 1 and -1 gives (-1 + 2) % 2 = 1. The
  // list must not be empty, as its size is the divisor.
  _currentGameplay = Instantiate(_gamePlays[(minigameLevelIndex % count + count) % count], GetObject());
  _camera = _currentGameplay->_levelCamera;
  // A photographed instance keeps its first look: its stages would otherwise start on a timer.
  if (!IsForThumbnail()) _currentGameplay->InitializeGamePlay();
}

}  // namespace Minigame::CleanPhone
