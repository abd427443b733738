/*
 * Moves the cloth by drag steps and checks the paint after each one, so the finish is raised from
 * inside a drag event. `Initialize` must come first, since it stores the input that `Activate` and
 * `Deactivate` use.
 */
#include "game/minigames/sticker_peel/sticker_peel_cloth.h"

#include "game/core/haptics/vibration_manager.h"

namespace MiniGame::PeelAndClean::PeelAndClean_Scripts {

using namespace engine;
using Managers::VibrationManager;

void PeelAndCleanClothController::Initialize(PeelAndCleanClothInput& input) {
  _input = input;
  input.OnDrag.Add(this, &PeelAndCleanClothController::OnObjectDragged);
  input.OnSelected.Add(this, &PeelAndCleanClothController::OnObjectSelected);
  input.OnRelease.Add(this, &PeelAndCleanClothController::OnObjectRelease);
  ResetTarget();
}

void PeelAndCleanClothController::Activate() {
  GetObject().SetActive(true);
  _input->GetObject().SetActive(true);
}

// A listener of `OnFinished` can call this in the middle of a drag. Later releases no longer reach
// the cloth, so the caller has to stop the buzz.
void PeelAndCleanClothController::Deactivate() {
  _input->OnDrag.Remove(this, &PeelAndCleanClothController::OnObjectDragged);
  _input->OnSelected.Remove(this, &PeelAndCleanClothController::OnObjectSelected);
  _input->OnRelease.Remove(this, &PeelAndCleanClothController::OnObjectRelease);
  _input->GetObject().SetActive(false);

  Object& cloth = GetObject();
  tween::Scale(cloth, cloth.LocalScale() + .01f, .1f);
  // The shrink waits for the .2 s lift, by which time the .1 s swell is over, so the two scale
  // tweens do not overlap.
  tween::MoveAxis(cloth, 1, cloth.Position().y + .1f, .2f).OnComplete([&cloth] {
    tween::Scale(cloth, Vec3(0), .15f).Ease(Ease::OutExpo);
  });
}

void PeelAndCleanClothController::OnObjectSelected(Vec3 /*screenPosition*/) {
  VibrationManager::Vibrate(HapticType::SoftImpact);
  _paintObject->SetActive(true);
  _continuousPlaying = true;
}

void PeelAndCleanClothController::OnObjectDragged(Vec3 movement, float dy) {
  StepTarget(movement);
  GetObject().SetPosition(Approach());
  // dy is held to 1..35: 7 gives .2, 70 gives 1, and zero or a negative dy gives about .03.
  if (_continuousPlaying) VibrationManager::TransientVibration(.2f, std::clamp(dy, 1.f, 35.f) / 35);
  if (_hasRaisedFinished || !IsBelowPaintBias()) return;
  _hasRaisedFinished = true;
  OnFinished();
}

void PeelAndCleanClothController::OnObjectRelease() {
  VibrationManager::StopHumming();
  VibrationManager::Vibrate(HapticType::MediumImpact);
  _continuousPlaying = false;
}

}  // namespace MiniGame::PeelAndClean::PeelAndClean_Scripts
