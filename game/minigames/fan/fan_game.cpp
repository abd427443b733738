/*
 * Resets the level for a round and ends it once: points straight away, the shine after 1 s and the
 * game's finish at 1.75 s.
 */
#include "game/minigames/fan/fan_game.h"

using GameMechBehaviours::MiniGames::GameOf;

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
  // The exchange sets the flag and reads its old value in one step, so later clouds that get
  // outside end here.
  if (std::exchange(_isFinished, true)) return;
  const auto game = GameOf<Minigame::FanCleaning::FC_MiniGameManager>(*this);
  game->GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback);
  After(kShineDelay, [this] { _cleanParticle->SetActive(true); });
  After(kFinishDelay, [game] { game->FinishMiniGame(true); });
}

}  // namespace MiniGame::KeyboardCleaning
