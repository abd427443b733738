#pragma once

#include <optional>

#include "engine/physics/internal/contacts.h"
#include "engine/physics/internal/free_body.h"

namespace engine {

/// The solid part of the world. It exists only from the first free body on, so a level of triggers pays nothing for it.
class Simulation {
 public:
  /// Starts moving a free body, unless it already does.
  void Add(Rigidbody& body);
  /// Before the proxy is freed.
  void Remove(Proxy& proxy);

  /// Takes in what the game did to the transforms of free bodies.
  void ReadTransforms();
  /// Writes to them the pose that far through the last step.
  void Show(float share);

  /// Needs fresh proxies. Returns the solid contacts, or nothing if everything slept through it.
  std::optional<std::vector<Contact>> Step(Proxies proxies);

 private:
  void Regroup(Proxies proxies);
  std::vector<Contact> GatherContacts();

  Dynamics _dynamics;
  std::vector<std::unique_ptr<Obstacle>> _obstacles;
  std::vector<std::unique_ptr<FreeBody>> _bodies;
  bool _isRegrouped = false;  // since the last step
};

}  // namespace engine
