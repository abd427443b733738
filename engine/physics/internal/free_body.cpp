/*
 * Carries a rigid body through a physics step, keeping the pose that physics works with apart from
 * the pose last written to the transform. ReadTransform takes over what was changed in the
 * transform, Prepare turns settings, pushes and velocity into Bullet's terms, Finish brings the
 * result back, and Show writes a pose that may lie between the last two. Velocity lives in the
 * body's own fields between steps, so Finish must follow Prepare.
 */
#include "engine/physics/internal/free_body.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"

namespace engine {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr float kLeastMass = 1e-4f;
constexpr float kRestingSpeed = .04f;
constexpr float kRestingSpin = .5f;
constexpr float kRoundingError = 1e-5f;

Pose PoseOf(const Object& object) { return {object.Position(), object.Rotation()}; }

/// Gives a body without solid colliders its inertia; it is on no layer and so touches nothing.
btCollisionShape* Placeholder() {
  static btSphereShape sphere(.5f);
  return &sphere;
}

// Weighs the parts by the boxes around their unturned shapes, so a part's share does not depend on
// how it lies in the body. Volumes 1 at x = 0 and 3 at x = 4 give (0 + 12) / 4 = 3.
Vec3 CenterOfVolume(const std::vector<Proxy*>& parts) {
  Vec3 sum(0);
  float total = 0;
  for (const Proxy* part : parts) {
    const Vec3 size = part->GetShape().BoundsAt({}).Size();
    const float volume = size.x * size.y * size.z;
    sum += part->PoseInBody().position * volume;
    total += volume;
  }
  return sum / total;
}

}  // namespace

FreeBody::FreeBody(Dynamics& dynamics, Rigidbody& body)
    : Solid(dynamics), _body(body), _transformVersion(body.GetObject().TransformVersion()) {
  _pose = _previousPose = _written = _readBack = PoseOf(body.GetObject());
  _bullet.setSleepingThresholds(kRestingSpeed, kRestingSpin);
  body._freeBody = this;
}

FreeBody::~FreeBody() {
  if (_body) _body->_freeBody = nullptr;
}

// Compares with what was read back after the last write, not with _pose, which may be ahead of a
// smoothed transform. If the game sets x alone, y and z keep their simulated values. The previous
// pose changes too, so that Show does not glide across the jump.
void FreeBody::ReadTransform() {
  if (!IsWanted() || _body->GetObject().TransformVersion() == _transformVersion) return;
  const Pose found = PoseOf(_body->GetObject());
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(found.position[axis] - _readBack.position[axis]) <= kRoundingError) continue;
    _pose.position[axis] = _previousPose.position[axis] = _readBack.position[axis] = found.position[axis];
    _isTeleported = true;
  }
  if (glm::length(found.rotation - _readBack.rotation) > kRoundingError) {
    _pose.rotation = _previousPose.rotation = _readBack.rotation = found.rotation;
    _isTeleported = true;
  }
}

bool FreeBody::Show(float share) {
  if (!IsWanted()) return false;
  Pose pose = _pose;
  if (share < 1 && _body->_isSmoothed && _previousPose != _pose) {
    pose = {Lerp(_previousPose.position, _pose.position, share), Nlerp(_previousPose.rotation, _pose.rotation, share)};
  }
  Object& object = _body->GetObject();
  if (pose == _written && object.TransformVersion() == _transformVersion) return false;
  object.SetPosition(pose.position).SetRotation(pose.rotation);
  _written = pose;
  // The object may return slightly different numbers from those written, which ReadTransform would
  // otherwise take for a teleport.
  _readBack = PoseOf(object);
  _transformVersion = object.TransformVersion();
  return true;
}

void FreeBody::Prepare() {
  Rigidbody& body = *_body;
  _previousPose = _pose;
  const Settings settings{std::max(body._mass, kLeastMass), body._useGravity, Vec3(glm::not_(body._lockedPosition)),
                          Vec3(glm::not_(body._lockedRotation))};
  const bool isRefitted = std::exchange(_settings, settings) != settings || !IsInWorld() || IsAnyPartReshaped();
  if (isRefitted) FitShape();
  if (std::exchange(_isTeleported, false) || isRefitted) {
    if (IsInWorld()) WakeNeighbours();  // itself included, and whatever it was holding up
    // Bullet's body sits at the mass frame, so this must come after FitShape has chosen it.
    MoveTo(_pose * _massFrame);
    if (!IsInWorld()) EnterWorld();
    _bullet.activate();
  }
  if (std::exchange(body._isStirred, false) || !body._pushes.empty() || body._nextPosition) _bullet.activate();
  if (IsAwake()) {
    Accelerate();
  } else {
    SetVelocities({}, {});
  }
}

