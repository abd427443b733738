/*
 * Runs the slime game from the first drag to the finish. The manager has the gameplay object
 * switch on one level, whose slime then goes from Apply through Remove to Finish. Drags raise four
 * blend weights, a held finger then plays the bending clip, and an event in that clip ends the
 * work. The news travels back through events, from slime to level to gameplay, which tells the
 * manager after a short wait.
 */
#include "game/minigames/keyboard_slime/keyboard_slime_game.h"

#include "engine/core/time.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/core/toolbox/rewarded_object_manager.h"

namespace Minigame::KeyboardCleaning {

using GameMechBehaviours::MiniGames::GameOf;
using namespace engine;
using Managers::VibrationManager;

namespace {

constexpr float kBendSpeed = .5f;  // while a finger is down
constexpr float kRemoveEndSpeed = .75f;
constexpr float kVibrationGap = .2f;  // seconds
constexpr float kStepCap = 50;        // per drag, of a weight's 100

}  // namespace

void KC_SlimeBehaviour::Initialize() {
  _clicked = false;
  _totalShapeValue = 0;
  _blendShapeNoticer->OnDragged.Add(this, &KC_SlimeBehaviour::MeasureDrag);
  _blendShapeNoticer->OnSelected.Add(this, &KC_SlimeBehaviour::Click);
  _blendShapeNoticer->OnRelease.Add(this, &KC_SlimeBehaviour::Release);
  _animEvent->AnimEventOccuredNonParam.Add(this, &KC_SlimeBehaviour::BendAnimEnd);
}

// A slanted drag feeds two shapes, one per axis, and an axis that hasn't moved feeds none.
void KC_SlimeBehaviour::MeasureDrag(float x, float y) {
  if (_state != State::Apply) return;
  if (x > 0) ApplyValueToBlend(1, std::abs(x));
  if (x < 0) ApplyValueToBlend(0, std::abs(x));
  if (y > 0) ApplyValueToBlend(3, std::abs(y));
  if (y < 0) ApplyValueToBlend(2, std::abs(y));
}

void KC_SlimeBehaviour::ApplyValueToBlend(int index, float value) {
  Vibrate();
  const float from = _shapeValues[index];
  // A drag of .02 screen widths asks for a step of 24. One of .05 would ask for 60 and is held to
  // 50. SmoothDamp then covers only part of that step in this call.
  const float toward = from + std::clamp(_deltaToValueFactor * value, 0.f, kStepCap);
  _shapeValues[index] = std::clamp(SmoothDamp(from, toward, velocity, _smoothTime, Time::Delta()), 0.f, 100.f);
  _blendReadySlime->SetBlendWeight(index, _shapeValues[index]);
  EvaluateResult();
}

float KC_SlimeBehaviour::TotalShapeValues() {
  _totalShapeValue = 0;
  for (const float value : _shapeValues) _totalShapeValue += value;
  return _totalShapeValue;
}

void KC_SlimeBehaviour::EvaluateResult() {
  // Each weight stops at 100, so three full ones give 300 and the fourth must still pass 92: no
  // direction can be skipped. The state is checked again because the sideways half of a drag may
  // have ended this stage before the upright half arrives.
  if (_state != State::Apply || TotalShapeValues() <= _maxBlendShapeValue) return;
  _blendReadySlime->GetObject().SetActive(false);
  _dirtsContainer->SetActive(false);
  _animReadySlime->GetObject().SetActive(true);
  _state = State::Remove;
  _animReadySlime->Play("Slime_Bend");
  // Holds the clip on its first pose until OnFrame sees a finger down.
  _animReadySlime->_speed = 0;
  // The finger that finished the stretching doesn't count; bending waits for a new press.
  _clicked = false;
  VibrationManager::Vibrate(HapticType::Success);
}

void KC_SlimeBehaviour::OnFrame() {
  if (_state != State::Remove) return;
  // Letting go pauses the clip where it is, and the next press carries on from there.
  _animReadySlime->_speed = _clicked ? kBendSpeed : 0;
  if (_clicked) Vibrate();
}

void KC_SlimeBehaviour::BendAnimEnd() {
  // The event fires again on every loop of the clip; only the first ends the work.
  if (_state != State::Remove) return;
  _state = State::Finish;
  if (const auto game = GameOf<KC_MinigameManager>(*this)) {
    game->GainScore(KC_MinigameManager::kScore, UI::Panels::FeedbackType::SmallFeedback);
  }
  // OnFrame no longer sets the speed in this state, so it is set here, and the ending plays
  // whether or not a finger is down.
  _animReadySlime->_speed = kRemoveEndSpeed;
  _animReadySlime->SetTrigger("RemoveEnd");
  _blendShapeNoticer->DisableInput();
  VibrationManager::Vibrate(HapticType::Success);
  WorkCompleted();
}

void KC_SlimeBehaviour::Vibrate() {
  if (!_vibrateEnabled) return;
  // Ticks asked for while the flag is down are dropped, not queued.
  _vibrateEnabled = false;
  VibrationManager::Vibrate(HapticType::SoftImpact);
  After(kVibrationGap, [this] { _vibrateEnabled = true; });
}

}  // namespace Minigame::KeyboardCleaning

