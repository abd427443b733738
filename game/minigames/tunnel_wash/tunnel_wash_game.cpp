/*
 * Runs the ride from the first drag to the score. A drag only sets a target height, and the brush
 * glides towards it frame by frame. Meanwhile the line carries the car along, and its world x
 * decides when the brush's lower limit rises, when the finish animation starts and when the line
 * halts. That animation's last event calls `TunnelCar::FinishGame`, which passes the end on to the
 * manager.
 */
#include "game/minigames/tunnel_wash/tunnel_wash_game.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/motion/animator.h"
#include "engine/physics/collider.h"
#include "game/core/haptics/vibration_manager.h"

namespace MiniGame::TunnelWashing_Minigame::TunnelWashing_Scripts {

using GameMechBehaviours::MiniGames::GameOf;
using namespace engine;
using Managers::VibrationManager;

namespace {

constexpr int kScore = 140;
constexpr float kPulseSeconds = .12f;

/// Where the line is when the car's bonnet, roof and boot come under the brush, and when the ride winds down.
constexpr float kBonnetEnds = -1.15f;
// The brush hangs at x = -1.9, so the car's point beneath it is -1.9 minus the line's x: 0 here,
// 1.2 at `kRoofEnds`. Moving the brush means moving these stages too.
constexpr float kRoofBegins = -1.9f;
constexpr float kRoofEnds = -3.1f;
constexpr float kSlowDown = -3.5f;
constexpr float kRideEnds = -3.8f;
constexpr float kLineStops = -4.7f;
constexpr float kWindscreenHeight = 1;
constexpr float kRoofHeight = 1.2f;
constexpr float kSlowSpeed = 1;

Vec3 Rigid(Vec3, Vec3 goal, float) { return goal; }
Vec3 Eased(Vec3 current, Vec3 goal, float share) { return Lerp(current, goal, share); }
// At a speed of 4, a frame of .3 s gives a share of 1.2, cut to 1 here.
Vec3 Swung(Vec3 current, Vec3 goal, float share) { return Slerp(current, goal, Clamp01(share)); }

}  // namespace

void TunnelWashingJoystickController::OnStart() {
  _referencePointZ = (MaxZ + MinZ) / 2;
  // Until the first drag, the brush stays where the scene put it.
  _targetMovementPosition = _brush->Position();
  Attach(*_inputManager);
}

std::optional<float> StageLowest(float lineX) {
  if (lineX > kBonnetEnds) return std::nullopt;
  // At -1.5 the limit is 1, at -2.5 it is 1.2, and from -3.1 on it is 1 again.
  return lineX > kRoofBegins || lineX <= kRoofEnds ? kWindscreenHeight : kRoofHeight;
}

void TunnelWashingJoystickController::OnObjectDragged(Vec2 ratio) {
  _ratio = ratio;
  const Vec3 at = _brush->Position();
  _targetMovementPosition = {at.x, DpadLift(_referencePointZ, MaxZ, MinZ, ratio.y), at.z};
}

void TunnelWashingJoystickController::OnFrame() { _brush->SetPosition(Glide(_brush->Position())); }
void TunnelWashingJoystickController::OnObjectSelected() { VibrationManager::Vibrate(HapticType::Selection); }
void TunnelWashingJoystickController::OnObjectReleased() { VibrationManager::Vibrate(HapticType::Failure); }

void CameraFollow::StartProcessLine() { _processLine->Moving = true; }
void CameraFollow::BumpTheCar() { _carAnimator->SetTrigger("Bump"); }

void CameraFollow::OnStart() {
  if (!TargetToFollow) Log::Error("TargetToFollow is null");
  // Chosen once: a later change of `FollowMethod` has no effect.
  _follow = FollowMethod == FollowType::Slerp ? Swung : FollowMethod == FollowType::Lerp ? Eased : Rigid;
}

void CameraFollow::OnAfterFrame() {
  if (!TargetToFollow) return;
  const Vec3 goal = TargetToFollow->Position() + FollowOffset;
  GetObject().SetPosition(_follow(GetObject().Position(), goal, Time::Delta() * FollowSpeed));
}

void ProcessLine::OnFrame() {
  if (!Moving) return;
  Object& line = GetObject();
  line.SetPosition(line.Position() - line.Right() * Time::Delta() * Speed);
  const auto x = [&line] { return line.Position().x; };
  // A stick held still sends no new height, so a changed limit has to aim the brush again.
  if (const std::optional<float> lowest = StageLowest(x()); lowest && *lowest != _controller->MinZ) {
    _controller->MinZ = *lowest;
    _controller->Reaim();
  }
  if (x() <= kSlowDown) Speed = kSlowSpeed;
  // The line rolls on to -4.7, so without the flag the trigger would be set again on each of those
  // frames.
  if (x() <= kRideEnds && !_gameFinished) {
    if (auto* animator = _cameraFollow->GetObject().Get<Animator>()) {
      animator->SetEnabled(true);
      animator->SetTrigger("Finish");
    }
    _controller->Dispose();
    _gameFinished = true;
  }
  if (x() <= kLineStops) Moving = false;
}

void TunnelCar::FinishGame() {
  if (const auto game = GameOf<TunnelWashingMinigameManager>(*this)) game->FinishGame();
}

void BrushCollisionEvent::OnTriggerEnter(Collider& other) {
  if (other.GetObject().Layer() == kCarLayer) _discontinuousPlaying = true;
}

void BrushCollisionEvent::OnTriggerExit(Collider& other) {
  if (other.GetObject().Layer() == kCarLayer) _discontinuousPlaying = false;
}

void BrushCollisionEvent::OnPhysicsStep() {
  _elapsed += Time::kPhysicsStep;
  // Time adds up between touches too, so a touch after a pause pulses at once.
  if (_elapsed < kPulseSeconds || !_discontinuousPlaying) return;
  _elapsed = 0;
  DiscontinuousVibration();
}

void BrushCollisionEvent::DiscontinuousVibration() { VibrationManager::Vibrate(HapticType::HeavyImpact); }

void ParticleTriggerEvent::OnTriggerEnter(Collider& other) {
  // The scene leaves emission on at rate 0, which makes the rate the only switch.
  if (other.GetObject().Tag() == "Player") ParticleSystem->_rate = kSprayRate;
}

void ParticleTriggerEvent::OnTriggerExit(Collider& other) {
  if (other.GetObject().Tag() == "Player") ParticleSystem->_rate = 0;
}

void TunnelWashingMinigameManager::FinishGame() {
  if (std::exchange(_isFinishing, true)) return;
  Score();
  // Counted from the same call as the .5 s in `Score`, so the points come half a second before the
  // finish.
  After(1, [this] {
    VibrationManager::Vibrate(HapticType::Success);
    FinishMiniGame(true);
  });
}

void TunnelWashingMinigameManager::Score() {
  After(.5f, [this] { GainScore(kScore, UI::Panels::FeedbackType::SmallFeedback); });
}

}  // namespace MiniGame::TunnelWashing_Minigame::TunnelWashing_Scripts
