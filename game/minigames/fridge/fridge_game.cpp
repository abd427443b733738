/*
 * Plays one round of clearing spoiled food out of a fridge. The manager instantiates a level and
 * initializes it, and the level gathers its foods, tells the bin how many spoiled ones to expect
 * and subscribes to the events of both. Each food turns pointer and trigger callbacks into tweens,
 * with IsInteractable, _moving and _isTrashed deciding which callbacks count. An item that slides
 * into the bin raises OnThrownToTrash, the level passes that to the bin's counter, and the full
 * count travels back through OnFinish and OnMinigameFinish to the score.
 */
#include "game/minigames/fridge/fridge_game.h"

#include <fmt/core.h>
#include <optional>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/tween.h"
#include "game/core/haptics/vibration_manager.h"

namespace MiniGame::RefrigeratorCleaning_Minigame::RefrigeratorCleaning_Scripts {

using namespace engine;
using Managers::VibrationManager;

namespace {

/// Where a ray meets a plane ahead of its origin; nothing when it runs along the plane or away from it.
std::optional<Vec3> Meet(const Ray& ray, Vec3 point, Vec3 normal) {
  const float along = glm::dot(ray.direction, normal);
  if (std::abs(along) < 1e-6f) return std::nullopt;
  // With the origin at z -10, direction +z, a plane through z 0 and normal -z, this is -10 / -1 =
  // 10 units along the ray. A negative result means the plane lies behind the origin.
  const float distance = glm::dot(point - ray.origin, normal) / along;
  if (!std::isfinite(distance) || distance < 0) return std::nullopt;
  return ray.At(distance);
}

}  // namespace

void RefrigatorTrashBehaviour::Inititalize(int32_t totalTrash) {
  _totalTrashCount = totalTrash;
  _thrownTrashCount = 0;
  UpdateTrashText(_thrownTrashCount, _totalTrashCount);
}

void RefrigatorTrashBehaviour::OpenDoor() {
  if (_animator) _animator->SetTrigger("OpenDoor");
  ++_thrownTrashCount;
  UpdateTrashText(_thrownTrashCount, _totalTrashCount);
  // The text is updated before OnFinish is raised, so with a total of 3 the third call shows "3/3"
  // and then ends the level.
  if (_thrownTrashCount >= _totalTrashCount) OnFinish();
}

void RefrigatorTrashBehaviour::UpdateTrashText(int32_t thrownNumber, int32_t totalTrash) {
  if (_text) _text->_text = fmt::format("{}/{}", thrownNumber, totalTrash);
}

void RefrigatorFoodBehaviour::Initialize() {
  _initialPos = GetObject().LocalPosition();
  IsInteractable = true;
}

void RefrigatorFoodBehaviour::SetCircleFeedback(bool isActive) {
  if (_circleAnimatorObject) _circleAnimatorObject->SetActive(isActive);
  if (_circleAnimator) _circleAnimator->SetBool("Feedback", isActive);
}

void RefrigatorFoodBehaviour::OnPointerDown(const Pointer& pointer) {
  if (!IsInteractable || !Camera) return;
  const auto hit = Physics::Raycast(Camera->ScreenPointToRay(pointer.position));
  if (!hit) return;
  // Fresh food can't be dragged: a tap turns the hint rings of the spoiled food on and hops.
  // Touching spoiled food turns them off.
  if (FoodType == FoodType::Healthy) {
    OnFoodClicked(true);
    Hop();
    return;
  }
  OnFoodClicked(false);
  VibrationManager::Vibrate(HapticType::MediumImpact);
  Grab(hit->collider->GetObject(), pointer.position);
}

void RefrigatorFoodBehaviour::Hop() {
  // Blocks a second tap in mid-hop, which would take the raised height as the new rest. From rest
  // .5 the food rises to .7 and is back after .2 seconds.
  IsInteractable = false;
  VibrationManager::Vibrate(HapticType::Warning);
  Object& self = GetObject();
  const float rest = self.LocalPosition().y;
  tween::MoveLocalAxis(self, 1, rest + kHopHeight, kHopSeconds).Ease(Ease::OutQuad).OnComplete([this, rest] {
    tween::MoveLocalAxis(GetObject(), 1, rest, kHopSeconds).Ease(Ease::InQuad).OnComplete([this] {
      IsInteractable = true;
    });
  });
}

void RefrigatorFoodBehaviour::Grab(Object& touched, Vec2 screenPoint) {
  _touchObj = touched;
  // The drag plane is fixed here, before the pull-out starts, so the item's later movement doesn't
  // shift it under the finger.
  _objPlanePoint = touched.Position();
  _objPlaneNormal = Plane ? Plane->Up() : Vec3(0, 0, -1);
  const auto onPlane = Meet(Camera->ScreenPointToRay(screenPoint), _objPlanePoint, _objPlaneNormal);
  // Keeps the gap between the item's centre and the finger, so the item doesn't jump. Centre at x
  // 1.0 and touch at .9 store .1, and a finger moved to 1.5 then puts the centre at 1.6.
  _firstTouchPoint = onPlane ? touched.Position() - *onPlane : Vec3(0);
  // Drags are ignored until this ends, because they write the whole local position and would
  // otherwise take over a half-finished z.
  tween::MoveLocalAxis(GetObject(), 2, kPullOutZ, kPullOutSeconds).OnComplete([this] { _moving = true; });
}

void RefrigatorFoodBehaviour::OnDrag(const Pointer& pointer) {
  if (FoodType == FoodType::Healthy || !IsInteractable || !_touchObj || !_moving) return;
  SnapAndDrag(pointer.position);
}

void RefrigatorFoodBehaviour::SnapAndDrag(Vec2 screenPoint) {
  if (!_touchObj || !Camera) return;
  const auto hit = Meet(Camera->ScreenPointToRay(screenPoint), _objPlanePoint, _objPlaneNormal);
  if (!hit) return;
  // The food's parent shares the world's frame in x and y, so the plane's point is written as it stands.
  _touchObj->SetLocalPosition(
      {hit->x + _firstTouchPoint.x, hit->y + _firstTouchPoint.y, GetObject().LocalPosition().z});
}

void RefrigatorFoodBehaviour::OnPointerUp(const Pointer& /*pointer*/) {
  if (FoodType == FoodType::Healthy || !IsInteractable) return;
  IsInteractable = false;
  _moving = false;
  Object& self = GetObject();
  tween::CancelAll(self);  // a pull-out still running must not set `_moving` again
  // Height comes first, while x and z stay as they are. The second tween then brings the item back
  // to its full starting position, and only its end allows another touch.
  tween::MoveLocalAxis(self, 1, _initialPos.y, _returnSpeed).Ease(Ease::OutQuad).OnComplete([this] {
    tween::MoveLocal(GetObject(), _initialPos, kSettleSeconds).Ease(Ease::OutQuad).OnComplete([this] {
      IsInteractable = true;
    });
  });
}

void RefrigatorFoodBehaviour::OnTriggerEnter(Collider& other) {
  if (FoodType != FoodType::Trash || _isTrashed) return;
  auto* bin = other.GetObject().Get<RefrigatorTrashBehaviour>();
  if (!bin || !bin->StablePath1 || !bin->Target) return;
  // From here a release of the finger is ignored by OnPointerUp, so it can't send the item back to
  // its shelf. _isTrashed keeps a second trigger contact from counting the item twice.
  IsInteractable = false;
  _isTrashed = true;
  _moving = false;
  Object& self = GetObject();
  tween::CancelAll(self);
  const Ref<RefrigatorTrashBehaviour> trash = *bin;
  tween::MoveLocalAxis(self, 0, bin->StablePath1->LocalPosition().x, _placeSpeed)
      .Ease(Ease::OutQuad)
      .OnComplete([this, trash] {
        // The bin is held by reference across the slide and tested again, since it may be gone
        // when the tween ends.
        if (!trash) return;
        tween::MoveLocal(GetObject(), trash->Target->LocalPosition(), _placeSpeed * .5f)
            .Ease(Ease::InQuad)
            .OnComplete([this] { GetObject().SetActive(false); });
        // Counted when the slide ends, while the drop is still running: .3 seconds after contact
        // at the default speed, with the item hidden .15 seconds later.
        OnThrownToTrash();
      });
}

void RefrigatorBehaviour::Initialize(const engine::Camera& camera) {
  _trashFoods.clear();
  _healthyFoods.clear();
  _isShowingFeedback = false;
  _isFinished = false;
  // By the objects' own flags: the level is still switched off while it is set up.
  const auto collect = [](const Ref<Object>& parent, std::vector<Ref<RefrigatorFoodBehaviour>>& into) {
    if (!parent) return;
    for (RefrigatorFoodBehaviour* food : parent->GetAllInActiveChildren<RefrigatorFoodBehaviour>()) {
      into.emplace_back(*food);
    }
  };
  collect(_trashFoodParent, _trashFoods);
  collect(_healthyFoodParent, _healthyFoods);
  for (const Ref<Object>& door : {_upperDoor, _lowerDoor}) {
    if (door) door->SetLocalRotation(kNoRotation);
  }
  // The bin needs its total before any item can be thrown, and the total is known only once the
  // spoiled food has been collected.
  _trash->Inititalize(static_cast<int32_t>(_trashFoods.size()));
  _trash->OnFinish.Add(this, &RefrigatorBehaviour::Finished);
  for (const auto& food : _trashFoods) {
    food->Plane = _plane;
    food->Camera = camera;
    food->Initialize();
    food->OnThrownToTrash.Add(this, &RefrigatorBehaviour::OnTrashThrown);
    food->OnFoodClicked.Add(this, &RefrigatorBehaviour::ShowFeedbackForAllTrashFood);
  }
  // Fresh food gets no plane, as it is never dragged, and no Initialize call, so its
  // IsInteractable stays as the scene set it.
  for (const auto& food : _healthyFoods) {
    food->Camera = camera;
    food->OnFoodClicked.Add(this, &RefrigatorBehaviour::ShowFeedbackForAllTrashFood);
  }
}

void RefrigatorBehaviour::OnTrashThrown() {
  _trash->OpenDoor();
  VibrationManager::Vibrate(HapticType::RigidImpact);
}

void RefrigatorBehaviour::Finished() {
  if (_isFinished) return;
  _isFinished = true;
  _trash->OnFinish.Remove(this, &RefrigatorBehaviour::Finished);
  for (const auto& food : _trashFoods) {
    if (food) food->OnThrownToTrash.Remove(this, &RefrigatorBehaviour::OnTrashThrown);
  }
  if (_animator) _animator->SetTrigger("Finish");
  // Leaves time for the finish animation before the manager hears of it. With the manager's own
  // delay, the minigame ends about .8 seconds after the last count.
  After(kFinishDelay, [this] { OnMinigameFinish(); });
}

void RefrigatorBehaviour::ShowFeedbackForAllTrashFood(bool isActive) {
  // Repeated taps of the same kind stop here, so the rings are switched only when the state
  // changes.
  if (_isShowingFeedback == isActive) return;
  for (const auto& food : _trashFoods) {
    if (food) food->SetCircleFeedback(isActive);
  }
  _isShowingFeedback = isActive;
}

void RefrigatorMinigameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
  if (_levelPrefabs.empty()) {
    Log::Error("The fridge game has no level");
    return;
  }
  const int count = static_cast<int>(_levelPrefabs.size());
  _hasScored = false;
  // The double remainder keeps the index in range for negative values too: with 2 levels, 5 gives
  // 1, and -1 gives (-1 + 2) % 2 = 1.
  _currentLevel = Instantiate(_levelPrefabs[(minigameLevelIndex % count + count) % count], GetObject());
  _currentLevel->Initialize(*_camera);
  _currentLevel->OnMinigameFinish.Add(this, &RefrigatorMinigameManager::OnFinishMinigame);
}

void RefrigatorMinigameManager::OnFinishMinigame() {
  if (_currentLevel) _currentLevel->OnMinigameFinish.Remove(this, &RefrigatorMinigameManager::OnFinishMinigame);
  // exchange returns the old flag, so the first call goes on to score and a repeated one leaves.
  // The flag is cleared at the next activation.
  if (std::exchange(_hasScored, true)) return;
  GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback);
  VibrationManager::Vibrate(HapticType::Success);
  After(kFinishDelay, [this] { FinishMiniGame(true); });
}

}  // namespace MiniGame::RefrigeratorCleaning_Minigame::RefrigeratorCleaning_Scripts
