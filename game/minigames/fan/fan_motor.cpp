/*
 * Turns a held finger into fan speed and fan speed into clouds leaving the room. Press and release
 * just set flags; the physics step ramps the speed, writes it to the body and passes its share of
 * the top speed through the room cleaner to each cloud. A cloud idles on a tween until that share
 * passes its size's threshold, then flies outside, and the arrival of a largest one ends the game.
 */
#include "game/minigames/fan/fan_motor.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/minigames/fan/fan_game.h"

using GameMechBehaviours::MiniGames::GameOf;
using namespace engine;
using Managers::VibrationManager;

void FC_SmellParticleBehaviour::Initialize() {
  _moving = false;
  // Larger clouds wander less: 15 / 25 = .6 for Level1, but 15 / 60 = .25 for Level3.
  _idleTravelRange /= static_cast<float>(size);
  StartIdleTween();
}

void FC_SmellParticleBehaviour::StartIdleTween() {
  const float r = _idleTravelRange;
  Rng& random = Random();
  const float a = random.Range(-r, r), b = random.Range(-r, r), c = random.Range(-r, r);
  _idleTargetPos = kRight * a + kUp * b + kForward * c;
  const float seconds = random.Range(5, 7);
  const float delay = random.Range(0, 1);
  _idleTween = tween::MoveLocal(*_object, _idleTargetPos, seconds).PingPong().Delay(delay).OwnedBy(*this);
}

void FC_SmellParticleBehaviour::Clean(float ratio) {
  // The size doubles as a percentage, so Level2 leaves once the ratio is above .4. A cloud already
  // on its way ignores further calls, which come at each physics step.
  if (_moving || ratio <= static_cast<float>(size) / 100) return;
  // Stopped first, or two tweens would write the same position.
  _idleTween.Cancel(false);
  _moving = true;
  const float wait = Random().Range(0, kLongestWait);
  _moveTween = tween::MoveTo(*_object, *_outSideTransform, kMoveSeconds)
                   .Ease(Ease::InQuad)
                   .Delay(wait)
                   .OwnedBy(*this)
                   .OnComplete([this] {
                     if (size == Size::Level3)
                       GameOf<Minigame::FanCleaning::FC_MiniGameManager>(*this)->FinishGamePlay();
                   });
}

void FC_RoomCleanerBehaviour::Initialize() {
  for (const auto& cloud : _particles) cloud->Initialize();
}

void FC_RoomCleanerBehaviour::UpdateSmell(float ratio) {
  for (const auto& cloud : _particles) cloud->Clean(ratio);
}

void FC_FanBehaviour::Initialize() {
  _cleaner->Initialize();
  _input->OnSelected.Add(this, &FC_FanBehaviour::StartMotor);
  _input->OnRelease.Add(this, &FC_FanBehaviour::StopMotor);
  _body->_maxAngularVelocity = _maxAngularVelocity;
  _body->SetAngularVelocity(Vec3(0));
  _rotating = false;
  _fullyStop = true;
}

void FC_FanBehaviour::StartMotor() {
  _rotating = true;
  _fullyStop = false;
}

void FC_FanBehaviour::StopMotor() { _rotating = false; }

void FC_FanBehaviour::Vibrate() {
  _vibrationVector.y = Clamp01(_currentSpeed / _maxAngularVelocity);
  VibrationManager::TransientVibration(_vibrationVector.x, _vibrationVector.y);
}

void FC_FanBehaviour::OnPhysicsStep() {
  // Once run down, the fan does no more work and gives no more vibration until the next press.
  if (_fullyStop) return;
  const float change = (_rotating ? _positiveAcceleration : -_negativeAcceleration) * Time::kPhysicsStep;
  _currentSpeed = std::clamp(_currentSpeed + change, 0.f, _maxAngularVelocity);
  _body->SetAngularVelocity(kUp * _currentSpeed);
  Vibrate();
  // The clamp lets the speed reach 0 itself; the small margin ends the run-down without waiting
  // for that.
  if (!_rotating && _currentSpeed < .01f) {
    _fullyStop = true;
    _currentSpeed = 0;
    _body->SetAngularVelocity(Vec3(0));
  }
  // A fan without a top speed stands still, rather than dividing by zero.
  _cleaner->UpdateSmell(_maxAngularVelocity > 0 ? _currentSpeed / _maxAngularVelocity : 0);
}
