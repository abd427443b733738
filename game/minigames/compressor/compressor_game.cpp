/*
 * Runs a level from the camera's flight to the end of the game. The controller builds the level,
 * sends the camera in and brings out the nozzle after the start animation. While the nozzle is
 * pressed, its ray looks for a clump at every physics step and wears it down; a clump's last hit
 * reports to the controller, which fades the coat and counts. When the count reaches the level's
 * number of clumps, the nozzle is put away, the score is given and the finish animation leads to
 * the end. Parts find the controller through their manager, so it must be set there first.
 */
#include "game/minigames/compressor/compressor_game.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/core/toolbox/rewarded_object_manager.h"

namespace MiniGame::CompressorCleaner::CompressorCleaner_Scripts {

using GameMechBehaviours::MiniGames::GameOf;
using namespace engine;
using Managers::VibrationManager;
using UI::Panels::FeedbackType;

namespace {

constexpr float kHumIntensity = .3f, kHumSharpness = .18f;
constexpr float kScoreLead = .7f;
constexpr float kAfterFlight = .1f;

// Null when the part belongs to no such game or the manager has no controller, so callers test the
// result.
CompressorCleanerController* ControllerOf(const Component& part) {
  const auto game = GameOf<CompressorCleanerMiniGameManager>(part);
  return game ? game->_controller.Get() : nullptr;
}

}  // namespace

void MatColorAlphaChanger::OnInit() {
  // GetColor reads through _renderer unchecked, so this must run before the colour is read or an
  // alpha is set; the controller's Init calls it before it reads the coat.
  _renderer = GetObject().Get<MeshRenderer>();
  _targetColor = GetColor();
  if (_activateOnEnable) Activate();
}

void MatColorAlphaChanger::SetTargetAlpha(float alpha) {
  // Starts from the colour shown now, so a target colour set earlier is dropped and only the alpha
  // moves.
  _targetColor = GetColor();
  _targetColor.a = alpha;
}

void MatColorAlphaChanger::OnFrame() {
  if (!_isActive || !_renderer) return;
  // Takes a share of what is left, so the change slows toward its end: at 2.5 and a frame of .02
  // s, each frame closes 5% of the gap.
  _renderer->_material.color = Lerp(GetColor(), _targetColor, _lerpTime * Time::Delta());
}

void ParticleTrigger::OnEnable() {
  _startHealth = _health;
  _startScale = _particleModel->LocalScale();
  _currentBonusAnimatorSpeed = 0;
  // The shrink ends before the next hit may land: .32 s of a .4 s wait.
  _scaleProcessTime = .8f * _processTime;
  // Health, model and scale must be set by now. Health 4 at scale 1.2 gives six pieces of .2, so
  // the hits leave 1, .8, .6 and then 0.
  _scalePiecePercent = _startScale / static_cast<float>(_health + 2);
  if (_bonusAnimator) _bonusAnimator->_speed = 0;
}

// Called at every physics step while the ray rests on the clump; the lock in Hit, not the caller,
// sets the pace of the wear.
void ParticleTrigger::LowerTheHealth() {
  Hit();
  if (_health > 0) return;
  auto* controller = ControllerOf(*this);
  // The exchange lets a clump report once; one whose collider stays on would otherwise be counted
  // again at every step.
  if (!std::exchange(_finished, true) && controller) controller->OnParticleCleaned();
  // With no bonus to play, the collider goes, and the ray can reach a clump behind this one.
  if (!_bonusAnimator) {
    if (_collider) _collider->SetEnabled(false);
    return;
  }
  _currentBonusAnimatorSpeed = _bonusAnimatorSpeed;
  _bonusAnimator->_speed = _currentBonusAnimatorSpeed;
}

void ParticleTrigger::Hit() {
  if (_isProcessed) return;
  _isProcessed = true;
  --_health;
  // Each hit takes one piece off; the two spare pieces keep a clump in sight until its last hit takes the rest.
  const Vec3 to = _health <= 0 ? Vec3(0) : _scalePiecePercent * static_cast<float>(_health + 2);
  tween::Scale(*_particleModel, to, _scaleProcessTime);
  if (_health <= 0 && _cleanParticle) _cleanParticle->SetActive(true);
  if (_particleSystem) {
    if (_particleSystem->IsActive()) _particleSystem->SetActive(false);
    _particleSystem->SetActive(true);
  }
  VibrationManager::Vibrate(HapticType::HeavyImpact);
  // Health 0 still unlocks, so a clump with a bonus can take one more hit to -1; after that the
  // lock stays and health falls no further.
  After(_processTime, [this] {
    if (_health >= 0) _isProcessed = false;
  });
}

void ParticleTrigger::OnFrame() {
  if (!_bonusAnimator) return;
  // From 1 at .05 a frame, the bonus runs out after about twenty frames unless the ray refills it;
  // the next line keeps the speed from going negative.
  if (_currentBonusAnimatorSpeed > 0) _currentBonusAnimatorSpeed -= _negativeTime;
  if (_currentBonusAnimatorSpeed < 0) _currentBonusAnimatorSpeed = 0;
  _bonusAnimator->_speed = _currentBonusAnimatorSpeed;
}

void ToolBehaviour::OnPhysicsStep() {
  if (_isActive) CheckCollision();
}

void ToolBehaviour::CheckCollision() {
  bool hit = false;
  if (const auto found = Physics::Raycast({GetObject().Position(), GetObject().Forward()}, kReach, CollisionLayers)) {
    // The trigger must sit on the collider's own object, or the hit counts as a miss.
    if (auto* clump = found->collider->GetObject().Get<ParticleTrigger>()) {
      clump->LowerTheHealth();
      hit = true;
    }
  }
  // Switched only on a change, so a steady hit does not set it again at every step.
  if (_airParticle && _airParticle->IsActive() != hit) _airParticle->SetActive(hit);
}

void ToolRotator::Activate() {
  _targetRotation = _targetRotateTransform->EulerAngles();
  _isActive = true;
}

void ToolRotator::OnTriggerEnter(Collider& other) {
  // A guide met while inactive is kept too, but Activate then overwrites it.
  if (const auto* guide = other.GetObject().Get<ToolRotatorTrigger>(); guide && guide->rotateGuideTransform) {
    _targetRotation = guide->rotateGuideTransform->LocalEulerAngles();
  }
}

// Angle by angle as plain numbers, so a turn from 350 to 10 degrees goes the long way round, as designed.
void ToolRotator::OnPhysicsStep() {
  if (!_isActive) return;
  // Clamped so that a high speed lands on the target instead of swinging past it.
  const float share = Clamp01(Time::kPhysicsStep * _rotateSpeed);
  const Vec3 now = _targetRotateTransform->LocalEulerAngles();
  _targetRotateTransform->SetLocalEulerAngles(now + (_targetRotation - now) * share);
}

void ToolController::Init(GameMechBehaviours::GameItems::DragInputHandler& inputHandler, Object& cameraTransform) {
  _inputHandler = &inputHandler;
  _cameraTransform = &cameraTransform;
}

void ToolController::Move() {
  // Shrunk before it is shown, or the nozzle would flash up at its old size.
  CharacterModel->SetLocalScale(Vec3(0));
  CharacterModel->SetActive(true);
  tween::Scale(*CharacterModel, Vec3(1), kAppearSeconds)
      .Ease(Ease::OutBack)
      .OnComplete([this] {
        if (_rotator) _rotator->Activate();
        OnPressed();
        After(kDemoSeconds, [this] { OnReleased(); });
        AttachNozzle();
      })
      .OwnedBy(*this);
}

void ToolController::Stop() {
  OnReleased();
  if (_rotator) _rotator->DeActivate();
  DetachNozzle();
  tween::Scale(*CharacterModel, Vec3(0), kAppearSeconds)
      .Ease(Ease::InBack)
      .OnComplete([this] {
        if (auto* controller = ControllerOf(*this)) controller->MoveCameraToStart();
      })
      .OwnedBy(*this);
}

void ToolController::OnPress() {
  if (_particleObject) _particleObject->SetActive(true);
  // The duration never runs out in practice, so the hum lasts until OnRelease stops it.
  VibrationManager::ContinuousHaptic(kHumIntensity, kHumSharpness, std::numeric_limits<float>::max(), this, true);
  if (_toolRotatorChild) {
    _rotatorChildTween.Cancel();
    _rotatorChildTween =
        tween::MoveLocal(*_toolRotatorChild, _targetRotatorChildPosPressed, kRotatorChildSeconds).OwnedBy(*this);
    _hasRotatorChildTween = true;
  }
  if (_behaviour) _behaviour->Activate();
}

void ToolController::OnRelease() {
  if (_particleObject) _particleObject->SetActive(false);
  VibrationManager::StopHumming();
  if (_toolRotatorChild && _hasRotatorChildTween) {
    // The press may still be moving the part, and two tweens would pull it both ways.
    _rotatorChildTween.Cancel();
    tween::MoveLocal(*_toolRotatorChild, _targetRotatorChildPosReleased, kRotatorChildSeconds).OwnedBy(*this);
  }
  if (_behaviour) _behaviour->DeActivate();
}

void ToolController::AfterFollow() {
  // From the target's own position there is no direction to look in.
  if (_cameraTransform && _cameraTarget && _cameraTarget->Position() != _cameraTransform->Position()) {
    _cameraTransform->LookAt(_cameraTarget->Position());
  }
}

void CameraRotator::Init(Object& cameraTransform, GameMechBehaviours::GameItems::DragInputHandler&) {
  _cameraTransform = cameraTransform;
}

void CameraRotator::UpdateCamera() {
  if (_cameraParent && _target) _cameraParent->LookAt(_target->Position());
}

void CompressorCleanerLevel::StartAnimation() {
  if (_levelAnimator) _levelAnimator->SetTrigger(_startAnimationKey);
}

void CompressorCleanerLevel::FinishAnimation() {
  if (_levelAnimator) _levelAnimator->SetTrigger(_finishAnimationKey);
}

void CompressorCleanerController::Init(int levelIndex) {
  Instance = this;
  const int count = static_cast<int>(_levels.size());
  // C++ keeps the sign of the left operand, so % alone could give a negative index; with three
  // levels, -1 becomes 2 and 4 becomes 1. The list must not be empty.
  _currentLevel = &Instantiate(_levels[(levelIndex % count + count) % count], GetObject());
  _currentLevel->GetObject().SetActive(true);
  _currentLevel->_bigDirt->OnInit();
  _bigDirtStartAlpha = _currentLevel->_bigDirt->GetColor().a;
  // Every level holds at least one clump; without any, nothing would ever report and the level would never end.
  const int clumps = std::max<int>(1, static_cast<int>(_currentLevel->_particleList.size()));
  _alphaPercent = _bigDirtStartAlpha / static_cast<float>(clumps);
  OnLevelStart();
}

void CompressorCleanerController::OnLevelStart() {
  Object& camera = MiniGameCamera->GetObject();
  const Object& anchor = *_currentLevel->_cameraAnimParent;
  tween::Move(camera, anchor.Position(), kCameraInSeconds).Ease(Ease::OutQuad);
  tween::Rotate(camera, anchor.Rotation(), kCameraInSeconds).Ease(Ease::OutQuad);
  // These timers run alongside the two-second flight: with a wait of .3 s, the nozzle starts to
  // appear .5 s after the flight began.
  After(kAfterFlight, [this] {
    _currentLevel->StartAnimation();
    After(_currentLevel->_startAnimWaitDuration + kAfterFlight, [this] {
      _currentLevel->_toolController->Init(*_inputHandler, MiniGameCamera->GetObject());
      _currentLevel->_toolController->Move();
      // Registered only now that the tool comes on, so that the box shows none of them before.
      for (int tool = 0; tool < std::ssize(_currentLevel->_tools); ++tool) {
        _toolSetHandler->RegisterItemManually(*_currentLevel->_tools[tool], tool);
      }
      _toolSetHandler->CheckItemsStatus();
    });
  });
}

void CompressorCleanerController::OnParticleCleaned() {
  VibrationManager::Vibrate(HapticType::HeavyImpact);
  const int n = _cleanParticleCounter++;
  // With seven clumps and a start alpha of 1, the first leaves 1 - 3/7, about .57, and the fifth
  // reaches 0; the clamp holds the last two there.
  _currentLevel->_bigDirt->SetTargetAlpha(
      std::clamp(_bigDirtStartAlpha - _alphaPercent * static_cast<float>(n + 3), 0.f, 1.f));
  if (_cleanParticleCounter >= std::ssize(_currentLevel->_particleList)) OnLevelFinish();
}

// The finish is reached once per clump past the last; only the first counts.
void CompressorCleanerController::OnLevelFinish() {
  if (std::exchange(_isFinishing, true)) return;
  _toolSetHandler->OnMiniGameDeActivated();
  _currentLevel->_toolController->Stop();
  _manager->GainScore(kScore, FeedbackType::SmallFeedback);
  // Runs beside the nozzle's .5 s shrink and the 1.3 s camera return after it, 1.8 s together;
  // with a finish wait of 1.2 s, the game ends at 1.9 s.
  After(kScoreLead, [this] {
    _currentLevel->FinishAnimation();
    After(_currentLevel->_finishAnimWaitDuration, [this] { _manager->FinishMiniGame(true); });
  });
}

void CompressorCleanerController::MoveCameraToStart() {
  Object& camera = MiniGameCamera->GetObject();
  tween::Move(camera, CameraStartTransform->Position(), kCameraOutSeconds).Ease(Ease::InOutCubic);
  tween::Rotate(camera, CameraStartTransform->Rotation(), kCameraOutSeconds).Ease(Ease::InOutCubic);
}

void CompressorCleanerController::HandleRewardedObject(int gameType) {
  if (!_currentLevel) return;
  const int selected = Managers::RewardedObjectManager::GetSelectedItem(static_cast<MiniGameTypes>(gameType));
  for (const auto& tool : _currentLevel->_tools) tool->SetActive(false);
  // A choice outside the list leaves all looks hidden.
  if (selected >= 0 && selected < std::ssize(_currentLevel->_tools)) _currentLevel->_tools[selected]->SetActive(true);
}

void CompressorCleanerController::OnDestroy() {
  // A newer game may already have taken the place, and the old one's end must not clear it.
  if (Instance.Get() == this) Instance = {};
}

}  // namespace MiniGame::CompressorCleaner::CompressorCleaner_Scripts
