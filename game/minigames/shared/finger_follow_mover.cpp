/*
 * Chases a finger with a physics body: Move projects the screen point onto a level plane and turns
 * the remaining gap into a velocity, and Turn rotates the tool toward that gap. PointerFollowMover
 * stores the latest drag and steps from OnPhysicsStep, while the broom calls Move straight from
 * its press and drag events. The offset taken by a touch's first Move holds until the release
 * clears _centerTaken. _lastGap outlives the touch, so the pool net can go on turning afterwards.
 */
#include "game/minigames/shared/finger_follow_mover.h"

#include "engine/core/time.h"
#include "engine/scene/tween.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/minigames/shared/magnet.h"

using namespace engine;
using Managers::VibrationManager;

namespace {

constexpr float kStep = Time::kPhysicsStep;

/// Where the camera's ray through a screen point meets the finger plane; nothing if it runs along it or away.
std::optional<Vec3> OnFingerPlane(const Camera& camera, Vec2 screenPosition) {
  const Ray ray = camera.ScreenPointToRay(screenPosition);
  const float approach = ray.direction.y;
  if (std::abs(approach) < 1e-6f) return std::nullopt;
  // From a height of 10 with a direction y of -0.8, the distance is (-10 - 10) / -0.8 = 25. A
  // negative result means that the plane lies behind the ray.
  const float distance = (FingerFollowMover::kFingerPlaneY - ray.origin.y) / approach;
  // Written as a negated comparison so that NaN is rejected too.
  if (!(distance >= 0) || !std::isfinite(distance)) return std::nullopt;
  return ray.At(distance);
}

/// Scales the level part of `v` so that neither x nor z is beyond `cap`, keeping its direction.
Vec3 Capped(Vec3 v, float cap) {
  // Each cut scales the other axis by the same factor. With a cap of 750, x = 1500 and z = 1000
  // first become 1125 and 750, then 750 and 500, still 3 to 2.
  if (std::abs(v.z) > cap) {
    v.x = v.x / std::abs(v.z) * cap;
    v.z = std::copysign(cap, v.z);
  }
  if (std::abs(v.x) > cap) {
    v.z = v.z / std::abs(v.x) * cap;
    v.x = std::copysign(cap, v.x);
  }
  return v;
}

// Degrees from +z toward +x: 0 along +z, 90 along +x.
float HeadingOf(Vec3 v) { return glm::degrees(std::atan2(v.x, v.z)); }

}  // namespace

float FingerFollowMover::GetDampenFactor(float dampening, float deltaTime) {
  // A rate of 10 over 0.02 s gives 1 - e^-0.2, about 0.18.
  return dampening < 0 ? 1 : 1 - std::exp(-dampening * deltaTime);
}

float FingerFollowMover::TurnBlend(float headingDifference) const {
  // Can exceed 1, so Turn clamps it. At a factor of 1, a difference of one degree or more turns
  // the whole way in a single step.
  return std::abs(headingDifference) * GetDampenFactor(RotationDampening, kStep);
}

void FingerFollowMover::Move(Vec2 screenPosition) {
  const std::optional<Vec3> point = OnFingerPlane(*_camera, screenPosition);
  if (!point) return;
  const Vec3 position = GetObject().Position();
  if (!_centerTaken) {
    // Keeps the tool from jumping under the finger: with this offset the gap of the first step
    // comes out at about zero.
    _posDifference = *point - position;
    _centerTaken = true;
  }
  // Only the way along the floor is followed: a tool's height is its own (the pool net dips and rises), and a gap in
  // height alone would turn it to a heading of nothing.
  const Vec3 gap = (*point - _posDifference - position) * Vec3(1, 0, 1);
  // Leaves _lastGap at the last real direction, which a zero gap would wipe out.
  if (gap == Vec3(0)) return;
  _lastGap = gap;

  if (_forcedDampening) Dampening = *_forcedDampening;
  // The damping comes after the cap, so it lowers the top speed as well: a cap of 750 with a
  // factor of 0.18 leaves about 136 per axis.
  const Vec3 velocity = Capped(gap / kStep, _maxVelocity) * GetDampenFactor(Dampening, kStep);
  _rigidbody->SetVelocity(velocity);
  OnVelocitySet(glm::length(velocity));
  Turn(gap);
}

