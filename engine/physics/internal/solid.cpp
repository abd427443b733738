/*
 * Keeps one Bullet body in line with the colliders that make it up. A change of parts takes the
 * body out of the world, and preparing it puts it back with fresh layers and bounds. Entering,
 * leaving and moving wake the sleepers around it, which would otherwise rest on something that is
 * gone. An obstacle starts each step at its old pose with the velocity that leads to the new one.
 */
#include "engine/physics/internal/solid.h"

#include "engine/core/time.h"

namespace engine {

Solid::Solid(Dynamics& dynamics) : _dynamics(dynamics), _bullet(0, nullptr, nullptr) {
  _bullet.setUserPointer(this);
  _bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);
  // Replaces the flags whole, and so drops the static flag that Bullet sets for a mass of 0.
  _bullet.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

Solid::~Solid() {
  LeaveWorld();
  for (Proxy* part : _parts) part->_solid = nullptr;
}

void Solid::AddPart(Proxy& part) {
  LeaveWorld();
  _parts.push_back(&part);
  part._solid = this;
}

void Solid::RemovePart(Proxy& part) {
  LeaveWorld();
  std::erase(_parts, &part);
  part._solid = nullptr;
}

// For a part that is not here this is the number of parts, which Part() turns into the first one.
int Solid::IndexOf(const Proxy& part) const {
  return static_cast<int>(std::ranges::find(_parts, &part) - _parts.begin());
}

// The shape must be set by now, since Bullet takes the bounds from it. The masks are unions: parts
// with bits 1 and 4 enter as 5.
void Solid::EnterWorld() {
  LayerMask layers = 0, touched = 0;
  for (const Proxy* part : _parts) layers |= part->LayerBit(), touched |= part->TouchedLayers();
  if (IsFree()) {
    _dynamics.addRigidBody(&_bullet, static_cast<int>(layers), static_cast<int>(touched));
  } else {  // spares it Bullet's passes over all moving bodies
    _dynamics.addCollisionObject(&_bullet, static_cast<int>(layers), static_cast<int>(touched));
  }
  WakeNeighbours();
}

void Solid::LeaveWorld() {
  if (!IsInWorld()) return;
  // Has to come before the removal, which drops the broadphase handle that holds the bounds and
  // the mask.
  WakeNeighbours();
  _dynamics.removeCollisionObject(&_bullet);
}

void Solid::WakeNeighbours() {
  const btBroadphaseProxy& handle = *_bullet.getBroadphaseHandle();
  _dynamics.WakeAround({FromBullet(handle.m_aabbMin), FromBullet(handle.m_aabbMax)}, handle.m_collisionFilterMask);
}

void Solid::MoveTo(const Pose& pose) {
  _bullet.setCenterOfMassTransform(ToBullet(pose));
  if (IsInWorld()) _dynamics.updateSingleAabb(&_bullet);
}

// Call it after MoveTo, because it also records the centre of mass. The copies keep the speeds
// from before the solver changes Bullet's own.
void Solid::SetVelocities(Vec3 linear, Vec3 angular) {
  _bullet.setLinearVelocity(ToBullet(_velocity = linear));
  _bullet.setAngularVelocity(ToBullet(_angularVelocity = angular));
  _centerOfMass = FromBullet(_bullet.getCenterOfMassPosition());
}

bool Solid::IsAnyPartReshaped() const {
  return std::ranges::any_of(_parts, [](const Proxy* part) { return part->GetChanges().isReshaped; });
}

btCollisionShape* Solid::TaggedShape(Proxy& part) {
  btCollisionShape& shape = part.GetShape().Bullet();
  shape.setUserPointer(&part);
  return &shape;
}

Obstacle::Obstacle(Dynamics& dynamics, Proxy& part) : Solid(dynamics) {
  _bullet.setCollisionFlags(_bullet.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
  AddPart(part);
}

void Obstacle::Prepare() {
  Proxy& part = *_parts.front();
  const bool hasChanged = part.GetChanges().Any() || !IsInWorld();
  // An obstacle that moved in the last step is still awake, so it gets past this once more to have
  // its velocity zeroed and be put to sleep.
  if (!hasChanged && !IsAwake()) return;

  const bool isMoving = part.StartPose() != part.GetPose();
  btVector3 linear(0, 0, 0), angular(0, 0, 0);
  if (isMoving) {
    btTransformUtil::calculateVelocity(ToBullet(part.StartPose()), ToBullet(part.GetPose()), Time::kPhysicsStep, linear,
                                       angular);
  }
  // Wakes what rests at the old bounds, while the handle still has them; the call at the end wakes
  // what lies along the way.
  if (IsInWorld()) WakeNeighbours();
  _bullet.setCollisionShape(TaggedShape(part));
  _bullet.forceActivationState(isMoving ? ACTIVE_TAG : ISLAND_SLEEPING);
  MoveTo(part.StartPose());
  SetVelocities(FromBullet(linear), FromBullet(angular));
  if (!IsInWorld()) EnterWorld();
  _dynamics.WakeAround(Swept(part.GetBounds(), -part.Travel()), part.TouchedLayers());
}

void Obstacle::Finish() {
  if (IsAwake()) MoveTo(_parts.front()->GetPose());
}

}  // namespace engine
