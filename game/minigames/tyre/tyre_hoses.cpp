/*
 * Runs the foam and water hoses from the player's touch. A press starts the current hose and a
 * release stops it, while a new stage swaps the hose through SetHoseType. The controller keeps the
 * press in _isHoseWorking, so that it outlives the swap. Each hose adds its own animation,
 * particles or vibration to what HoseBehaviourBase does.
 */
#include "game/minigames/tyre/tyre_hoses.h"

#include "game/core/haptics/vibration_manager.h"
#include "game/minigames/shared/stage_tools.h"

namespace TierCleaning {

using namespace engine;
using Managers::VibrationManager;

namespace {

void EndHum() {
  VibrationManager::StopHumming();
  VibrationManager::Vibrate(HapticType::SoftImpact);
}

}  // namespace

void TierCleaningFoamerBehaviour::Activate() {
  HoseBehaviourBase::Activate();
  After(.5f, [this] { _anim->SetTrigger("Enter"); });
}

void TierCleaningFoamerBehaviour::Deactivate() {
  // The bubbles stop at once, but the base is deactivated a second later, which leaves the .4
  // second exit clip time to play.
  _balloonFoams->_isEmissionOn = false;
  _anim->SetTrigger("Exit");
  After(1, [this] { HoseBehaviourBase::Deactivate(); });
}

void TierCleaningFoamerBehaviour::StartWorking() {
  HoseBehaviourBase::StartWorking();
  _balloonFoams->_isEmissionOn = true;
  VibrationManager::ContinuousHaptic(.4f, .1f, 25, this);
}

void TierCleaningFoamerBehaviour::StopWorking() {
  HoseBehaviourBase::StopWorking();
  _balloonFoams->_isEmissionOn = false;
  EndHum();
}

void TierCleaningWatererBehaviour::Activate() {
  HoseBehaviourBase::Activate();
  After(.7f, [this] {
    _anim->SetTrigger("Enter");
    VibrationManager::Vibrate(HapticType::Success);
  });
}

void TierCleaningWatererBehaviour::StartWorking() {
  HoseBehaviourBase::StartWorking();
  VibrationManager::ContinuousHaptic(.4f, .65f, 25, this);
}

void TierCleaningWatererBehaviour::StopWorking() {
  HoseBehaviourBase::StopWorking();
  EndHum();
}

void TierCleaningHoseController::InitializeHose(TierCleaningInputManager& input) {
  Begin(input);
  _isHoseWorking = false;
}

void TierCleaningHoseController::SetHoseType(int stageIndex) {
  SwitchStageTool(_currentHose, _hoses, stageIndex);
  // The first stage opens with its hose stopped. On a later one, a finger that is still down
  // carries on with the new hose, without a second press.
  if (stageIndex == 0) {
    _currentHose->StopWorking();
  } else if (_isHoseWorking) {
    _currentHose->StartWorking();
  }
}

void TierCleaningHoseController::FinishHoseActivity() {
  _currentHose->StopWorking();
  Finish(.75f).OnComplete([] { VibrationManager::Vibrate(HapticType::Success); });
}

void TierCleaningHoseController::OnObjectSelected() {
  // A press after the end must not start the hose again.
  if (_isGameFinished) return;
  _isHoseWorking = true;
  _currentHose->StartWorking();
}

void TierCleaningHoseController::OnObjectReleased() {
  LeaningDpadTool::OnObjectReleased();
  _currentHose->StopWorking();
  _isHoseWorking = false;
}

}  // namespace TierCleaning