void FreeBody::FitShape() {
  const bool isPinned = _settings.freePosition == Vec3(0);  // then it turns about its object, as a fan does
  btCollisionShape* shape = nullptr;
  if (_parts.empty()) {
    _massFrame = {};
    shape = Placeholder();
  } else if (_parts.size() == 1 && !isPinned) {
    _massFrame = _parts.front()->PoseInBody();
    shape = TaggedShape(*_parts.front());
  } else {
    _massFrame = {isPinned ? Vec3(0) : CenterOfVolume(_parts)};
    // A compound still in use is updated in place, so the body can stay in the world. Children are
    // matched by index, which counts on _parts keeping its order and number meanwhile.
    const bool isKept = IsInWorld() && _bullet.getCollisionShape() == _compound.get();
    if (!isKept) _compound = std::make_unique<btCompoundShape>(false);
    for (int i = 0; Proxy * part : _parts) {
      const btTransform place = ToBullet(_massFrame.Inverse() * part->PoseInBody());
      btCollisionShape* child = TaggedShape(*part);
      isKept ? _compound->updateChildTransform(i++, place, false) : _compound->addChildShape(place, child);
    }
    _compound->recalculateLocalAabb();
    shape = _compound.get();
  }
  // A body that gets another shape object leaves the world first; Prepare notices and enters it
  // again once it is placed.
  if (shape != _bullet.getCollisionShape()) LeaveWorld();

  btVector3 inertia;
  shape->calculateLocalInertia(_settings.mass, inertia);
  _bullet.setCollisionShape(shape);
  _bullet.setMassProps(_settings.mass, inertia);
  _bullet.setLinearFactor(ToBullet(_settings.freePosition));
  _bullet.setAngularFactor(ToBullet(_settings.freeRotation));
}

void FreeBody::Accelerate() {
  Rigidbody& body = *_body;
  Vec3 linear = body._velocity + (_settings.usesGravity ? Physics::kGravity * kStep : Vec3(0));
  Vec3 angular = body._angularVelocity;
  for (const Rigidbody::Push& push : body._pushes) {
    const float seconds = push.mode == ForceMode::Force || push.mode == ForceMode::Acceleration ? kStep : 1;
    const bool usesMass = push.mode == ForceMode::Force || push.mode == ForceMode::Impulse;
    const auto spinFrom = [&](Vec3 torque) {
      return FromBullet(_bullet.getInvInertiaTensorWorld() * ToBullet(torque));
    };
    // In the modes that ignore mass, it is multiplied in here and cancels out below. With mass 2,
    // a Force of 10 adds 5 * kStep, an Impulse of 10 adds 5, and an Acceleration of 10 adds 10 *
    // kStep.
    const Vec3 force = push.force * (usesMass ? 1 : _settings.mass);
    linear += force / _settings.mass * seconds;
    angular += (usesMass ? spinFrom(push.torque) : push.torque) * seconds;
    if (push.position) angular += spinFrom(glm::cross(*push.position - _pose * _massFrame.position, force)) * seconds;
  }
  body._pushes.clear();
  body._velocity = linear = linear * _settings.freePosition / (1 + body._drag * kStep);
  _isGuided = body._nextPosition.has_value();
  // The velocity that covers the whole distance in one step: .1 away needs .1 / kStep. The
  // ordinary velocity stays in body._velocity for Finish.
  if (_isGuided) linear = (*std::exchange(body._nextPosition, {}) - _pose.position) * _settings.freePosition / kStep;
  SetVelocities(linear, LimitSpin(angular * _settings.freeRotation / (1 + body._angularDrag * kStep)));
}

Vec3 FreeBody::LimitSpin(Vec3 angularVelocity) const {
  return MoveTowards(Vec3(0), angularVelocity, _body->_maxAngularVelocity);
}

void FreeBody::Finish() {
  Rigidbody& body = *_body;
  const bool isAwake = IsAwake();
  if (!std::exchange(_isGuided, false)) {
    body._velocity = isAwake ? FromBullet(_bullet.getLinearVelocity()) : Vec3(0);
  } else {
    // The guiding speed is dropped. The ordinary velocity is kept up to the speed Bullet was left
    // with, so a body stopped by an obstacle loses it.
    body._velocity = MoveTowards(Vec3(0), body._velocity, _bullet.getLinearVelocity().length());
  }
  body._angularVelocity = isAwake ? LimitSpin(FromBullet(_bullet.getAngularVelocity())) : Vec3(0);
  if (isAwake) _pose = FromBullet(_bullet.getWorldTransform()) * _massFrame.Inverse();
}

}  // namespace engine
