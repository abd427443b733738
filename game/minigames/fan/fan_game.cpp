#include "game/minigames/fan/fan_game.h"

namespace MiniGame::KeyboardCleaning {

namespace {

constexpr int kScore = 50;
constexpr float kShineDelay = 1;
constexpr float kFinishDelay = 1.75f;

}  // namespace

void FC_Gameplay::InitializeGamePlay() {
  _cleanParticle->SetActive(false);
  _isFinished = false;
  _fan->Initialize();
}

void FC_Gameplay::FinishGame() {
  if (std::exchange(_isFinished, true)) return;
  Minigame::FanCleaning::FC_MiniGameManager::Instance->GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback);
  After(kShineDelay, [this] { _cleanParticle->SetActive(true); });
  After(kFinishDelay, [] { Minigame::FanCleaning::FC_MiniGameManager::Instance->FinishMiniGame(true); });
}

}  // namespace MiniGame::KeyboardCleaning
