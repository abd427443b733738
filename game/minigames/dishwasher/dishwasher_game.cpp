/*
 * Runs the dish-loading minigame from level start to win. The manager shows the level's set
 * dressing and then hands the level index to the controller, which puts every item in the rack and
 * sets the chosen ones back out. From there touches drive the game: a drag moves the item, trigger
 * contacts record whether it is over its own slot, and the release either seats it or sends it
 * back. `placed` ties the parts together, since it blocks dragging, freezes the slot check and
 * marks what a random draw may take. Each seated item raises a counter, and reaching the target
 * starts the delayed exit.
 */
#include "game/minigames/dishwasher/dishwasher_game.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/core/input/input_position_util.h"

namespace FitInTheDishwasher {

using GameMechBehaviours::MiniGames::GameOf;
using namespace engine;
using Managers::VibrationManager;

namespace {

constexpr float kAppearSeconds = 1;
constexpr float kTutorialDelay = 2;
constexpr float kExitDelay = .1f;
constexpr float kFinishDelay = 1;
constexpr float kShakeRest = .1f;  // after a shake, before another may start
constexpr int kRandomLength = 5;   // four items, and the counter's start

}  // namespace

void DragObject::Init(Camera& camera) {
  _cam = camera;
  // Taken from wherever the item stands at this moment, so `ResetObjects` calls this before it
  // moves the item into the rack.
  _fixedY = GetObject().Position().y + kLift;
  _objectToFit = GetObject().Get<ObjectToFit>();
}

namespace {

// May be null, so callers test it; an item can still be dragged and seated without a controller.
FitInTheDishwasherController* ControllerOf(const Component& part) {
  const auto game = GameOf<FitInTheDishwasherMiniGameManager>(part);
  return game ? game->_controller.Get() : nullptr;
}

}  // namespace

Vec3 DragObject::GetMouseAsWorldPoint(const Pointer& eventData) const {
  return _cam->ScreenToWorld(Vec3(eventData.position, _mZCoord));
}

void DragObject::OnObjectSelected(const Pointer& pointer) {
  if (_objectToFit->placed) return;
  tween::CancelAll(GetObject());  // caught on its way back
  if (auto* controller = ControllerOf(*this)) controller->TutorialFinish();
  // Must come before the offset, because `GetMouseAsWorldPoint` unprojects the touch at this
  // depth.
  _mZCoord = _cam->WorldToScreen(GetObject().Position()).z;
  _mOffset = GetObject().Position() - GetMouseAsWorldPoint(pointer);
  VibrationManager::Vibrate(HapticType::Selection);
  if (_objectToFit->ghost) _objectToFit->ghost->SetActive(true);
}

void DragObject::OnObjectDragged(const Pointer& pointer) {
  if (_objectToFit->placed) return;
  const Ray ray = _cam->ScreenPointToRay(pointer.position);
  if (std::abs(ray.direction.y) < 1e-4f) return;  // along the plane: it meets it nowhere, so the item stays
  const Vec3 p = InputPositionUtil::ScreenToWorldPosition(pointer.position, *_cam, _fixedY);
  float z = p.z + _mOffset.z;
  // `std::clamp` needs `_zMin` to be no greater than `_zMax`.
  if (_clampZ) z = std::clamp(z, _zMin, _zMax);
  // Only x and z of the grab offset count; the height is always the fixed one.
  GetObject().SetPosition({p.x + _mOffset.x, _fixedY, z});
}

void DragObject::OnObjectReleased(const Pointer& /*pointer*/) {
  ObjectToFit& item = *_objectToFit;
  if (item.placed) return;
  if (item.ghost) item.ghost->SetActive(false);
  auto* controller = ControllerOf(*this);
  if (item.objectInPlace) {
    item.SnapObject(*item.placedLocation);
    // Set as the glide begins, not when it ends, so the item can't be grabbed again or have its
    // slot flag changed on the way.
    item.placed = true;
    item.AnimationPlace();
    VibrationManager::Vibrate(HapticType::Success);
    if (controller) controller->GetScore();
  } else {
    item.SnapObject(*item.unplacedLocation);
    if (controller) controller->ObObjectReleasedFail();
  }
}

void ObjectToFit::SnapObject(const Object& target) {
  tween::Move(GetObject(), target.Position(), kSnapSeconds).Ease(Ease::OutQuart);
  tween::Rotate(GetObject(), target.Rotation(), kSnapSeconds).Ease(Ease::OutQuart);
}

void ObjectToFit::AnimationPlace() {
  if (_animator) _animator->SetTrigger("Place");
}

void ObjectToFit::Touch(const Collider& other, bool entered) {
  if (placed) return;
  const auto* slot = other.GetObject().Get<ObjectPlaceTrigger>();
  // Contact with another item's slot changes nothing: an item with id 3 that leaves slot 2 while
  // over slot 3 stays in place.
  if (slot && slot->triggerId == triggerId) objectInPlace = entered;
}

void FitInTheDishwasherMiniGameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  _levelIndex = miniGameLevelIndex;
  const int count = static_cast<int>(_levelLooks.size());
  for (int i = 0; i < count; ++i) {
    // The double modulo keeps negative indices in range: with three looks, 4 shows look 1 and -1
    // shows look 2. With no looks the loop never runs, so nothing is divided by zero.
    if (_levelLooks[i]) _levelLooks[i]->SetActive(i == ((miniGameLevelIndex % count) + count) % count);
  }
}

