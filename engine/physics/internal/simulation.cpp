/*
 * Carries solid colliders and rigid bodies through one Bullet step at a time. Step sorts the
 * proxies into free bodies and obstacles, prepares both, lets Bullet move them, and gathers the
 * contacts before the bodies finish. Bullet's step is skipped while all bodies sleep and nothing
 * was regrouped. _isRegrouped carries a removal made between steps into the next one.
 */
#include "engine/physics/internal/simulation.h"

#include "engine/core/time.h"
#include "engine/physics/internal/anticipation.h"

namespace engine {
namespace {

constexpr float kTouchingGap = .002f;

}  // namespace

void Simulation::Add(Rigidbody& body) {
  if (!body._freeBody) _bodies.push_back(std::make_unique<FreeBody>(_dynamics, body));
}

void Simulation::Remove(Proxy& proxy) {
  if (!proxy._solid) return;
  proxy._solid->RemovePart(proxy);
  _isRegrouped = true;
}

void Simulation::ReadTransforms() {
  for (const auto& body : _bodies) body->ReadTransform();
}

// A child shown before its parent is displaced by it, so a second pass writes the child again and
// a third finds nothing to write, which ends the loop.
void Simulation::Show(float share) {
  for (bool wroteAny = true; wroteAny;) {  // writing to a parent displaces the bodies under it
    wroteAny = false;
    for (const auto& body : _bodies) wroteAny |= body->Show(share);
  }
}

void Simulation::Regroup(Proxies proxies) {
  // A freed body clears _solid in its parts, so the loop below can give them a new solid in the
  // same call.
  _isRegrouped |= std::erase_if(_bodies, [](const auto& body) { return !body->IsWanted(); }) > 0;
  for (const auto& proxy : proxies) {
    if (proxy->GetChanges().isRewired) Remove(*proxy);
    if (proxy->_solid || proxy->IsTrigger() || proxy->LayerBit() == 0) continue;
    if (proxy->IsOnFreeBody()) {
      proxy->Body()->_freeBody->AddPart(*proxy);
    } else {
      _obstacles.push_back(std::make_unique<Obstacle>(_dynamics, *proxy));
    }
  }
  if (_isRegrouped) std::erase_if(_obstacles, [](const auto& obstacle) { return !obstacle->HasParts(); });
}

std::optional<std::vector<Contact>> Simulation::Step(Proxies proxies) {
  Regroup(proxies);
  for (const auto& obstacle : _obstacles) obstacle->Prepare();
  for (const auto& body : _bodies) body->Prepare();

  std::optional<std::vector<Contact>> contacts;
  // The exchange stands first so that the flag is cleared in each step; behind the any_of, an
  // awake body would leave it set.
  if (std::exchange(_isRegrouped, false) || std::ranges::any_of(_bodies, &Solid::IsAwake)) {
    AnticipateContacts(_dynamics, proxies);
    // With zero substeps Bullet advances by exactly this time instead of saving up a remainder.
    _dynamics.stepSimulation(Time::kPhysicsStep, 0);
    contacts = GatherContacts();
    _dynamics.ForgetAnticipated();
    for (const auto& body : _bodies) body->Finish();
    Show(1);
  }
  for (const auto& obstacle : _obstacles) obstacle->Finish();
  return contacts;
}

std::vector<Contact> Simulation::GatherContacts() {
  std::vector<Contact> contacts;
  btDispatcher& dispatcher = *_dynamics.getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      // A point .005 apart counts only if it took an impulse; one .001 apart counts either way.
      if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0) continue;
      const Solid& a = Solid::Of(*manifold.getBody0());
      const Solid& b = Solid::Of(*manifold.getBody1());
      const Vec3 position = FromBullet(point.getPositionWorldOnB());
      contacts.push_back({&a.Part(point.m_index0), &b.Part(point.m_index1), position,
                          FromBullet(point.m_normalWorldOnB), b.VelocityAt(position) - a.VelocityAt(position),
                          !a.IsAwake() && !b.IsAwake()});
      break;
    }
  }
  return contacts;
}

}  // namespace engine
