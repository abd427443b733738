/*
 * Collects what the game asks of a body until the next step takes it up. Setters and forces only
 * store values here; BeginStep carries out the moves that the transform makes itself. Whatever is
 * left for a body that is not free is thrown away by Halt.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/internal/world.h"

namespace engine {

Vec3 Rigidbody::Velocity() const { return _velocity; }
Vec3 Rigidbody::AngularVelocity() const { return _angularVelocity; }

void Rigidbody::SetVelocity(Vec3 velocity) {
  _velocity = velocity;
  // A velocity of zero does not stir the body, but neither does it undo an earlier stir.
  _isStirred |= velocity != Vec3(0);
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
  _angularVelocity = velocity;
  _isStirred |= velocity != Vec3(0);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) { _pushes.push_back({.force = force, .mode = mode}); }
void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) { _pushes.push_back({.torque = torque, .mode = mode}); }

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
  _pushes.push_back({.force = force, .position = position, .mode = mode});
}

void Rigidbody::MovePosition(Vec3 position) { _nextPosition = position; }
void Rigidbody::MoveRotation(Quat rotation) { _nextRotation = rotation; }

void Rigidbody::OnCreate() {
  World::Get().Add(*this);
  // Colliders that were already running looked for their body before this one existed.
  for (Collider* collider : GetObject().GetAllInChildren<Collider>()) {
    if (collider->_proxy) collider->_proxy->LookForBodyAgain();
  }
}

void Rigidbody::OnDisable() { Halt(); }

void Rigidbody::BeginStep() {
  if (_nextRotation) GetObject().SetRotation(*std::exchange(_nextRotation, {}));
  // A free body keeps its _nextPosition and pushes for the simulation.
  if (IsFree()) return;
  if (_nextPosition) GetObject().SetPosition(*_nextPosition);
  // Comes after the move, since it clears _nextPosition; it leaves _nextRotation alone.
  Halt();
}

void Rigidbody::Halt() {
  _velocity = _angularVelocity = Vec3(0);
  _pushes.clear();
  _nextPosition.reset();
}

}  // namespace engine