void FitInTheDishwasherController::Init(int levelIndex) {
  Instance = this;
  // Read before any shake can tilt the camera, as each shake turns around this rotation and ends
  // on it.
  defCameraRot = miniGameCamera->GetObject().Rotation();
  ResetObjects();
  _pointCounter = 1;
  ActivateLevel(levelIndex);
  if (_startFinishAnimator) _startFinishAnimator->SetTrigger("Enter");
  if (_easyTutorialHandler) _easyTutorialHandler->ShowTutorial(0, kTutorialDelay);
}

void FitInTheDishwasherController::ResetObjects() {
  for (const auto& item : objectToFits) {
    item->GetObject().Get<DragObject>()->Init(*miniGameCamera);
    item->GetObject().SetPosition(item->placedLocation->Position());
    // Items the level doesn't choose stay like this: seated, and deaf to touches.
    item->placed = true;
  }
}

std::vector<int32_t> FitInTheDishwasherController::ChosenItems(int levelIndex) const {
  std::vector<int32_t> chosen;
  if (_levels.empty()) {
    Log::Error("No Levels Found!");
    return chosen;
  }
  const int count = static_cast<int>(_levels.size());
  for (const int32_t index : _levels[((levelIndex % count) + count) % count].ObjectsToActivateIndex) {
    const bool isValid = index >= 0 && index < std::ssize(objectToFits);
    // Repeats are dropped because the target counts entries while an item can be seated only once:
    // {2, 2, 5} becomes {2, 5}, for a target of 3.
    if (isValid && std::ranges::find(chosen, index) == chosen.end()) chosen.push_back(index);
  }
  if (chosen.empty()) {
    // A level that asks for nothing could never be won: it loads everything instead.
    Log::Error("Level {} lists no item to load", levelIndex);
    for (int32_t i = 0; i < std::ssize(objectToFits); ++i) chosen.push_back(i);
  }
  return chosen;
}

void FitInTheDishwasherController::ActivateLevel(int levelIndex) {
  const std::vector<int32_t> chosen = ChosenItems(levelIndex);
  // One more than the items, since the counter starts at 1: three items give a target of 4,
  // reached on the third.
  _targetPoint = static_cast<int32_t>(chosen.size()) + 1;
  for (const int32_t index : chosen) {
    SetOut(*objectToFits[index]);
    objectToFits[index]->GetObject().SetParent(_unplacedObjectsParent.Get());
  }
}