void KC_LevelBehaviour::InitializeLevel() {
  _slime->Initialize();
  _slime->WorkCompleted.Add(this, &KC_LevelBehaviour::CompleteLevel);
}

void KC_LevelBehaviour::SwitchMaterial(const engine::Material& material) {
  for (const auto& mesh : _slimeMeshes) mesh->_material = material;
}

namespace MiniGame::KeyboardCleaning {

using GameMechBehaviours::MiniGames::GameOf;
using Minigame::KeyboardCleaning::KC_MinigameManager;

void KC_Gameplay::Initialize(int index) {
  const int count = static_cast<int>(_levelsList.size());
  // Wraps negative indices too: with three levels, -1 gives 2 and 4 gives 1. The list must not be
  // empty.
  _currentLevel = _levelsList[(index % count + count) % count];
  _currentLevel->GetObject().SetActive(true);
  _currentLevel->InitializeLevel();
  _currentLevel->LevelCompleted.Add(this, &KC_Gameplay::FinishLevel);
}

void KC_Gameplay::SwitchSlime() {
  const auto game = GameOf<KC_MinigameManager>(*this);
  if (!game || !_currentLevel) return;
  const int index = Managers::RewardedObjectManager::GetSelectedItem(MiniGameTypes::KeyboardCleaning);
  // With no valid choice the slime keeps the material it has.
  if (index < 0 || index >= std::ssize(game->ToolMaterials)) return;
  _currentLevel->SwitchMaterial(game->ToolMaterials[index]);
}

void KC_Gameplay::FinishLevel() {
  // The exchange returns the old value, so only the first call gets past.
  if (std::exchange(_isFinishing, true)) return;
  After(.75f, [this] {
    // Looked up when the wait is over, since the game may have gone by then.
    if (const auto game = GameOf<KC_MinigameManager>(*this)) game->FinishMiniGame(true);
  });
}

}  // namespace MiniGame::KeyboardCleaning

namespace Minigame::KeyboardCleaning {

void KC_MinigameManager::InitializeGame(int minigameLevelIndex) { _gamePlay->Initialize(minigameLevelIndex); }

// The level must have been chosen by now, or SwitchSlime returns without doing anything.
void KC_MinigameManager::OnJustAfterMiniGameActivated() {
  _gamePlay->SwitchSlime();  // the slime is the chosen tool's from the start; a choice in the tray switches it after
  _toolSetHandler->OnObjectChanged.Add(_gamePlay.Get(), &MiniGame::KeyboardCleaning::KC_Gameplay::SwitchSlime);
}

}  // namespace Minigame::KeyboardCleaning
