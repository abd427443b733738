/*
 * Gives the mop its input and camera just before play, and at the end disposes of it before
 * scoring and scheduling the finish.
 */
#include "game/minigames/mopping/mopping_game.h"

namespace MopUp {

void MopUpMiniGameManager::FinishGame() {
  _mopMover->Dispose();
  Score();
  After(kFinishDelay, [this] { FinishMiniGame(true); });
}

void MopUpMiniGameManager::Score() { GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback); }

void MopUpMiniGameManager::OnJustBeforeMiniGameActivated(int /*levelIndex*/) {
  _mopMover->Initialize(*_inputManager, *_camera);
}

}  // namespace MopUp