void FitInTheDishwasherController::SetOut(ObjectToFit& item) {
  Object& object = item.GetObject();
  object.SetActive(false);
  object.SetPosition(item.unplacedLocation->Position()).SetRotation(item.unplacedLocation->Rotation());
  // Cleared at once, though the item is still hidden, so that a random draw can tell it has left
  // the rack.
  item.placed = false;
  StartRoutine(ActivateLate(item));
}

void FitInTheDishwasherController::SetRandomItems() { ActivateUniqueRandomObjects(kRandomLength); }

void FitInTheDishwasherController::ActivateUniqueRandomObjects(int length) {
  if (length < 2) {
    Log::Error("A random set-up of length {} has nothing to load, and could never be won", length);
    return;
  }
  const auto inRack = std::ranges::count_if(objectToFits, [](const auto& item) { return item->placed; });
  // Also what lets the draw below end: it repeats until it hits an item still in the rack, and
  // would spin forever once none was left.
  if (inRack < length - 1) {
    Log::Error("{} random items asked for, and the rack holds {}", length - 1, inRack);
    return;
  }
  for (int drawn = 0; drawn < length - 1; ++drawn) {
    ObjectToFit* item = nullptr;
    while (!item || !item->placed) item = Random().Pick(objectToFits).Get();
    // Out of the rack, so that no later draw takes it again. Turned as it waits, too: turned as in the rack, a mug or
    // a tumbler would hang upside down through the mat from its foot, out of sight and out of reach.
    SetOut(*item);
  }
  _targetPoint = length;
}

Routine FitInTheDishwasherController::ActivateLate(Ref<ObjectToFit> objectToActivate) {
  co_await wait::Seconds(kAppearSeconds);
  // The item may have been destroyed during the wait.
  if (!objectToActivate) co_return;
  objectToActivate->GetObject().SetActive(true);
  objectToActivate->AnimationAppear();
}

void FitInTheDishwasherController::GetScore() {
  if (++_pointCounter == _targetPoint) WinGame();
}

void FitInTheDishwasherController::WinGame() {
  if (_gameFinished) return;
  // Raised before scoring, so a further call neither scores nor finishes twice.
  _gameFinished = true;
  _manager->GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback);
  StartRoutine(WinGameLate());
}

Routine FitInTheDishwasherController::WinGameLate() {
  for (const auto& item : objectToFits) item->GetObject().SetParent(_placedObjectsParent.Get());
  // Shorter than the .3 second snap, so the exit starts while the last item is still gliding; the
  // game finishes about 1.1 seconds after the win.
  co_await wait::Seconds(kExitDelay);
  if (_startFinishAnimator) _startFinishAnimator->SetTrigger("Exit");
  co_await wait::Seconds(kFinishDelay);
  _manager->FinishMiniGame(true);
}

void FitInTheDishwasherController::TutorialFinish() {
  // Every grab of an unplaced item calls this, but only the first one ends the tutorial.
  if (!_easyTutorialHandler || _tutorialFinished) return;
  _tutorialFinished = true;
  _easyTutorialHandler->Finish();
}

void FitInTheDishwasherController::ObObjectReleasedFail() {
  VibrationManager::Vibrate(HapticType::Failure);
  // Each miss vibrates, but one during a shake or the short rest after it, about .4 seconds in
  // all, starts no second shake.
  if (_isCameraShaking) return;
  _isCameraShaking = true;
  const Ref<Object> camera = miniGameCamera->GetObject();
  // Each step turns from this fixed copy rather than from the current rotation, so the angles
  // don't add up.
  const Quat rest = defCameraRot;
  tween::Value(*this, 0, kShakeDegrees, kShakeSeconds,
               [camera, rest](float degrees) { camera->SetRotation(rest * Euler(0, 0, degrees)); })
      .Ease(Ease::Shake)
      .OnComplete([this] { OnCameraShakeComplete(); });
}

void FitInTheDishwasherController::OnCameraShakeComplete() {
  // Puts back the exact rotation, whatever angle the last step left.
  miniGameCamera->GetObject().SetRotation(defCameraRot);
  After(kShakeRest, [this] { _isCameraShaking = false; });
}

}  // namespace FitInTheDishwasher
