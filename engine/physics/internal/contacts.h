#pragma once

#include <vector>

#include "engine/physics/internal/proxy.h"

namespace engine {

/// Two colliders in touch, as `a` sees it.
struct Contact {
  Proxy* a;
  Proxy* b;
  Vec3 point;
  Vec3 normal;
  Vec3 relativeVelocity;
  bool isAsleep = false;
  bool isPassing = false;  ///< They touched on the way and are apart again.

  Contact Reversed() const { return {b, a, point, -normal, -relativeVelocity, isAsleep, isPassing}; }
};

/// Compares each step's contacts with the last one's, and calls the enter, stay and exit hooks.
class ContactDispatcher {
 public:
  enum class Kind { Trigger, Collision };

  explicit ContactDispatcher(Kind kind) : _kind(kind) {}

  const std::vector<Contact>& Current() const { return _current; }
  /// Takes all the contacts of a step, in any order. Of several between two colliders the first counts.
  void Update(std::vector<Contact> contacts);
  /// Reports the last update, once.
  void Dispatch();
  /// Drops, without an exit, the contacts of colliders that have stopped running.
  void ForgetRetired();

 private:
  enum class Phase { Enter, Stay, Exit };

  void Report(const Contact& contact, Phase phase) const;
  void TellSide(const Proxy& side, const Collision& collision, Phase phase) const;
  void Tell(const Object& object, const Collision& collision, Phase phase) const;

  Kind _kind;
  std::vector<Contact> _current;  // both in the order of their ids, the lower one as `a`
  std::vector<Contact> _previous;
  bool _hasNews = false;
};

}  // namespace engine
