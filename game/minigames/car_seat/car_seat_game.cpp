/*
 * Runs a two-phase cleaning game in which a hose foams spots on a seat and a vacuum then wipes the
 * dirt off. The hose counts spots through trigger hits and raises `JobDone`, which the manager
 * answers after a delay by swapping the tools and their inputs. The vacuum watches the texel
 * counter and asks the manager to finish. `_level`, chosen before activation, is what the later
 * steps work on.
 */
#include "game/minigames/car_seat/car_seat_game.h"

#include "engine/core/time.h"
#include "game/core/haptics/vibration_manager.h"

using namespace engine;
using GameMechBehaviours::MiniGames::GameOf;
using Managers::VibrationManager;

void HoseController::OnCreate() { _jobDoneManager = {}; }

void HoseController::OnStart() {
  Attach(*_hoseInputManager);
  // The target starts where the hose stands, so the hose has nowhere to glide until the first
  // drag.
  _targetMovementPosition = GetObject().LocalPosition();
  SetFoaming(false);
}

void HoseController::OnObjectSelected() {
  VibrationManager::Vibrate(HapticType::HeavyImpact);
  VibrationManager::ContinuousHaptic(.5f, .35f, 25, this);
  SetFoaming(true);
}

void HoseController::OnObjectReleased() {
  VibrationManager::StopHumming();
  VibrationManager::Vibrate(HapticType::SoftImpact);
  SetFoaming(false);
}

void HoseController::SetFoaming(bool isFoaming) {
  // The trigger follows the foam, so a spot can be hit only while the hose is held.
  if (_collider) _collider->SetEnabled(isFoaming);
  if (_particleFoam) _particleFoam->_rate = isFoaming ? kFoamRate : 0;
}

void HoseController::OnObjectDragged(Vec2 ratio) {
  _targetMovementPosition = {ratio.x * MaxX, _targetMovementPosition.y, ratio.y * MaxZ};
}

void HoseController::OnFrame() { GetObject().SetLocalPosition(Glide(GetObject().LocalPosition())); }

void HoseController::OnTriggerEnter(Collider& other) {
  if (other.GetObject().Layer() != kFoamSpotLayer) return;
  // Tested before the count goes up: the fourth spot finds `HitCount` at 3 and stays quiet, the
  // fifth finds 4 and raises the event.
  if (_jobDoneManager.IsFinished()) JobDone();
  ++_jobDoneManager.HitCount;
  // With its collider off, a spot passed over again adds nothing to the count.
  other.SetEnabled(false);
  if (other.GetObject().ChildCount() > 0) other.GetObject().Child(0).SetActive(true);
}

void HoseController::DisableHose() {
  // The switch comes on a timer, so the hose may still be held here with its hum running.
  VibrationManager::StopHumming();
  _isGameFinished = true;
  SetFoaming(false);
  if (auto* animator = GetObject().Get<Animator>()) animator->SetEnabled(true);
}

namespace MiniGame::Glimwasher_Minigame::Glimwasher_Scripts {

void VacuumController::OnStart() { Attach(); }

void VacuumController::OnObjectSelected() {
  VibrationManager::Vibrate(HapticType::HeavyImpact);
  VibrationManager::ContinuousHaptic(.3f, 1, 99, this);
  if (_paintObject) _paintObject->SetActive(true);
}

void VacuumController::OnObjectRelease() {
  VibrationManager::StopHumming();
  VibrationManager::Vibrate(HapticType::SoftImpact);
}

void VacuumController::EachFrame() {
  const auto game = GameOf<GlimwashingMinigameManager>(*this);
  // Reading the flag clears it, and it is set further down, so the manager is called on the pass
  // after the one that saw the threshold crossed.
  if (std::exchange(_isGameFinished, false) && game) game->FinishGame();
  // An unmeasured counter reads 0, which is never past the threshold anyway; the flag keeps the finish to one.
  if (!_isVacuumFinished && Color && Color->IsMeasured() && Color->Count() > kCleanTexels) {
    _isVacuumFinished = _isGameFinished = true;
  }
}

void GlimwashingMinigameManager::OnJustBeforeMiniGameActivated(int levelIndex) {
  _level = nullptr;
  if (_levels.empty()) return;
  // A level order may give an index past the records; it goes round them rather than reading past the end.
  const int count = static_cast<int>(_levels.size());
  // Adding `count` brings a negative index into range: with two records, -1 gives (-1 + 2) % 2 =
  // 1. The pointer reaches into `_levels`, so the vector must not be resized while a level runs.
  _level = &_levels[(levelIndex % count + count) % count];
  _canvas = _level->Canvas;
  _camera = _level->Camera;
  if (ColorCounter && _level->PaintableTexture) ColorCounter->_surfaces = {_level->PaintableTexture};
  if (_level->LevelPrefab) _level->LevelPrefab->SetActive(true);
}

void GlimwashingMinigameManager::OnJustAfterMiniGameActivated() {
  if (_level && _level->_hoseController) {
    _level->_hoseController->JobDone.Add(this, [this] { After(kSwitchDelay, [this] { SwitchToVacuum(); }); });
  }
}

void GlimwashingMinigameManager::SwitchToVacuum() {
  VibrationManager::Vibrate(HapticType::Success);
  // Needs no null test, as the subscription that leads here is made only for a level with a hose.
  _level->_hoseController->DisableHose();
  if (_level->_vacuumController) _level->_vacuumController->GetObject().SetActive(true);
  if (_level->_hoseInput) _level->_hoseInput->SetActive(false);
  if (_level->_vacuumInput) _level->_vacuumInput->SetActive(true);
}

void GlimwashingMinigameManager::FinishGame() {
  if (std::exchange(_isFinishing, true) || !_level) return;
  // Both timers start from this call: the score comes after 1 s and the end after 1.5 s, which
  // leaves the clean seat half a second on show.
  After(kScoreDelay, [this] {
    GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback);
    if (_level->FinishParticle) _level->FinishParticle->SetActive(true);
    if (_level->PaintableMeshRenderer) _level->PaintableMeshRenderer->_material = _level->CleanedMaterial;
    if (_level->_vacuumController) _level->_vacuumController->Dispose();
    CancelVibrations();
  });
  After(kFinishDelay, [this] {
    VibrationManager::Vibrate(HapticType::Success);
    FinishMiniGame(true);
  });
}

void GlimwashingMinigameManager::CancelVibrations() { VibrationManager::StopHumming(); }

}  // namespace MiniGame::Glimwasher_Minigame::Glimwasher_Scripts
