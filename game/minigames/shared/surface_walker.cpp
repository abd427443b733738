/*
 * Walks a character over uneven or curved ground by steering a rigid body whose position this
 * object copies every frame. Each physics step averages the floor normals, turns the character
 * upright on them and blends the body's velocity, with one routine for the ground and one for
 * falling. A probe along the reverse of `_groundDir` switches between the two. `Init` must come
 * first: it supplies the probe, the start pose and the first `_groundDir`.
 */
#include "game/minigames/shared/surface_walker.h"

#include "engine/core/time.h"

namespace MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts::SurfaceWalker {

using namespace engine;

namespace {

constexpr int kRayCount = 3;
constexpr float kCoastBlend = 12;   // how fast a released stick hands the heading over to the motion
constexpr float kCoastShare = .8f;  // of the speed kept while coasting
constexpr float kJumpSeconds = .3f;
constexpr float kShortest = 1e-6f;  // below this a direction has no meaning

}  // namespace

bool DetectCollision::CheckGround(Vec3 Direction) const {
  return !Physics::OverlapSphere(GetObject().Position() + Direction * bottomOffset, collisionRadius, GroundLayer)
              .empty();
}

void PlayerMovement::Init(ui::Joystick& joystick, Object& rotateObject, float rotateMultiplier, Object& bodyParent) {
  _joystick = joystick;
  _rotateObject = rotateObject;
  _rotateObjectMultiplier = rotateMultiplier;
  _colli = GetObject().Get<DetectCollision>();
  _groundDir = GetObject().Up();
  _actGravAmt = kLandedGravity;
  _states = WorldState::Grounded;
  Rigid->GetObject().SetParent(&bodyParent);
  _startPosition = Rigid->GetObject().Position();
  _startRotation = GetObject().Rotation();
}

void PlayerMovement::SetGrounded() {
  _actGravAmt = kLandedGravity;
  _states = WorldState::Grounded;
}

// Leaves the gravity amount alone: walking off an edge builds on from the landed value, a jump
// from the 0 that `JumpUp` sets.
void PlayerMovement::SetInAir() { _states = WorldState::InAir; }

Routine PlayerMovement::JumpUp(float UpwardsAmt) {
  _hasJumped = true;
  // Clearing the old velocity makes the impulse give the same jump whatever the speed before it.
  Rigid->SetVelocity(Vec3(0));
  SetInAir();
  if (UpwardsAmt != 0) Rigid->AddForce(GetObject().Up() * UpwardsAmt, ForceMode::Impulse);
  _actGravAmt = 0;
  // While `_hasJumped` is set, the physics step neither steers nor probes the ground, so the floor
  // just left cannot ground the character again at once.
  co_await wait::RealSeconds(kJumpSeconds);
  _hasJumped = false;
}

void PlayerMovement::OnFrame() {
  if (Enabled) GetObject().SetPosition(Rigid->GetObject().Position());
}

void PlayerMovement::OnPhysicsStep() {
  if (!Enabled) return;
  _delta = Time::Delta();
  const Object* level = GetObject().Parent();
  const Vec3 body = Rigid->GetObject().Position();
  // Tested in the parent's space, so the area moves and turns with the level.
  if (!_playArea.Contains(level ? level->ToLocal(body) : body)) return ReturnToStart();
  if (_states == WorldState::Grounded) {
    const Vec2 stick = Stick();
    // At speed 0 the velocity blends toward the downward push alone, which brakes the body.
    MoveSelf(_delta, stick == Vec2(0) ? 0 : Speed, Acceleration);
    if (!_colli->CheckGround(-_groundDir)) return SetInAir();
  } else {
    if (_hasJumped) return;
    FallingCtrl(_delta, Acceleration);
    if (_colli->CheckGround(-_groundDir)) return SetGrounded();
  }
  if (_rotateObject) {
    // The turn follows the distance covered: 2 units a second, a multiplier of 90 and .02 s give
    // 3.6.
    _rotateObject->Rotate(kForward, _rotateObjectMultiplier * glm::length(Rigid->Velocity()) * _delta);
  }
}

Vec3 PlayerMovement::FloorAngleCheck() const {
  // Starting from the own up direction gives a valid result when no ray hits, and softens a single
  // odd normal: up (0, 1, 0) plus one hit of (1, 0, 0) yields a tilt of 45 degrees.
  Vec3 sum = GetObject().Up();
  for (int i = 0; i < std::min<int>(kRayCount, std::ssize(GroundChecks)); ++i) {
    const Object& check = *GroundChecks[i];
    if (const auto hit = Physics::Raycast({check.Position(), -check.Up()}, kRayLength, GroundLayers))
      sum += hit->normal;
  }
  return Normalize(sum);
}

void PlayerMovement::RotateSelf(Vec3 Direction, float d, float GravitySpd) {
  const Vec3 up = GetObject().Up();
  const Vec3 target = Lerp(up, Direction, d * GravitySpd);
  if (glm::length(target) < kShortest) return;  // halfway between opposites: no way to turn is better than another
  // Multiplied from the left, the tilt applies in world space on top of the current heading.
  GetObject().SetRotation(FromToRotation(up, Normalize(target)) * GetObject().Rotation());
}

void PlayerMovement::RotateMesh(float d, Vec3 LookDir, float spd) {
  if (glm::length(LookDir) < kShortest) return;
  const Quat look = LookRotation(LookDir, GetObject().Up());
  GetObject().SetRotation(Slerp(GetObject().Rotation(), look, Clamp01(d * spd)));
}

void PlayerMovement::MoveSelf(float d, float speed, float accel) {
  const Vec3 input = SteeringInput();
  const bool isSteering = input != Vec3(0);
  _targetDir = isSteering ? input : GetObject().Forward();
  if (_targetDir == Vec3(0)) _targetDir = GetObject().Forward();

  const Vec3 floor = FloorAngleCheck();
  _groundDir = Lerp(_groundDir, floor, GravityRotationSpeed * d);
  // Must precede `RotateMesh`, which turns about the up direction set here.
  RotateSelf(floor, d, GravityRotationSpeed);
  RotateMesh(d, _targetDir, turnSpeed);

  const Vec3 velocity = Rigid->Velocity();
  if (isSteering) {
    // Read after the turn: the body goes where the character faces, not straight where the stick
    // points, so it travels in arcs.
    _movDirection = GetObject().Forward();
  } else {
    _movDirection = Lerp(GetObject().Forward(), Normalize(velocity), kCoastBlend * d);
    speed *= kCoastShare;
  }
  // With speed 5 and a push of 2 on flat floor, the goal is 5 ahead and 2 down; .02 s at
  // acceleration 10 closes a fifth of the difference.
  Rigid->SetVelocity(Lerp(velocity, speed * _movDirection - floor * DownwardPush, d * accel));
}

void PlayerMovement::FallingCtrl(float d, float accel) {
  const Vec3 input = SteeringInput();
  _targetDir = input != Vec3(0) ? input : GetObject().Forward();

  const Vec3 floor = FloorAngleCheck();
  _groundDir = Lerp(_groundDir, floor, GravityRotationSpeed * d);
  // Uses the smoothed direction, not the raw floor as on the ground, so the character tilts more
  // gradually in the air.
  RotateSelf(_groundDir, d, GravityRotationSpeed);
  RotateMesh(d, GetObject().Forward(), turnSpeed);

  // A unit vector without `Speed`: in the air the stick steers toward 1 unit a second at most.
  _movDirection = _targetDir;
  // With an amount of 20 it builds only while below 19.5; a share of .1 a step gives 0, 2, 3.8,
  // 5.42.
  if (_actGravAmt < GravityAmt - .5f) _actGravAmt = LerpUnclamped(_actGravAmt, GravityAmt, GravityBuildSpeed * d);
  Rigid->SetVelocity(Lerp(Rigid->Velocity(), _movDirection - _groundDir * _actGravAmt, d * accel));
}

Vec2 PlayerMovement::Stick() const { return _joystick ? _joystick->Direction() : Vec2(0); }

Vec3 PlayerMovement::SteeringInput() const {
  const Vec2 stick = Stick();
  // Normalizing drops how far the stick is pushed, so half deflection steers like full. The axes
  // are the world's.
  return Normalize(stick.x * kRight + stick.y * kForward);
}

void PlayerMovement::ReturnToStart() {
  Rigid->GetObject().SetPosition(_startPosition);
  Rigid->SetVelocity(Vec3(0));
  GetObject().SetPosition(_startPosition).SetRotation(_startRotation);
  // Read after the rotation is restored, otherwise the probe would point along the old tilt.
  _groundDir = GetObject().Up();
  _hasJumped = false;
  SetGrounded();
}

}  // namespace MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts::SurfaceWalker
