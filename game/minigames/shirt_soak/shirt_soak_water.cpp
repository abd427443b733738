/*
 * Turns the shirt's trigger contacts into a soak. Touching a `NoisePoint` starts the haptics, the
 * wobble and the timer, and leaving it stops the timer with its remaining seconds kept, so several
 * dips add up. When the time runs out, `TimerBehaviour` raises its end event, then after a delay
 * its late one, and finishes the game.
 */
#include "game/minigames/shirt_soak/shirt_soak_water.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/core/haptics/vibration_manager.h"
#include "game/minigames/shirt_soak/shirt_soak_game.h"

namespace MiniGame::TirvoSpotlume_MiniGame::TirvoSpotlume_Scripts {

using GameMechBehaviours::MiniGames::GameOf;
using namespace engine;
using Managers::VibrationManager;

namespace {

constexpr float kWobbleInSeconds = .5f;
constexpr float kWobbleOutSeconds = .3f;

}  // namespace

void Timer::Tick(float deltaTime) {
  // Exactly 0 marks a finished timer. The test is reliable because `CheckForTimerEnd` writes 0
  // over an overshoot such as -.01.
  if (RemainingSeconds == 0) return;
  RemainingSeconds -= deltaTime;
  CheckForTimerEnd();
}

void Timer::CheckForTimerEnd() {
  if (RemainingSeconds > 0) return;
  // Cleared before the event goes out, so a handler that ticks this timer again can't raise it
  // twice.
  RemainingSeconds = 0;
  OnTimerEnd();
}

void TimerBehaviour::OnStart() {
  _timer.emplace(_duration);
  _timer->OnTimerEnd.Add(this, &TimerBehaviour::HandleTimerEnd);
}

void TimerBehaviour::OnFrame() {
  if (_run && !_isDestroyed) _timer->Tick(Time::Delta());
}

void TimerBehaviour::HandleTimerEnd() {
  // Listeners run before `TimerEnd` is set, so one that reads the flag here still finds it false.
  _onTimerEnd();
  TimerEnd = true;
  tween::Delay(GetObject(), kLateEndSeconds, [this] {
    _onTimerLateEnd();
    GameOf<TirvoSpotlumeMinigameManager>(*this)->FinishGame();
  }).OwnedBy(*this);
}

void TimerBehaviour::DestroyTimer() {
  _isDestroyed = true;
  _run = false;
}

float TimerBehaviour::SoakedShare() const {
  // Until `OnStart` has made the timer the share is 0. With a duration of 3 and .75 s left it is 1
  // - .25 = .75.
  if (!_timer || _duration <= 0) return 0;
  return Clamp01(1 - _timer->RemainingSeconds / _duration);
}

void NoisePoint::Activate() {
  if (_active) return;
  _wobble.Cancel(false);
  _wobble = tween::Value(*this, 0.f, kWobble, kWobbleInSeconds, [this](float m) { _deformer->_magnitudeScalar = m; });
  _active = true;
}

void NoisePoint::Deactivate() {
  if (!_active) return;
  _wobble.Cancel(false);
  _wobble = tween::Value(*this, kWobble, 0.f, kWobbleOutSeconds, [this](float m) { _deformer->_magnitudeScalar = m; });
  _active = false;
}

void TirvoBehaviour::OnCreate() { _timerBehaviour = GetObject().Get<TimerBehaviour>(); }

void TirvoBehaviour::OnTriggerEnter(Collider& other) {
  const Object& object = other.GetObject();
  // `Dripped` is cleared on leaving, so a stain drips again at the next dip.
  if (auto* dirt = object.Get<DirtPoint>(); dirt && !dirt->Dripped) {
    dirt->ParticleSystem->_rate = DirtPoint::kDripRate;
    dirt->Dripped = true;
  }
  if (auto* water = object.Get<NoisePoint>()) {
    VibrationManager::ContinuousHaptic(.65f, .48f, 10, this, true);
    water->Activate();
    _timerBehaviour->_run = true;
  }
  if (auto* surface = object.Get<SplashPoint>()) surface->Activate();
}

void TirvoBehaviour::OnTriggerExit(Collider& other) {
  const Object& object = other.GetObject();
  if (auto* dirt = object.Get<DirtPoint>(); dirt && dirt->Dripped) {
    dirt->ParticleSystem->_rate = 0;
    dirt->Dripped = false;
  }
  if (auto* water = object.Get<NoisePoint>()) {
    VibrationManager::StopHumming();
    water->Deactivate();
    _timerBehaviour->_run = false;
  }
}

}  // namespace MiniGame::TirvoSpotlume_MiniGame::TirvoSpotlume_Scripts
