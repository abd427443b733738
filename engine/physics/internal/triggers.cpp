/*
 * Finds the pairs of a trigger and another collider that overlap or passed through each other.
 * Pairs at rest are carried over from the last result, and each pair with a changed side is tested
 * afresh. Bounds swept back along the travel sort out distant pairs before the exact tests run.
 */
#include "engine/physics/internal/triggers.h"

namespace engine {
namespace {

struct Candidate {
  Bounds reach;
  Proxy* proxy;
};

bool HasChanged(const Proxy& proxy) { return proxy.GetChanges().Any(); }

bool ArePartsOfOneThing(const Proxy& a, const Proxy& b) {
  return a.Body() ? a.Body() == b.Body() : &a.GetCollider()->GetObject() == &b.GetCollider()->GetObject();
}

// Looks at the motion of a as seen from b, which then counts as still: if a moved 3 along x and b
// moved 1, a is swept over the last 2 to where it is now. Both keep their present rotation
// throughout.
bool MetOnTheWay(const Proxy& a, const Proxy& b) {
  const Vec3 travel = a.Travel() - b.Travel();
  // What was not there at the last step has not been passed through.
  if (travel == Vec3(0) || a.GetChanges().isNew || b.GetChanges().isNew) return false;
  bool met = false;
  Sweep({a.GetShape(), {a.GetPose().position - travel, a.GetPose().rotation}}, travel, b.Now(),
        [&](const SweepHit& hit) { met |= hit.fraction > 0; });
  return met;
}

void Test(Proxy& a, Proxy& b, std::vector<Contact>& contacts) {
  if (!a.MayTouch(b) || ArePartsOfOneThing(a, b)) return;
  const bool overlap = Intersect(a.GetBounds(), b.GetBounds()) && Overlap(a.Now(), b.Now());
  // The sweep runs only without an overlap. A contact marked as passing holds for one step, as the
  // next search does not carry it over.
  if (overlap || MetOnTheWay(a, b)) contacts.push_back({.a = &a, .b = &b, .isPassing = !overlap});
}

void TestAgainst(const Candidate& one, std::span<const Candidate> others, std::vector<Contact>& contacts) {
  for (const Candidate& other : others) {
    if (Intersect(one.reach, other.reach)) Test(*one.proxy, *other.proxy, contacts);
  }
}

}  // namespace

std::vector<Contact> FindTriggerContacts(Proxies proxies, const std::vector<Contact>& last) {
  std::vector<Contact> contacts;
  contacts.reserve(last.size());
  std::ranges::copy_if(last, std::back_inserter(contacts), [](const Contact& contact) {
    return !contact.isPassing && !HasChanged(*contact.a) && !HasChanged(*contact.b);
  });
  if (std::ranges::none_of(proxies, [](const auto& proxy) { return HasChanged(*proxy); })) return contacts;

  struct {
    std::vector<Candidate> changed, still;
  } triggers, solids;
  for (const auto& proxy : proxies) {
    auto& group = proxy->IsTrigger() ? triggers : solids;
    (HasChanged(*proxy) ? group.changed : group.still)
        .push_back({Swept(proxy->GetBounds(), -proxy->Travel()), proxy.get()});
  }
  for (size_t i = 0; i < triggers.changed.size(); ++i) {
    const Candidate& trigger = triggers.changed[i];
    // Testing only against earlier ones takes each pair once: of three changed triggers, the
    // second meets the first and the third meets both.
    TestAgainst(trigger, std::span(triggers.changed).first(i), contacts);
    for (const auto* others : {&triggers.still, &solids.changed, &solids.still})
      TestAgainst(trigger, *others, contacts);
  }
  // Changed triggers have already met these solids above, so only the still triggers are left.
  for (const Candidate& solid : solids.changed) TestAgainst(solid, triggers.still, contacts);
  return contacts;
}

}  // namespace engine
