#pragma once

#include "engine/physics/internal/simulation.h"

namespace engine {

/// Every running collider and every rigid body, and the order of a step.
class World {
 public:
  static World& Get();

  LayerMatrix& Layers() { return _layers; }

  Proxy& Add(Collider& collider);
  void Retire(Proxy& proxy);
  void Add(Rigidbody& body) { _bodies.push_back(body); }

  /// Visits the running colliders on those layers, each where it is now, in the order they were enabled.
  template <class Visit>
  void ForEachCollider(LayerMask mask, Visit visit) {
    for (const auto& proxy : _proxies) {
      if (!proxy->GetCollider() || !Includes(mask, proxy->GetCollider()->GetObject().Layer())) continue;
      proxy->Refresh(_layers);
      if (proxy->LayerBit() != 0) visit(std::as_const(*proxy));
    }
  }

  /// Puts the transforms of free bodies that far through the last step.
  void ShowBodies(float share);
  void Step();
  /// Frees what has stopped running. Never from inside a step.
  void Tidy();

 private:
  void BeginBodies();
  void Simulate();

  LayerMatrix _layers;
  std::vector<std::unique_ptr<Proxy>> _proxies;
  std::vector<Ref<Rigidbody>> _bodies;
  std::unique_ptr<Simulation> _simulation;
  ContactDispatcher _triggers{ContactDispatcher::Kind::Trigger};
  ContactDispatcher _collisions{ContactDispatcher::Kind::Collision};
  uint64_t _nextId = 0;
  bool _hasRetired = false;
};

}  // namespace engine
