/*
 * Runs two drag tools in turn and the manager that hands over between them. Input callbacks switch
 * each tool's painter and steer it, while its frame update reads a texel counter to judge
 * progress. Passing the easier threshold only arms the finish, which waits for the finger to lift;
 * passing the stricter one ends the stage mid-stroke. The bottle reports through its JobDone
 * event, so the manager has to subscribe before that stage can end, whereas the brush calls
 * FinishGame directly.
 */
#include "game/minigames/toilet/toilet_game.h"

#include "engine/core/time.h"
#include "game/core/haptics/vibration_manager.h"

namespace MiniGame::ToiletCleaning_MiniGame::ToiletCleaning_Scripts {

using GameMechBehaviours::MiniGames::GameOf;
using namespace engine;
using Managers::VibrationManager;

namespace {

constexpr float kAwayX = 10;
constexpr float kAwaySeconds = .5f;
constexpr float kActivateSeconds = .2f;

}  // namespace

void ScrubvelController::OnStart() {
  Attach(*_inputManager);
  // Drags replace only x and z of this target, so the height recorded here is the one the bottle
  // keeps.
  _targetMovementPosition = GetObject().Position();
  _scrubvelParticle->_rate = 0;
  if (_painter) _painter->SetActive(false);
}

void ScrubvelController::OnObjectSelected() {
  if (_isStageFinished) return;
  VibrationManager::Vibrate(HapticType::HeavyImpact);
  _scrubvelParticle->_rate = kGelRate;
  if (_painter) _painter->SetActive(true);
  _discontinuousPlaying = true;
}

void ScrubvelController::OnObjectDragged(Vec2 ratio) {
  if (_isStageFinished) return;
  _targetMovementPosition = {ratio.x * MaxX, _targetMovementPosition.y, ratio.y * MaxZ};
}

void ScrubvelController::OnObjectReleased() {
  if (_isStageFinished) return;
  VibrationManager::Vibrate(HapticType::MediumImpact);
  _scrubvelParticle->_rate = 0;
  if (_painter) _painter->SetActive(false);
  _discontinuousPlaying = false;
  if (_isReleasedFinger) EndStage();
}

void ScrubvelController::OnFrame() {
  if (_isStageFinished) return;
  // An unmeasured counter reads 0, which would otherwise look like a bowl full of gel.
  const bool isMeasured = Counter->IsMeasured();
  const int count = Counter->Count();
  _jobDoneManager.HitCount = static_cast<float>(count);
  _elapsed += Time::Delta();
  // Time also accrues while idle, so after a pause of .45 s or more the first pulse comes as soon
  // as the bottle is pressed.
  if (_elapsed >= kPulseSeconds && _discontinuousPlaying) {
    _elapsed = 0;
    VibrationManager::Vibrate(HapticType::Failure);
  }
  // Gel-free texels fall from 512 x 512 = 262144, so 225000 is reached once 37144 are gelled. The
  // flag is never reset: the next release ends the stage.
  if (isMeasured && _jobDoneManager.IsFinished()) _isReleasedFinger = true;
  if (isMeasured && count <= kEnoughAtOnce && !_isDone) {
    _isDone = true;
    EndStage();
    // Skips the glide, which would otherwise set the position after JobDone's listener has started
    // the exit tween.
    return;
  }
  GetObject().SetPosition(Glide(GetObject().Position()));
}

void ScrubvelController::EndStage() {
  // Set before JobDone is raised, so input callbacks and frames that come during or after the
  // handover return early.
  _isStageFinished = _isGameFinished = true;
  _scrubvelParticle->_rate = 0;
  if (_painter) _painter->SetActive(false);
  _discontinuousPlaying = false;
  JobDone();
}

void ScrubvelController::Outro() {
  const Vec3 at = GetObject().Position();
  tween::Move(GetObject(), {kAwayX, at.y, at.z}, kAwaySeconds).OwnedBy(*this);
}

void ScrubvelController::DisableAnimator() {
  if (auto* animator = GetObject().Get<Animator>()) animator->SetEnabled(false);
}

void ToiletBrushController::OnEnable() {
  Attach(*_inputManager);
  if (_painter) _painter->SetActive(false);
}

void ToiletBrushController::Activate() { tween::Move(GetObject(), kActivePosition, kActivateSeconds).OwnedBy(*this); }

void ToiletBrushController::OnObjectSelected() {
  if (_isGameFinished) return;
  VibrationManager::Vibrate(HapticType::HeavyImpact);
  if (_painter) _painter->SetActive(true);
  _discontinuousPlaying = true;
}

void ToiletBrushController::OnObjectDragged(Vec2 ratio) {
  // Only sideways travel counts: a ratio of .5 gives 179.5 degrees of turn, with the pitch held at
  // -20.
  GetObject().SetRotation(Euler(kPitch, ratio.x * kDegreesPerRatio, 0));
}

void ToiletBrushController::OnObjectReleased() {
  if (_isGameFinished) return;
  if (_painter) _painter->SetActive(false);
  VibrationManager::Vibrate(HapticType::MediumImpact);
  _discontinuousPlaying = false;
  if (_isReleasedFinger) Finish();
}

void ToiletBrushController::OnFrame() {
  if (_isGameFinished) return;
  _elapsed += Time::Delta();
  if (_elapsed >= kPulseSeconds && _discontinuousPlaying) {
    _elapsed = 0;
    VibrationManager::TransientVibration(1, .1f);
  }
  const int count = Counter->Count();
  // Scrubbed texels rise, so a counter still reading 0 passes neither test. At 244000 a release
  // finishes the game; from 245600 it finishes while held.
  if (count >= kCleanAtRelease) _isReleasedFinger = true;
  if (count > kCleanAtOnce) Finish();
}

void ToiletBrushController::Finish() {
  _isGameFinished = true;
  if (_painter) _painter->SetActive(false);
  _discontinuousPlaying = false;
  const Vec3 at = GetObject().Position();
  tween::Move(GetObject(), {kAwayX, at.y, at.z}, kAwaySeconds).OwnedBy(*this);
  GameOf<ToiletCleaningMiniGameManager>(*this)->FinishGame();
}

void ToiletCleaningMiniGameManager::OnJustBeforeMiniGameActivated(int /*levelIndex*/) {
  _animator = GetObject().Get<Animator>();
}

void ToiletCleaningMiniGameManager::HandleRewardedObject() {
  // Each entry needs both looks by now: AddBottle pushes it with a null brush, which AddBrush
  // fills.
  for (const ToolSet& set : _tools) {
    set.Scrubvel->SetActive(false);
    set.Brush->SetActive(false);
  }
  const int selected = Managers::RewardedObjectManager::GetSelectedItem(MiniGameTypes::ToiletCleaning);
  // With three tools, -1 or 3 returns here and leaves them all hidden.
  if (selected < 0 || selected >= std::ssize(_tools)) return;
  _tools[selected].Scrubvel->SetActive(true);
  _tools[selected].Brush->SetActive(true);
}

void ToiletCleaningMiniGameManager::OnJustAfterMiniGameActivated() {
  _scrubvelController->JobDone.Add(this, &ToiletCleaningMiniGameManager::OnStageChanged);
}

void ToiletCleaningMiniGameManager::OnStageChanged() {
  VibrationManager::Vibrate(HapticType::Success);
  _scrubvelController->Outro();
  // Enabling runs OnEnable, which attaches the brush to its input before that input is shown
  // below.
  _toiletBrushController->SetEnabled(true);
  _toiletBrushController->Activate();
  _scrubvelInput->SetActive(false);
  _brushInput->SetActive(true);
}

void ToiletCleaningMiniGameManager::FinishGame() {
  if (std::exchange(_isFinishing, true)) return;
  if (_animator) _animator->Play("Outro");
  GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback);
  After(kFinishDelay, [this] {
    VibrationManager::Vibrate(HapticType::Success);
    FinishMiniGame(true);
  });
}

}  // namespace MiniGame::ToiletCleaning_MiniGame::ToiletCleaning_Scripts