void FingerFollowMover::Turn(Vec3 gap) {
  const Vec3 up = GetObject().Up();
  // The present heading is read from the level part of the tool's up axis, not its forward axis.
  // The difference only feeds TurnBlend; the slerp works on the full rotations.
  const float difference = DeltaAngle(HeadingOf(gap), HeadingOf(up));
  const Quat target = Euler(TurnPitch(), HeadingOf(gap), 0);
  GetObject().SetRotation(glm::slerp(GetObject().Rotation(), target, Clamp01(TurnBlend(difference))));
}

void PointerFollowMover::OnInitialize() {
  Dispose();
  _inputManager->OnSelected.Add(this, &PointerFollowMover::OnObjectSelected);
  _inputManager->OnDrag.Add(this, &PointerFollowMover::OnObjectDragged);
  _inputManager->OnRelease.Add(this, &PointerFollowMover::OnObjectReleased);
  _inputManager->OnObjectEndDrag.Add(this, &PointerFollowMover::OnEndDrag);
  _inputManager->OnFirstClick.Add(this, [] {});
}

void PointerFollowMover::Dispose() {
  if (_inputManager) {
    _inputManager->OnSelected.RemoveAll(this);
    _inputManager->OnDrag.RemoveAll(this);
    _inputManager->OnRelease.RemoveAll(this);
    _inputManager->OnObjectEndDrag.RemoveAll(this);
    _inputManager->OnFirstClick.RemoveAll(this);
  }
  _dragging = false;
}

bool PointerFollowMover::StepsNow() const {
  // The order matters: the pointer data is checked before its delta is read, as it is empty until
  // a first drag.
  return _dragging && _pointerEventData && _pointerEventData->delta != Vec2(0);
}

void PointerFollowMover::OnPhysicsStep() {
  if (StepsNow()) Move(Vec2(_pointerPosition));
}

void PointerFollowMover::OnObjectSelected(const Pointer& pointer) { Move(pointer.position); }

void PointerFollowMover::OnObjectDragged(const Pointer& pointer) {
  _pointerEventData = pointer;
  _pointerPosition = Vec3(pointer.position, 0);
  _dragging = true;
}

// The next touch takes a fresh offset. _dragging is cleared separately, by the end-drag event.
void PointerFollowMover::OnObjectReleased(const Pointer&) { _centerTaken = false; }

void HummingMover::OnObjectSelected(const Pointer& pointer) {
  VibrationManager::Vibrate(HapticType::HeavyImpact);
  VibrationManager::ContinuousHaptic(.41f, .5f, 20, this, true);
  // Set before the base call, because the Move in there may reach OnVelocitySet, which ignores
  // speeds while this is false.
  _continuousPlaying = true;
  PointerFollowMover::OnObjectSelected(pointer);
}

void HummingMover::OnObjectReleased(const Pointer& pointer) {
  PointerFollowMover::OnObjectReleased(pointer);
  _continuousPlaying = false;
  VibrationManager::StopHumming();
  VibrationManager::Vibrate(HapticType::SoftImpact);
}

void HummingMover::OnVelocitySet(float speed) {
  constexpr float kTopHumSpeed = 40;
  if (!_continuousPlaying) return;
  // A speed of 20 gives a sharpness of 0.5, and 40 or more gives 1. Standing still gives 0.025
  // rather than 0.
  const float m = std::min(speed, kTopHumSpeed);
  VibrationManager::UpdateContinuousHaptic(.41f, m > 0 ? m / kTopHumSpeed : .025f, 0, true);
}

namespace MopUp {

void MopMover::Initialize(MopUpInput& inputManager, Camera& camera) {
  _inputManager = inputManager;
  _camera = camera;
  OnInitialize();
}

void MopMover::Dispose() {
  VibrationManager::StopHumming();
  PointerFollowMover::Dispose();
}

}  // namespace MopUp

void CollectorLeanController::OnPhysicsStep() {
  // Dragged, it follows (and turns when it moves); otherwise it only leans back toward the way it last went.
  if (_dragging) {
    Move(Vec2(_pointerPosition));
  } else {
    // Before any movement _lastGap is zero, which HeadingOf reads as heading 0.
    Turn(_lastGap);
  }
}

// A fixed share per step, whatever the angle: with a step of 0.02 s, 0.2 while dragged and 0.3 at
// rest.
float CollectorLeanController::TurnBlend(float /*headingDifference*/) const { return (_dragging ? 10 : 15) * kStep; }

void CollectorLeanController::OnObjectSelected(const Pointer& pointer) {
  _onClick = true;
  // A quick press and release would otherwise leave two tweens driving the height at once. Move
  // leaves y to them, since its velocity has no vertical part.
  _heightTween.Cancel();
  _heightTween = tween::MoveAxis(GetObject(), 1, kPressedHeight, .15f);
  _continuousPlaying = true;
  VibrationManager::Vibrate(HapticType::HeavyImpact);
  if (_dragging)
    Move(pointer.position);
  else
    Turn(_lastGap);
}

void CollectorLeanController::OnObjectReleased(const Pointer& pointer) {
  _heightTween.Cancel();
  _heightTween = tween::MoveAxis(GetObject(), 1, kReleasedHeight, .2f);
  _continuousPlaying = false;
  PointerFollowMover::OnObjectReleased(pointer);
  _onClick = false;
  VibrationManager::Vibrate(HapticType::SoftImpact);
}

namespace CollectGarbage {

void CollectLeavesBroomMover::Initialize() {
  Dispose();
  _collectHairsInputManager->PointerDownInput.Add(this, &CollectLeavesBroomMover::OnObjectSelected);
  _collectHairsInputManager->DragInput.Add(this, &CollectLeavesBroomMover::OnObjectDragged);
  _collectHairsInputManager->PointerUpInput.Add(this, &CollectLeavesBroomMover::OnObjectReleased);
}

void CollectLeavesBroomMover::Dispose() {
  if (!_collectHairsInputManager) return;
  _collectHairsInputManager->PointerDownInput.RemoveAll(this);
  _collectHairsInputManager->DragInput.RemoveAll(this);
  _collectHairsInputManager->PointerUpInput.RemoveAll(this);
}

void CollectLeavesBroomMover::OnObjectSelected(const Pointer& pointer) {
  VibrationManager::Vibrate();
  Move(pointer.position);
  // Stays on after the release, which only clears the touch offset.
  if (_baseMagnet) _baseMagnet->_enable = true;
}

void CollectLeavesBroomMover::OnObjectDragged(const Pointer& pointer) {
  if (_playHairParticle && _particleSystem3) _particleSystem3->Emit(20);
  // Drags can come many times a second; this flag lets one haptic through, then holds the rest
  // back until the wait has run out.
  if (!_vibrating) {
    _vibrating = true;
    if (_playHairParticle) {
      VibrationManager::Vibrate(HapticType::MediumImpact);
    } else {
      VibrationManager::Vibrate();
    }
    _vibrateWaitTween = After(kVibrateWait, [this] { _vibrating = false; });
  }
  for (const auto& puffs : {_particleSystem1, _particleSystem2}) {
    if (puffs) puffs->Emit(5);
  }
  // Runs once per drag event, yet Move still sizes the velocity for one physics step.
  Move(pointer.position);
}

}  // namespace CollectGarbage
