/*
 * Runs the washing loop from a finger's touch to the end of the game. The manager instantiates a
 * level, hands it the tap, painter and input, and after a short delay has it slide the first dish
 * under the spout. A press opens the tap, and a drag spins the dish and checks how much dirt is
 * left. A clean dish raises `OnWashed`, the level moves it to its clean place, and the end of that
 * move brings the next dish or finishes the game.
 */
#include "game/minigames/dish_washing/dish_washing_game.h"

#include "engine/core/time.h"
#include "game/core/haptics/vibration_manager.h"

namespace MiniGame::WashingDishes_Minigame::WashingDishes_Scripts {

using namespace engine;
using Managers::VibrationManager;

namespace {

constexpr float kWaterSeconds = .2f;
constexpr float kTiltSeconds = .1f;
constexpr float kOpenTilt = -15;  // degrees about z
constexpr float kMoveSeconds = .2f;
constexpr float kCleanEffectDelay = .1f;
constexpr float kFirstDishDelay = .1f;
constexpr float kFinishDelay = .7f;

Quat TiltedBy(float degrees) { return Euler(0, 0, degrees); }

/// Moves and turns an object to another's world placement; `arrived` runs when the turn is done.
void MoveInto(Object& object, const Object& place, Action arrived) {
  tween::Move(object, place.Position(), kMoveSeconds);
  tween::Rotate(object, Euler(place.EulerAngles()), kMoveSeconds).OnComplete(std::move(arrived));
}

}  // namespace

void WashingDishesFauncetBehaviour::HandleWaterParticles(float percentage) {
  _waterParticle->_rate = Lerp(0, _defaultWaterRateOverTime, percentage);
  for (const auto& bubbles : _bubbles) bubbles->_rate = Lerp(0, _defaultBubbleRateOverTime, percentage);
}

void WashingDishesFauncetBehaviour::DeactivateBubbles() {
  for (const auto& bubbles : _bubbles) bubbles->GetObject().SetActive(false);
}

// Subscribes the dish to the shared input at level setup, while it still waits in the stack; the
// handlers stay idle until `Enable` is set. `water` is the painter's object that takes off dirt,
// not the particles.
void DishBehaviour::Initialize(WashingDishesInputManager& inputManager, Object& water, Object& faucetHolder,
                               WashingDishesFauncetBehaviour& fauncetBehaviour) {
  _inputManager = inputManager;
  _faucet = water;
  _faucetHolder = faucetHolder;
  _fauncetBehaviour = fauncetBehaviour;
  inputManager.OnDragged.Add(this, &DishBehaviour::OnDragged);
  inputManager.OnRelease.Add(this, &DishBehaviour::OnReleased);
  inputManager.OnSelected.Add(this, &DishBehaviour::OnSelected);
}

void DishBehaviour::DeActivateControls() {
  if (!_inputManager) return;
  _inputManager->OnDragged.Remove(this, &DishBehaviour::OnDragged);
  _inputManager->OnRelease.Remove(this, &DishBehaviour::OnReleased);
  _inputManager->OnSelected.Remove(this, &DishBehaviour::OnSelected);
}

void DishBehaviour::RunWater(float from, float to) {
  // A quick press and lift would otherwise leave two ramps writing the same rates.
  _water.Cancel();
  _water = tween::Value(*_fauncetBehaviour, from, to, kWaterSeconds,
                        [tap = _fauncetBehaviour](float share) { tap->HandleWaterParticles(share); });
}

void DishBehaviour::OnSelected(const Pointer& pointer) {
  if (!Enable) return;
  RunWater(0, 1);
  _tilt.Cancel();
  // The painter wakes when the lever has finished turning, so dirt starts to go .1 s after the
  // press.
  _tilt = tween::RotateLocal(*_faucetHolder, TiltedBy(kOpenTilt), kTiltSeconds).OnComplete([faucet = _faucet] {
    faucet->SetActive(true);
  });
  _firstPos = pointer.position;
}

void DishBehaviour::OnReleased() {
  if (!Enable) return;
  RunWater(1, 0);
  // A lift before the tap has opened must not leave the water cleaning after it.
  _tilt.Cancel();
  _tilt = tween::RotateLocal(*_faucetHolder, TiltedBy(0), kTiltSeconds);
  _faucet->SetActive(false);
  _rotatingRight = _rotatingLeft = false;
}

// Compares the pointer's distance from its coordinate origin with that of the press, and holds the
// first choice until release. A press at (300, 400) is 500 away; a drag to (360, 480) is 600, so
// the speed turns positive. Coming back to 400 changes nothing, since `_rotatingRight` blocks the
// other branch.
void DishBehaviour::HandleRotation() {
  const bool isFarther = glm::length(_lastPos) >= glm::length(_firstPos);
  if (isFarther && !_rotatingLeft) {
    _rotatingRight = true;
    _washingSpeed = std::abs(_washingSpeed);
  } else if (!isFarther && !_rotatingRight) {
    _rotatingLeft = true;
    _washingSpeed = -std::abs(_washingSpeed);
  }
}

void DishBehaviour::OnDragged(const Pointer& pointer) {
  if (!Enable) return;
  _lastPos = pointer.position;
  HandleRotation();
  Object& dish = GetObject();
  // Multiplying on the right turns the dish about its own z axis, however it is tilted under the
  // tap.
  dish.SetLocalRotation(dish.LocalRotation() * AngleAxis(_washingSpeed * static_cast<float>(Time::Delta()), kForward));

  // An unmeasured counter reads 0, which is not clean.
  if (!ChangeCounter->IsMeasured()) return;
  const int count = ChangeCounter->Count();
  if (count % 2 == 0) VibrationManager::Vibrate(HapticType::SoftImpact);
  // 500 still counts as dirty, 499 as clean; hiding the plane then removes the texels that are
  // left.
  if (count >= kCleanTexels) return;
  _dirtyPlane->SetActive(false);
  After(kCleanEffectDelay, [this] {
    _cleanParticle->SetActive(true);
    OnWashed();
  });
}

void WashingDishesLevelManager::Initialize(WashingDishesInputManager& inputManager, Object& faucetHolder,
                                           WashingDishesFauncetBehaviour& fauncetBehaviour) {
  _faucetHolder = faucetHolder;
  _fauncetBehaviour = fauncetBehaviour;
  for (const auto& dish : _dishBehaviours) {
    dish->Initialize(inputManager, *PainterObject, faucetHolder, fauncetBehaviour);
    dish->OnWashed.Add(this, &WashingDishesLevelManager::OnWashedDish);
  }
}

// Expects `TotalWashedDishes` and `_currentDishIndex` to have both advanced, as they have once a
// dish lands. With three dishes the fourth call sees 3 >= 3 and ends before index 3 is read; an
// empty row ends at once.
void WashingDishesLevelManager::ActivateNextDish() {
  if (TotalWashedDishes >= std::ssize(_dishBehaviours)) {
    // The last dish has stopped listening by now, so lifting a finger that is still down would not
    // close the tap; the level shuts it here.
    _fauncetBehaviour->DeactivateBubbles();
    _fauncetBehaviour->HandleWaterParticles(0);
    PainterObject->SetActive(false);
    tween::RotateLocal(*_faucetHolder, TiltedBy(0), kTiltSeconds);
    OnFinish();
    return;
  }
  _currentDish = _dishBehaviours[_currentDishIndex];
  MoveInto(_currentDish->GetObject(), *dishTransform, [dish = _currentDish] { dish->Enable = true; });
}

void WashingDishesLevelManager::OnWashedDish() {
  OnDishWashed();
  // Drags can raise `OnWashed` again before the dish lands and `Enable` is cleared; dropping the
  // handler the first time keeps it from being counted twice.
  _currentDish->OnWashed.Remove(this, &WashingDishesLevelManager::OnWashedDish);
  ++TotalWashedDishes;
  PlaceCleanDish(*_currentDish, _currentDishIndex);
}

void WashingDishesLevelManager::PlaceCleanDish(DishBehaviour& cleanDish, int currentIndex) {
  MoveInto(cleanDish.GetObject(), *_cleanDishTransforms[currentIndex], [this, dish = Ref(cleanDish)] {
    VibrationManager::Vibrate(HapticType::LightImpact);
    dish->DeActivateControls();
    dish->Enable = false;
    // Must come before the call below, which would otherwise fetch the same dish again.
    ++_currentDishIndex;
    ActivateNextDish();
  });
}

void WashingDishesMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
  const int count = static_cast<int>(_levelPrefabs.size());
  // The second remainder brings negative indices into range: with two levels, 5 gives 1 and -1
  // gives (-1 + 2) % 2 = 1. The list must not be empty, as its size is the divisor.
  _currentLevel = Instantiate(_levelPrefabs[(minigameLevelIndex % count + count) % count], GetObject());
  _currentLevel->dishTransform = _dishPlaceHolder;
  _currentLevel->PainterObject = _painterFaucet;
  _currentLevel->Initialize(*_inputManager, *_faucetHolder, *_fauncetBehaviour);
  _currentLevel->OnFinish.Add(this, &WashingDishesMinigameManager::OnFinished);
  _currentLevel->OnDishWashed.Add(this, &WashingDishesMinigameManager::DishWashed);
}

void WashingDishesMinigameManager::OnJustAfterMiniGameActivated() {
  tween::Delay(_currentLevel->GetObject(), kFirstDishDelay, [level = _currentLevel] { level->ActivateNextDish(); });
}

void WashingDishesMinigameManager::DishWashed() { VibrationManager::Vibrate(HapticType::RigidImpact); }

void WashingDishesMinigameManager::OnFinished() {
  if (std::exchange(_isFinishing, true)) return;
  GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback);
  _currentLevel->OnFinish.RemoveAll(this);
  _currentLevel->OnDishWashed.RemoveAll(this);
  VibrationManager::Vibrate(HapticType::Success);
  After(kFinishDelay, [this] { FinishMiniGame(true); });
}

}  // namespace MiniGame::WashingDishes_Minigame::WashingDishes_Scripts
