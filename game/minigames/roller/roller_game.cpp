/*
 * Runs one level of the roller game. Init builds the level, registers the roller's looks, wakes
 * the level and sets the roller going. From then on CleanerTrigger drives it: each loose piece it
 * touches goes through OnDirtClean, which counts it, may buzz and tests for the end. Finish
 * latches, so the score and the closing routine come once however many pieces follow.
 */
#include "game/minigames/roller/roller_game.h"

#include <climits>

#include "game/core/haptics/vibration_manager.h"

namespace MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts {

using namespace engine;
using Managers::VibrationManager;

namespace {

constexpr int kScore = 100;

}  // namespace

void RollerController::Init(ui::Joystick& joystick, Object& bodyParent) {
  _playerMovement->Init(joystick, *_cylinderTransform, _rotateMultiplier, bodyParent);
}

void RollAndCleanController::Init(int levelIndex) {
  Instance = this;
  const int count = static_cast<int>(levels.size());
  // The double modulo wraps negative indices too: with 3 levels, 4 gives 1 and -1 gives 2. The
  // list must not be empty.
  _currentLevel = InstantiateInactive(levels[((levelIndex % count) + count) % count], GetObject());

  auto& tools = manager->ToolSetHandler();
  tools.RegisterItemManually(_currentLevel->Items0(), 0);
  tools.RegisterItemManually(_currentLevel->Items1(), 1);
  tools.RegisterItemManually(_currentLevel->Items2(), 2);
  tools.CheckItemsStatus();  // before the level is active, so that only the chosen roller ever starts

  _currentLevel->GetObject().SetActive(true);
  // Truncated, as a share of a count is; but a share of 1 must still leave a last piece to cross the target with.
  _targetDirtCleaned =
      std::min(static_cast<int>(_currentLevel->FinishPercent() * static_cast<float>(_currentLevel->DirtCount())),
               _currentLevel->DirtCount() - 1);
  _currentLevel->Roller().Init(*_joystick, GetObject());
  _currentLevel->Roller().Control_Activate();
}

// The sum is made in 64 bits, so the counter goes back to 0 on reaching INT_MAX instead of
// overflowing.
void RollAndCleanController::OnFrame() { _vibrationCounter = static_cast<int>((_vibrationCounter + 1LL) % INT_MAX); }

bool RollAndCleanController::IsLooseDirt(const Collider& collider) const {
  return _currentLevel && dynamic_cast<const BoxCollider*>(&collider) &&
         collider.GetObject().IsUnder(_currentLevel->DirtsParent());
}

void RollAndCleanController::OnDirtClean() {
  ++_dirtCounter;
  Vibrate();
  ControlLevel();
}

void RollAndCleanController::ControlLevel() {
  // Strictly more than the target: with 10 pieces and a share of 1 the target is 9, and the tenth
  // piece ends the level.
  if (_dirtCounter > _targetDirtCleaned) Finish();
}

void RollAndCleanController::Vibrate() {
  if (_vibrationCounter < _vibrationReleaseTarget) return;
  VibrationManager::Vibrate(HapticType::LightImpact);
  _vibrationCounter = 0;
}

void RollAndCleanController::Finish() {
  if (_finished) return;
  _finished = true;
  StartRoutine(Finishing());
}

Routine RollAndCleanController::Finishing() {
  // Hides only the dirt still lying; pieces already picked up hang under the roller and stay in
  // view.
  _currentLevel->DirtsParent().SetActive(false);
  _currentLevel->Roller().Control_DeActivate();
  _currentLevel->FinishAnimation();
  manager->GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback);
  co_await wait::Seconds(FinishAnimStartTime);
  manager->FinishMiniGame(true);
}

void CleanerTrigger::OnTriggerEnter(Collider& other) {
  if (!_controller || !_controller->IsLooseDirt(other)) return;
  other.SetEnabled(false);
  other.Destroy();
  // Once out from under the dirt's parent, the piece fails IsLooseDirt and can't be counted again.
  other.GetObject().SetParent(&GetObject());
  _controller->OnDirtClean();
}

}  // namespace MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts
