/*
 * Passes each completed level that is far enough on to the prompt, which decides for itself
 * whether to open.
 */
#include "game/core/rate_us/rate_us_manager.h"

#include "game/core/config/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/rate_us/android_rate_us.h"
#include "game/screens/ui_manager.h"

namespace Managers {

void RateUsManager::Initialize() {
  LevelManager::LevelSessionCompleted.Add(this, &RateUsManager::OnLevelSessionCompleted);
}

void RateUsManager::OnLevelSessionCompleted() {
  // The index counts from zero: with a threshold of 3, index 1 gives 2 and returns, while index 2
  // gives 3 and asks.
  if (LevelManager::Session().CurrentLevelIndex() + 1 < GameConfig::ShowRateUsAfterLevel()) return;
  GameManager::UIManager().GetOverlayUI<AndroidRateUs>(AndroidRateUs::kType)->Enable();
}

}  // namespace Managers
