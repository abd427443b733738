/*
 * Joins scrubbing and knocked-off lumps into one ending. A drag gives the brush a new glide, which
 * the frame update plays along the spline; a collider on the chosen layer touching a lump drops it
 * and raises OnCollected. That event and the physics step both lead to CheckFinish, which weighs
 * the lump count and the bare texels and ends the game once. Activation must come first, since it
 * gathers the lumps and attaches the brush.
 */
#include "game/minigames/vase/vase_game.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/haptics/vibration_manager.h"

using namespace engine;
using Managers::VibrationManager;

void CollideForceScript::OnTriggerEnter(Collider& other) {
  if (_collected || other.GetObject().Layer() != CollisionLayerIndex) return;
  // Set before the event goes out, so a lump touched again as it falls is not counted twice.
  _collected = true;
  KnockOff();
  OnCollected();
}

void CollideForceScript::ThrowAway() {
  if (!_collected) KnockOff();
}

void CollideForceScript::KnockOff() {
  if (Newparent) GetObject().SetParent(Newparent.Get(), true);
  auto* body = GetObject().GetInChildren<Rigidbody>();
  if (!body) return;
  Rng& rng = Random();
  body->AddForce(
      {rng.Range(-ForceOffsetX, ForceOffsetX), rng.Range(0, ForceOffsetY), rng.Range(-ForceOffsetZ, ForceOffsetZ)});
  body->_useGravity = true;
  body->_isKinematic = false;
  body->AddTorque({rng.Range(-TorqueOffset, TorqueOffset), rng.Range(-TorqueOffset, TorqueOffset),
                   rng.Range(-TorqueOffset, TorqueOffset)});
}

namespace VaseClean {

void InputController::OnObjectDragged(const Pointer& pointer) {
  deltaX = pointer.delta.x;
  DpadInput::OnObjectDragged(pointer);
}

void InputController::OnObjectReleased(const Pointer& pointer) {
  DpadInput::OnObjectReleased(pointer);
  currentDeltaRatio = Vec2(0);
}

void BrushController::OnObjectSelected() { VibrationManager::ContinuousHaptic(.3f, 1, 99, this); }
void BrushController::OnObjectReleased() { VibrationManager::StopAllHaptics(); }

void BrushController::OnObjectDragged(Vec2 ratio) {
  _stepFrom = _splineFollower->Percent();
  // A ratio.y of -1 gives -1 / -15, about .067 of the path onward.
  _stepTo = _stepFrom + ratio.y / -kStepsPerPath;
  _stepSeconds = 0;
}

void BrushController::OnFrame() {
  if (_stepSeconds >= kStepSeconds) return;
  _stepSeconds = std::min(_stepSeconds + Time::Delta(), kStepSeconds);
  _splineFollower->SetPercent(Lerp(_stepFrom, _stepTo, _stepSeconds / kStepSeconds));
}

void VaseCleaningMinigameManager::OnJustBeforeMiniGameActivated(int) {
  for (CollideForceScript* dirt : _dirtsParent->GetAllInActiveChildren<CollideForceScript>()) {
    _dirts.emplace_back(dirt);
    dirt->OnCollected.Add(this, &VaseCleaningMinigameManager::OnDirtCollected);
  }
  _brushController->Init();
}

void VaseCleaningMinigameManager::OnDirtCollected() {
  VibrationManager::Vibrate(HapticType::LightImpact);
  ++_colllectedDirtCount;
  CheckFinish();
}

void VaseCleaningMinigameManager::OnPhysicsStep() {
  if (_gameFinished) return;
  // At most one buzz per step: a jump from 0 to 12000 texels buzzes on two steps running, at marks
  // 5000 and 10000.
  if (_lastColorSolid + kTexelsPerBuzz <= static_cast<float>(Color->Count())) {
    _lastColorSolid += kTexelsPerBuzz;
    VibrationManager::Vibrate();
  }
  CheckFinish();
}

void VaseCleaningMinigameManager::CheckFinish() {
  if (_gameFinished) return;
  const int pieces = static_cast<int>(_dirts.size());
  const int solid = Color->Count();
  if (_colllectedDirtCount >= pieces && solid > kCleanTexels) {
    _vase_outside->SetActive(false);
    _waitGameCompleteTween.Cancel();
    for (const auto& dirt : _dirts) {
      if (dirt) dirt->ThrowAway();
    }
    _gameFinished = true;
    _confetti->SetActive(true);
    VibrationManager::StopAllHaptics();
    GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback);
    After(1, [this] { FinishMiniGame(true); });
  } else if (_colllectedDirtCount >= 4.f * static_cast<float>(pieces) / 5 && solid > kNearlyCleanTexels &&
             !_waitGameCompleteTween.IsActive()) {
    // With seven pieces the share is 5.6, so six start this wait. Its end forgives the missing one
    // but not the texels: if they are still short of kCleanTexels, the raised count stays and a
    // later physics step finishes once enough are bare.
    _waitGameCompleteTween = tween::Delay(GetObject(), 1, [this, pieces] {
      _colllectedDirtCount = pieces;
      CheckFinish();
    });
  }
}

}  // namespace VaseClean
