/*
 * Turns touches on a sticker into a peel that either completes or springs back. The input manager
 * follows a finger and raises ObjectSelected and ObjectReleased, which the sticker subscribes to
 * in Initialize. A selection whose ray hits a sticker starts the motion; the sticker then advances
 * its blend shape frame by frame until it passes the end, where the rigidbody takes over and
 * OnPeeled is raised. The list of held fingers is static, so the managers of different stickers
 * share it.
 */
#include "game/minigames/sticker_peel/sticker_peel_sticker.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/core/haptics/vibration_manager.h"

namespace MiniGame::PeelAndClean::PeelAndClean_Scripts {

using namespace engine;
using Managers::VibrationManager;

bool PeelAndCleanInputManager::IsInteractable() const { return _sticker && _sticker->IsInteractable; }

bool PeelAndCleanInputManager::IsHeld(const Pointer& pointer) {
  // Compares addresses rather than ids, so an entry whose record has emptied matches no live
  // pointer.
  return std::ranges::any_of(TouchIdList, [&](const Held& held) { return held.record.Get() == &pointer; });
}

void PeelAndCleanInputManager::OnPointerEnter(const Pointer& pointer) {
  // A finger that other stickers hold still takes this one as it slides on.
  if (!IsInteractable() || (ThisSnaps && _pointerId == pointer.id)) return;
  _pointerId = pointer.id;
  if (!IsHeld(pointer)) TouchIdList.push_back({pointer.id, pointer});
  ThisSnaps = true;
  ObjectSelected(pointer);
}

void PeelAndCleanInputManager::OnPointerDown(const Pointer& pointer) {
  // If OnPointerEnter has already listed this finger, the list is not empty and the press does not
  // select a second time.
  if (TouchIdList.empty()) {
    ObjectSelected(pointer);
    CurrentActiveTouch = pointer;
  }
  if (!IsHeld(pointer)) TouchIdList.push_back({pointer.id, pointer});
}

void PeelAndCleanInputManager::OnPointerUp(const Pointer& pointer) {
  std::erase_if(TouchIdList, [&](const Held& held) { return held.record.Get() == &pointer; });
  if (TouchIdList.empty()) {
    ObjectReleased(Vec3(pointer.delta, 0));
    CurrentActiveTouch = nullptr;
  } else if (CurrentActiveTouch.Get() == &pointer) {
    CurrentActiveTouch = TouchIdList.front().record;
  }
}

void PeelAndCleanInputManager::OnDrag(const Pointer& pointer) {
  if (CurrentActiveTouch.Get() == &pointer && !TouchIdList.empty()) PointerDrag(pointer);
}

void PeelAndCleanInputManager::OnFrame() {
  const std::span<const Touch> touches = Input::Touches();
  // Runs even when this manager follows nothing, so stale entries cannot outlive the last touch.
  if (touches.empty()) TouchIdList.clear();
  if (!ThisSnaps || !IsInteractable()) return;

  if (const auto touch = std::ranges::find(touches, _pointerId, &Touch::id); touch != touches.end()) {
    _indexOfTouch = static_cast<int>(touch - touches.begin());
    _lastTouchPosition = Vec3(touch->position, 0);
    SnapAndDrag(_lastTouchPosition);
    return;
  }
  ThisSnaps = false;
  // Matched by id, because the record may already be empty once the finger is gone.
  if (const auto held = std::ranges::find(TouchIdList, _pointerId, &Held::id); held != TouchIdList.end()) {
    TouchIdList.erase(held);
  }
  ObjectReleased(_lastTouchPosition);
}

void PeelAndCleanStickerBehaviour::Initialize() {
  // The level has to allow touches after this call, since an earlier true is overwritten here.
  IsInteractable = false;
  _inputManager->ObjectSelected.Add(this, &PeelAndCleanStickerBehaviour::OnObjectSelected);
  _inputManager->ObjectReleased.Add(this, &PeelAndCleanStickerBehaviour::OnObjectReleased);
}

Ray PeelAndCleanStickerBehaviour::GenerateTouchRay(float screenX, float screenY) const {
  const Vec3 near = Camera->ScreenToWorld({screenX, screenY, Camera->_nearClip});
  const Vec3 far = Camera->ScreenToWorld({screenX, screenY, Camera->_farClip});
  return {near, Normalize(far - near)};
}

void PeelAndCleanStickerBehaviour::OnObjectSelected(const Pointer& pointer) {
  if (!IsInteractable) return;
  VibrationManager::Vibrate(HapticType::MediumImpact);
  const auto hit = Physics::Raycast(GenerateTouchRay(pointer.position.x, pointer.position.y));
  if (hit && hit->collider && hit->collider->GetObject().GetInParents<PeelAndCleanStickerBehaviour>()) _moving = true;
}

void PeelAndCleanStickerBehaviour::OnObjectReleased(Vec3 /*movement*/) {
  if (!IsInteractable) return;
  _moving = false;
  HandleStickerPeel(false);
}

void PeelAndCleanStickerBehaviour::OnFrame() {
  if (_moving) HandleStickerPeel(true);
}

void PeelAndCleanStickerBehaviour::HandleStickerPeel(bool isPeeling) {
  if (!isPeeling) {
    VibrationManager::Vibrate(HapticType::Warning);
    // The tween writes _shapeValue along with the mesh, so a new peel starts from the weight on
    // show and not from the old peak.
    tween::Value(*this, _skinnedMesh->BlendWeight(kPeelShape), 0, _stickBackTime, [this](float weight) {
      _skinnedMesh->SetBlendWeight(kPeelShape, weight);
      _shapeValue = weight;
    });
    return;
  }
  // The weight is shown before it grows. At 2 a frame from 0, the 51st held frame shows 100,
  // raises the value to 102 and so finishes; the soft tick comes at 4, 8, 12, on every second
  // frame.
  _skinnedMesh->SetBlendWeight(kPeelShape, _shapeValue);
  _shapeValue += _blendSpeed;
  if (std::fmod(_shapeValue, 4.f) == 0) VibrationManager::Vibrate(HapticType::SoftImpact);
  if (_shapeValue <= kPeeledWeight) return;

  _moving = false;
  // With this cleared, the lift that follows returns early in OnObjectReleased, so a peeled
  // sticker does not spring back.
  IsInteractable = false;
  // A kinematic body ignores forces, so this comes before AddForce.
  _rigidbody->_isKinematic = false;
  _rigidbody->AddForce((DirectionToBurst == Direction::Right ? kRight : -kRight) * kPeelForce);
  OnPeeled();
}

void PeelAndCleanStickerBehaviour::OnHit(const Collider& other) {
  // Collisions and triggers both arrive here; the flag lets just the first touch of a Finish
  // object start the wait and the shrink, .5 + .3 = .8 seconds in all.
  if (_isLeaving || other.GetObject().Tag() != "Finish") return;
  _isLeaving = true;
  After(kLieSeconds, [this] {
    tween::Scale(GetObject(), Vec3(0), kShrinkSeconds).OnComplete([this] { GetObject().SetActive(false); });
  });
}

}  // namespace MiniGame::PeelAndClean::PeelAndClean_Scripts
