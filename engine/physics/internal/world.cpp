/*
 * Owns the proxies and the simulation and sets the order of a step. Bodies make their requested
 * moves, proxies are refreshed, solids are simulated, and triggers are searched at the resulting
 * poses. Contacts are dispatched last.
 */
#include "engine/physics/internal/world.h"

#include "engine/physics/internal/triggers.h"

namespace engine {

World& World::Get() {
  // Never deleted, so it remains usable while other statics are being destroyed.
  static World& world = *new World;
  return world;
}

Proxy& World::Add(Collider& collider) { return *_proxies.emplace_back(std::make_unique<Proxy>(collider, _nextId++)); }

void World::Retire(Proxy& proxy) {
  proxy.Retire();
  _hasRetired = true;
}

void World::ShowBodies(float share) {
  if (!_simulation) return;
  _simulation->ReadTransforms();
  _simulation->Show(share);
}

void World::Step() {
  Tidy();
  BeginBodies();
  for (const auto& proxy : _proxies) proxy->Refresh(_layers);
  if (_simulation) Simulate();
  _triggers.Update(FindTriggerContacts(_proxies, _triggers.Current()));
  for (const auto& proxy : _proxies) proxy->EndStep();

  // Only now does the game get a say, and nothing that it does is looked at before the next step.
  _triggers.Dispatch();
  _collisions.Dispatch();
}

void World::BeginBodies() {
  for (const Ref<Rigidbody>& body : _bodies) body->BeginStep();
  // A second loop, because a move in the first may also carry bodies further down the hierarchy.
  for (const Ref<Rigidbody>& body : _bodies) {
    if (!body->IsFree()) continue;
    if (!_simulation) _simulation = std::make_unique<Simulation>();
    _simulation->Add(*body);
  }
  if (_simulation) _simulation->ReadTransforms();
}

void World::Simulate() {
  auto contacts = _simulation->Step(_proxies);
  // Everything slept, so the collisions of the last step still stand.
  if (!contacts) return;
  _collisions.Update(std::move(*contacts));
  // The simulation has moved transforms, and the trigger search needs the new poses.
  for (const auto& proxy : _proxies) proxy->Refresh(_layers);
}

void World::Tidy() {
  std::erase_if(_bodies, [](const Ref<Rigidbody>& body) { return !body; });
  if (_bodies.empty() && _simulation) {
    // Must precede the erasing of proxies below: the solids' destructors write to their parts.
    _simulation.reset();
    _collisions = ContactDispatcher(ContactDispatcher::Kind::Collision);
  }
  if (!std::exchange(_hasRetired, false)) return;
  // Contacts hold plain pointers to proxies, so they are dropped before the proxies are freed.
  _triggers.ForgetRetired();
  _collisions.ForgetRetired();
  std::erase_if(_proxies, [this](const auto& proxy) {
    if (!proxy->GetCollider() && _simulation) _simulation->Remove(*proxy);
    return !proxy->GetCollider();
  });
}

}  // namespace engine
