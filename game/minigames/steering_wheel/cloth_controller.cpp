/*
 * Turns touches into a target point and lets the cloth ease toward it. Press and drag events only
 * set the target; the frame step moves the object, so the cloth glides on after the last event.
 * The physics step records whether the cloth is over something in `layerMask`, and the frame step
 * reads that flag before it adjusts the buzz.
 */
#include "game/minigames/steering_wheel/cloth_controller.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/platform/haptics.h"
#include "game/core/haptics/vibration_manager.h"

namespace MiniGame::SteeringWheelClean_Minigame::SteeringWheelClean_Scripts {

using namespace engine;
using Managers::VibrationManager;

namespace {

constexpr float kFastestDrag = 30;  // screen units per drag event, for the strongest buzz
constexpr float kRayLength = 40;

}  // namespace

void ClothController::OnEnable() {
  _clothInputManager->OnSelected.Add(this, &ClothController::OnSelected);
  _clothInputManager->OnDrag.Add(this, &ClothController::Place);
  _clothInputManager->OnRelease.Add(this, &ClothController::OnReleased);
}

void ClothController::OnDisable() {
  if (_clothInputManager) {
    _clothInputManager->OnSelected.RemoveAll(this);
    _clothInputManager->OnDrag.RemoveAll(this);
    _clothInputManager->OnRelease.RemoveAll(this);
  }
  VibrationManager::StopHumming();
}

// Both start at the cloth's own place, or the first frames would pull it toward the origin before
// any touch.
void ClothController::OnStart() { _finalPosition = _targetMovementPosition = GetObject().Position(); }

void ClothController::Place(Vec3 screenPoint) {
  const Ray ray = Camera->ScreenPointToRay(Vec2(screenPoint));
  const Vec3 along = Normalize(ray.direction);
  // The sine of the ray's angle to the xy plane. A ray that runs along the plane meets no point: the cloth stays.
  const float rise = std::abs(along.z);
  if (rise < 1e-4f) return;
  // The camera's height stands in for its distance to the plane, so the two must match. From z =
  // -8.6 at height 8.6, a ray with rise .5 runs 17.2 units and lands at z = 0.
  Vec3 target = ray.origin + along * (ray.origin.y / rise);
  target.z = GetObject().Position().z;
  _targetMovementPosition = target;
}

void ClothController::OnSelected(Vec3 screenPoint) {
  VibrationManager::ContinuousHaptic(.5f, .15f, 99, this);
  Place(screenPoint);
  VibrationManager::Vibrate(HapticType::HeavyImpact);
  _continuousPlaying = true;
  _paintObject->SetActive(true);
}

void ClothController::OnReleased() {
  _continuousPlaying = false;
  VibrationManager::StopHumming();
  VibrationManager::Vibrate(HapticType::MediumImpact);
}

void ClothController::OnPhysicsStep() {
  _onPainting = Physics::Raycast({GetObject().Position(), kForward}, kRayLength, layerMask).has_value();
}

void ClothController::OnFrame() {
  float d = std::min(std::abs(_clothInputManager->DeltaX), kFastestDrag);
  if (d <= 0) d = 1;
  _deltaX = d;
  // The first value grows with d: 15 gives .25, 30 or more gives .5, and a still finger counts as
  // 1, about .017.
  if (_continuousPlaying && _onPainting) Haptics::UpdateContinuous(.5f / (kFastestDrag / d), .56f);

  _finalPosition =
      SmoothDamp(GetObject().Position(), _targetMovementPosition, velocity, _smoothDampTime * .5f, Time::Delta());
  GetObject().SetPosition(_finalPosition);
}

}  // namespace MiniGame::SteeringWheelClean_Minigame::SteeringWheelClean_Scripts
