/*
 * Runs one round of dish washing as a chain of events and tweens. The minigame manager creates a
 * level and has it slide the dish in; when that tween ends, the brush starts to listen to the
 * input. A drag that finds little enough dirt left sends the dish away, and its return starts the
 * "Clean" animation, whose closing event passes through the level back to the manager, which
 * scores and ends the game. Each stage is started by the end of the one before, so a lost callback
 * stalls the round.
 */
#include "game/minigames/dish_brushing/dish_brushing_game.h"

#include "engine/scene/tween.h"
#include "game/core/haptics/vibration_manager.h"

namespace MiniGame::BrushingDishes_Minigame::BrushingDishes_Scripts {

using namespace engine;
using Managers::VibrationManager;

namespace {

constexpr float kShowDelay = .1f;
constexpr float kSlideSeconds = .2f;
constexpr float kCarrySeconds = 1;
constexpr float kCarriedWait = .4f;
constexpr float kBackWait = .1f;
constexpr float kFinishDelay = .3f;
constexpr float kFinishSmoothTime = .25f;
constexpr float kAwayX = 15;

}  // namespace

void DishBehaviour::CleanIt() {
  // The exchange sets the flag and returns its old value, so a second call stops here and
  // OnCleaned fires once, 1.4 seconds after the first.
  if (std::exchange(_isCleaned, true)) return;
  tween::Move(GetObject(), _targetTransform->Position(), kCarrySeconds).OnComplete([this] {
    After(kCarriedWait, [this] { OnCleaned(); });
  });
}

void DishBehaviour::DeactivatePaintables() {
  for (const auto& paintable : _paintables) paintable->GetObject().SetActive(false);
}

void DishBehaviour::PlayAnimationForCleanDish() { _animator->SetTrigger(Clean); }

void DishBehaviour::OnFinish() { _levelManager->Finished(); }

void BrushController::Initialize(BrushingDishesInputManager& input) {
  _brushInputManager = input;
  input.OnDrag.Add(this, &BrushController::OnObjectDragged);
  input.OnSelected.Add(this, &BrushController::OnObjectSelected);
  input.OnRelease.Add(this, &BrushController::OnObjectRelease);
  ResetTarget();
}

void BrushController::Deactivate() {
  if (_brushInputManager) {
    _brushInputManager->OnDrag.Remove(this, &BrushController::OnObjectDragged);
    _brushInputManager->OnSelected.Remove(this, &BrushController::OnObjectSelected);
    _brushInputManager->OnRelease.Remove(this, &BrushController::OnObjectRelease);
  }
  _isGameFinished = true;
}

void BrushController::OnObjectSelected(Vec3 /*movement*/) {
  _brushingEffect->SetActive(true);
  VibrationManager::Vibrate(HapticType::MediumImpact);
  Activate();
}

void BrushController::OnObjectRelease() {
  _brushingEffect->SetActive(false);
  VibrationManager::Vibrate(HapticType::SoftImpact);
}

void BrushController::OnObjectDragged(Vec3 movement) {
  if (_isGameFinished) return;
  const int count = _counter->Count();
  // Buzzes by the count's divisibility, so the feel varies as dirt goes: 6 gives the light impact,
  // 9 the soft one and 7 none.
  if (count % 2 == 0) {
    VibrationManager::Vibrate(HapticType::LightImpact);
  } else if (count % 3 == 0) {
    VibrationManager::Vibrate(HapticType::SoftImpact);
  }
  if (IsBelowPaintBias()) Finish();
  StepTarget(movement);
  // Finish sets this flag within the same call, so the drag that ends the scrubbing makes one step
  // towards the finish position. Later drags return at the top.
  if (_isGameFinished) {
    DampedStep(FinishGamePosition, kFinishSmoothTime);
  } else {
    DampedStep(_targetMovementPosition, _smoothDampTime);
  }
}

void BrushController::Finish() {
  _brushingEffect->SetActive(false);
  _isGameFinished = true;
  _dishBehaviour->CleanIt();
  Object& brush = GetObject();
  // The brush backs off by 1 in x, then sweeps out the other way. The lambda refers to the object
  // itself, not to the local name, so the object must outlive both tweens.
  tween::MoveAxis(brush, 0, brush.Position().x - 1, .3f).OnComplete([&brush] {
    tween::MoveAxis(brush, 0, kAwayX, .5f);
  });
}

void BrushingDishesLevelManager::Initialize(BrushingDishesInputManager& inputManager) {
  _inputManager = inputManager;
  _dishBehaviour->Initialize();
  _dishBehaviour->OnCleaned.Add(this, &BrushingDishesLevelManager::OnWashedDish);
}

void BrushingDishesLevelManager::ShowDish() {
  tween::Move(_dishBehaviour->GetObject(), dishTransform->Position(), kSlideSeconds).OnComplete([this] {
    // Subscribing only now keeps drags from scrubbing a dish that is still sliding in.
    _brushController->Initialize(*_inputManager);
  });
}

void BrushingDishesLevelManager::OnWashedDish() {
  _dishBehaviour->OnCleaned.Remove(this, &BrushingDishesLevelManager::OnWashedDish);
  _detailCleaner->SetActive(true);
  _brushController->Deactivate();
  _dishBehaviour->DeactivatePaintables();
  _bubbles->SetActive(true);
  tween::Move(_dishBehaviour->GetObject(), dishTransform->Position(), kSlideSeconds).OnComplete([this] {
    After(kBackWait, [this] { _dishBehaviour->PlayAnimationForCleanDish(); });
  });
}

void BrushingDishesMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
  // Level numbers wrap: with two prefabs, index 5 picks the second. An empty list would make this
  // a division by zero.
  const auto& level = _levelPrefabs[static_cast<size_t>(minigameLevelIndex) % _levelPrefabs.size()];
  _currentLevel = Instantiate(level, GetObject());
  _currentLevel->Initialize(*_inputManager);
  _currentLevel->OnFinish.Add(this, &BrushingDishesMinigameManager::OnFinished);
}

void BrushingDishesMinigameManager::OnJustAfterMiniGameActivated() {
  After(kShowDelay, [this] { _currentLevel->ShowDish(); });
}

void BrushingDishesMinigameManager::OnFinished() {
  GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback);
  _currentLevel->OnFinish.Remove(this, &BrushingDishesMinigameManager::OnFinished);
  VibrationManager::Vibrate(HapticType::Success);
  After(kFinishDelay, [this] { FinishMiniGame(true); });
}

}  // namespace MiniGame::BrushingDishes_Minigame::BrushingDishes_Scripts
