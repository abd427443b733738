/*
 * Measures the spray stage and closes the game. Initialising starts the stages and zeroes the
 * measure, checks of the first stage add up the counter's changes, and the finish hides the dirt
 * and reports success to the host after a delay.
 */
#include "game/minigames/window/window_game.h"

#include "game/core/haptics/vibration_manager.h"

namespace TierCleaning {

using namespace engine;

void GlassCleaningGamePlay::InitializeGamePlay() {
  BeginStages();
  _instrument->InitializeInstrument();
  const ChangeCounter& spray = *_counters[0];
  CurentFisFisValue = 0;
  _lastFoamingCount = spray.Count();
  _isSprayMeasured = spray.IsMeasured();
}

bool GlassCleaningGamePlay::IsFirstStageDone() {
  const ChangeCounter& spray = *_counters[0];
  if (!spray.IsMeasured()) return false;
  // The first reading is where the measure starts from, not a change: an unmeasured counter reads 0.
  if (!_isSprayMeasured) {
    _isSprayMeasured = true;
    _lastFoamingCount = spray.Count();
  }
  // Readings of 100, 400 and 350 add 300 and then 50, so the total is 350, not 250.
  CurentFisFisValue += std::abs(spray.Count() - _lastFoamingCount);
  _lastFoamingCount = spray.Count();
  return CurentFisFisValue > FoamingCompleteValue;
}

void GlassCleaningGamePlay::FinishGamePlay() {
  _dirtyGlass->SetActive(false);
  _instrument->FinishInstrumentActivity();
  _finishAnimator->SetTrigger("Finish");
  Managers::VibrationManager::Vibrate(HapticType::Success);
  // Leaves time for the Finish clip, which the scene makes just as long.
  After(.75f, [this] { Host().FinishMiniGame(true); });
}

}  // namespace TierCleaning

namespace GlassCleaning {

void GlassCleaningMiniGameManager::OnJustBeforeMiniGameActivated(int) { _currentGamePlay->InitializeGamePlay(); }

}  // namespace GlassCleaning
