/*
 * Moves an eraser after the player's finger and drives its painter, crumbs and vibration.
 * `Initialize` subscribes to the input, and `SetReadyForScene` slides the eraser in and then
 * enables it. Drags only step a target, which `OnFrame` approaches. The drag that finds the paint
 * below its bias calls `Finish`, which unsubscribes and sends the eraser away.
 */
#include "game/minigames/desk_erasing/desk_erasing_eraser.h"

#include "engine/scene/tween.h"
#include "game/core/haptics/vibration_manager.h"

namespace MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts {

using namespace engine;
using Managers::VibrationManager;

namespace {

constexpr float kPlaceSeconds = .3f;
constexpr float kLeaveSeconds = .3f;
constexpr float kAwayX = 15;

}  // namespace

EraseDeskEraserBehaviour::EraseDeskEraserBehaviour() {
  _paintBias = 65000;
  _smooth = .5f;
  _stepSize = .05f;
}

void EraseDeskEraserBehaviour::Initialize(EraseDeskInputManager& input) {
  _brushInputManager = input;
  input.OnDrag.Add(this, &EraseDeskEraserBehaviour::OnObjectDragged);
  input.OnSelected.Add(this, &EraseDeskEraserBehaviour::OnObjectSelected);
  input.OnRelease.Add(this, &EraseDeskEraserBehaviour::OnObjectRelease);
  ResetTarget();
}

void EraseDeskEraserBehaviour::Activate() { _painter->SetActive(true); }

void EraseDeskEraserBehaviour::Deactivate() {
  // Without `Initialize` there is no input to leave, and only the flag is set.
  if (_brushInputManager) {
    _brushInputManager->OnDrag.Remove(this, &EraseDeskEraserBehaviour::OnObjectDragged);
    _brushInputManager->OnSelected.Remove(this, &EraseDeskEraserBehaviour::OnObjectSelected);
    _brushInputManager->OnRelease.Remove(this, &EraseDeskEraserBehaviour::OnObjectRelease);
  }
  _isGameFinished = true;
}

void EraseDeskEraserBehaviour::SetReadyForScene() {
  Object& eraser = GetObject();
  // Passed to the move's completion in both branches, so the target is reset and `Enable` set only
  // once the eraser has arrived.
  const auto ready = [this] {
    ResetTarget();
    Enable = true;
  };
  // A desk eraser slides along x to 0 and never reads `_targetBoardEraserLocation`; a board eraser
  // needs it for both place and turn.
  if (EraserType == EraserType::DeskEraser) {
    tween::MoveAxis(eraser, 0, 0, kPlaceSeconds).Ease(Ease::OutCubic).OnComplete(ready);
    return;
  }
  tween::Move(eraser, _targetBoardEraserLocation->Position(), kPlaceSeconds).OnComplete(ready);
  tween::Rotate(eraser, _targetBoardEraserLocation->Rotation(), kPlaceSeconds);
}

void EraseDeskEraserBehaviour::HandleParticlesEmission(float percentage, float rate) {
  // Switches the crumbs' objects on even when the rate is 0.
  SetParticles(true);
  _currentRate = percentage * rate;
  for (const auto& crumbs : _particles) crumbs->_rate = _currentRate;
}

void EraseDeskEraserBehaviour::SetParticles(bool isactive) {
  for (const auto& crumbs : _particles) crumbs->GetObject().SetActive(isactive);
}

void EraseDeskEraserBehaviour::OnFrame() {
  if (IsIgnoringInput()) return;
  const Vec3 position = GetObject().Position();
  const Vec3 next = Approach();
  // Crumbs follow the eraser's own motion, not the finger: a step under this length counts as
  // standing still.
  if (glm::distance(next, position) < 1e-5f) {
    HandleParticlesEmission(0, 0);
    // Must come after the call above, which has just switched the objects on.
    if (EraserType == EraserType::BoardEraser) SetParticles(false);
  } else if (EraserType == EraserType::BoardEraser) {
    SetParticles(true);
  } else {
    HandleParticlesEmission(1, kCrumbRate);
  }
  GetObject().SetPosition(next);
}

void EraseDeskEraserBehaviour::OnObjectSelected(Vec3 /*movement*/) {
  if (IsIgnoringInput()) return;
  VibrationManager::Vibrate(HapticType::HeavyImpact);
  _continuousPlaying = true;
  Activate();
}

void EraseDeskEraserBehaviour::OnObjectDragged(Vec3 movement, float dx) {
  if (IsIgnoringInput()) return;
  if (_continuousPlaying) {
    // A zero or negative distance counts as 1, the faintest buzz. For the board eraser 20 gives
    // .45 * 20 / 40 = .225, and from 40 up it stays at .45.
    const float d = dx > 0 ? dx : 1;
    if (EraserType == EraserType::BoardEraser) {
      VibrationManager::TransientVibration(.45f * std::min(d, 40.f) / 40, .25f);
    } else {
      VibrationManager::TransientVibration(.6f * std::min(d, 30.f) / 30, .3f);
    }
  }
  // Checked only while dragging, and before the target moves, so the finishing drag takes no
  // further step.
  if (IsBelowPaintBias()) {
    Finish();
    return;
  }
  StepTarget(movement);
}

void EraseDeskEraserBehaviour::OnObjectRelease() {
  if (IsIgnoringInput()) return;
  // Undoes the `Activate` made on selecting.
  _painter->SetActive(false);
  HandleParticlesEmission(0, 0);
  _continuousPlaying = false;
  VibrationManager::StopHumming();
  VibrationManager::Vibrate(HapticType::MediumImpact);
}

void EraseDeskEraserBehaviour::Finish() {
  Deactivate();
  HandleParticlesEmission(0, 0);
  Object& eraser = GetObject();
  // A short pull back before leaving: from x = 2 it goes to 1, then off to 15. The eraser is
  // captured by reference, so it must outlive the first move.
  tween::MoveAxis(eraser, 0, eraser.Position().x - 1, kLeaveSeconds).OnComplete([&eraser] {
    tween::MoveAxis(eraser, 0, kAwayX, kLeaveSeconds);
  });
  // Called at once, while the eraser is still on its way out.
  OnFinished();
}

}  // namespace MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts
