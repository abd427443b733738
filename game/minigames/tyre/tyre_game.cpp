/*
 * Starts and ends a level: the manager instantiates one, takes over its camera and hands it the
 * input, and registers its tools in a separate, later step.
 */
#include "game/minigames/tyre/tyre_game.h"

namespace TierCleaning {

using namespace engine;

void TierCleaningGamePlay::InitializeGamePlay(TierCleaningInputManager& input) {
  BeginStages();
  _hose->InitializeHose(input);
}

void TierCleaningGamePlay::FinishGamePlay() {
  if (_levelCompleteObjectAnim) _levelCompleteObjectAnim->SetTrigger("Finish");
  _dirtyTyre->SetActive(false);
  _finishCleanParticle->SetActive(true);
  _hose->FinishHoseActivity();
  // The same .75 seconds as the level's finish clip, so the wheel has turned before the result
  // comes.
  After(.75f, [this] { Host().FinishMiniGame(true); });
}

void TierCleaningMiniGameManager::InitializeMiniGame(int index) {
  // The modulo repeats the levels: of three, index 4 gives level 1.
  _currentGamePlay = Instantiate(_levels[index % _levels.size()], GetObject());
  _camera = _currentGamePlay->_levelCamera;
  _currentGamePlay->InitializeGamePlay(*_inputManager);
}

void TierCleaningMiniGameManager::RegisterTools() {
  _toolSetHandler->RegisterItemManually(_currentGamePlay->Items0, 0);
  _toolSetHandler->RegisterItemManually(_currentGamePlay->Items1, 1);
  _toolSetHandler->RegisterItemManually(_currentGamePlay->Items2, 2);
}

}  // namespace TierCleaning
