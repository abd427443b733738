/*
 * Runs a cleaning stick from its entry to its exit, and lets its tip gather dirt. Drag and release
 * events only set targets; `OnFrame` eases the container across the edge and the head in or out
 * toward them. `_isGameFinished` holds `OnFrame` back whenever a tween is moving the head in or
 * out of the scene. The tip hands out its free collect points one by one, and the last one asks
 * the game for a new stage.
 */
#include "game/minigames/phone_port/phone_port_stick.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/minigames/phone_port/phone_port_game.h"

namespace Minigame::CleanPhone {

using GameMechBehaviours::MiniGames::GameOf;
using namespace engine;
using Managers::VibrationManager;

namespace {

constexpr float kParkSeconds = .5f;
constexpr float kEnterSeconds = .3f;
constexpr float kLeaveSeconds = .3f;
constexpr float kFlyOutSeconds = .5f;
constexpr float kLastTurnDelay = .6f;
constexpr float kSnapSeconds = .1f;
constexpr int kScore = 40;

}  // namespace

void CP_StickController::InitializeStick() {
  CP_InputManager& input = *GameOf<CP_MinigameManager>(*this)->InputManager;
  // Set before anything moves, or `OnFrame` would pull the head toward its old target during the
  // entry.
  _isGameFinished = true;
  _rotateContainer->SetLocalPosition(_initPos);
  After(kParkSeconds, [this, &input] {
    tween::MoveLocal(*_rotateContainer, _releasePos, kEnterSeconds).OwnedBy(*this).OnComplete([this, &input] {
      // Input is attached only on arrival, .5 + .3 s after the start. The targets are then set to
      // where the parts already are, so the first frame causes no jump.
      Attach(input);
      _rotateTarget = _releasePos;
      _targetMovementPosition = _initialPosition = _container->LocalPosition();
      _isGameFinished = _rotating = false;
    });
  });
}

void CP_StickController::ExitAnimation() {
  _isGameFinished = true;
  Dispose();
  _rotateContainerTween.Pause();  // it would spin on unseen once the stick is off
  tween::MoveLocal(*_rotateContainer, _initPos, kLeaveSeconds).OwnedBy(*this).OnComplete([this] {
    GetObject().SetActive(false);
  });
}

void CP_StickController::FinishMovement() {
  _isGameFinished = true;
  Dispose();
  _rotateContainerTween.Pause();
  GameOf<CP_MinigameManager>(*this)->GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback);
  VibrationManager::Vibrate(HapticType::Success);
  tween::Move(*_rotateContainer, _exitTransform->Position(), kFlyOutSeconds);
  tween::Rotate(*_rotateContainer, _exitTransform->Rotation(), kFlyOutSeconds);
  // Waits until the .5 s flight is over, so that this turn and the rotation above do not both
  // write the head's rotation.
  After(kLastTurnDelay, [this] {
    tween::RotateAround(*_rotateContainer, kUp, kSpinDegrees, kSpinSeconds).Ease(_rotateCurve).OwnedBy(*this);
  });
}

void CP_StickController::OnObjectDragged(Vec2 ratio) {
  const Vec2 onBox = _box.At(ratio);
  // The box's height becomes local -z, as the frame is turned; y keeps its starting value, since
  // the head alone handles depth.
  _targetMovementPosition = Vec3(onBox.x, _initialPosition.y, -onBox.y);
  _rotateTarget = _selectPos;
  if (_rotating) return;
  // A spin that already exists is resumed, so that a new press does not stack a second loop on the
  // same head.
  if (_rotateContainerTween.HasActiveTween()) {
    _rotateContainerTween.Resume();
  } else {
    _rotating = true;
    _rotateContainerTween = tween::RotateAround(*_rotateContainer, kUp, kSpinDegrees, kSpinSeconds)
                                .Ease(_rotateCurve)
                                .Loop()
                                .OwnedBy(*this);
  }
}

void CP_StickController::OnObjectReleased() {
  VibrationManager::Vibrate(HapticType::SoftImpact);
  _targetMovementPosition = _initialPosition;
  _rotateTarget = _releasePos;
  _rotateContainerTween.Pause();  // nothing yet if the stick has only been tapped
  _rotating = false;
}

void CP_StickController::OnFrame() {
  if (_isGameFinished) return;
  _container->SetLocalPosition(Glide(_container->LocalPosition()));
  _rotateContainer->SetLocalPosition(
      SmoothDamp(_rotateContainer->LocalPosition(), _rotateTarget, _rotateVelocity, _smoothDampTime, Time::Delta()));
}

void CP_StickInteractionController::InitializeInteraction(MiniGame::CleanPhone::CP_Gameplay& gamePlay) {
  _gamePlay = gamePlay;
  // Appends the indexes 0 to n - 1, so call it once per stick: a second call would list every
  // point twice. Touches before it are ignored.
  for (int i = 0; i < std::ssize(_collectPoints); ++i) _availableChecker.push_back(i);
  _interactionEnabled = true;
}

void CP_StickInteractionController::OnTriggerEnter(Collider& other) {
  if (_interactionEnabled && !_availableChecker.empty()) CollectObject(other.GetObject());
}

void CP_StickInteractionController::CollectObject(Object& collected) {
  // Needs at least one free point, which `OnTriggerEnter` checks. With {0, 1, 2} free, a pick of 1
  // takes point 1 and leaves {0, 2}; the next pick of 1 then means point 2.
  const int pick = Random().Int(0, FreePointCount());
  _currentIndex = _availableChecker[pick];
  _availableChecker.erase(_availableChecker.begin() + pick);
  if (_availableChecker.empty()) FinishGame();

  // A gathered piece must not touch the tip again, as each touch uses up a point.
  if (auto* collider = collected.Get<Collider>()) collider->SetEnabled(false);
  Object& point = *_collectPoints[_currentIndex];
  collected.SetParent(&point);
  collected.SetRotation(point.Rotation());
  tween::MoveLocal(collected, Vec3(0), kSnapSeconds);
  VibrationManager::Vibrate(HapticType::SoftImpact);
}

void CP_StickInteractionController::FinishGame() {
  After(_lateFinish ? 1 : 0, [this] { _gamePlay->SetNewStage(_lateFinish); });
}

}  // namespace Minigame::CleanPhone
