/*
 * Turns each step's touching pairs into enter, stay and exit hooks. Update sorts the new list by
 * ids and keeps the one before it; Dispatch then walks the two side by side to find what ended,
 * began or lasted. Each report goes to both sides, and there to the collider's object and its
 * body's. Hooks may switch colliders off, so a side is checked again right before it is told.
 */
#include "engine/physics/internal/contacts.h"

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr auto kIds = [](const Contact& contact) { return std::pair(contact.a->Id(), contact.b->Id()); };

}  // namespace

void ContactDispatcher::Update(std::vector<Contact> contacts) {
  // One pair must have one key whichever way round it was found: 7 and 3 become 3 and 7, with the
  // normal turned.
  for (Contact& contact : contacts) {
    if (contact.a->Id() > contact.b->Id()) contact = contact.Reversed();
  }
  const auto unsorted = std::ranges::is_sorted_until(contacts, {}, kIds);  // most are carried over, in order
  // Stable, as is the merge, so that among equal pairs the first reported stays in front and is
  // the one that unique keeps.
  std::ranges::stable_sort(unsorted, contacts.end(), {}, kIds);
  std::ranges::inplace_merge(contacts, unsorted, {}, kIds);
  contacts.erase(std::ranges::unique(contacts, {}, kIds).begin(), contacts.end());
  // Dispatch has to run before the next update, or the changes found here go unreported.
  _previous = std::exchange(_current, std::move(contacts));
  _hasNews = true;
}

// Exits come first, so that a tool going from one target to the next has left the first when it reaches the second.
void ContactDispatcher::Dispatch() {
  // Cleared before any hook runs, so a nested call does nothing.
  if (!std::exchange(_hasNews, false)) return;
  // Both lists are sorted alike, so one forward pass suffices. With 1-2 and 1-5 before, and 1-5
  // and 3-4 now, 1-2 exits, 1-5 lasts and 3-4 enters.
  const auto walk = [](const std::vector<Contact>& contacts, const std::vector<Contact>& others, auto visit) {
    auto other = others.begin();
    for (const Contact& contact : contacts) {
      while (other != others.end() && kIds(*other) < kIds(contact)) ++other;
      visit(contact, other != others.end() && other->a == contact.a && other->b == contact.b);
    }
  };
  walk(_previous, _current, [this](const Contact& contact, bool lasts) {
    if (!lasts) Report(contact, Phase::Exit);
  });
  walk(_current, _previous, [this](const Contact& contact, bool isOld) {
    if (!isOld) Report(contact, Phase::Enter);
    // A trigger stays from its first step, a solid contact from its second and only while awake.
    if (_kind == Kind::Trigger || (isOld && !contact.isAsleep)) Report(contact, Phase::Stay);
  });
  // ForgetRetired goes through the current list only, so no proxies may linger here.
  _previous.clear();
}

void ContactDispatcher::ForgetRetired() {
  std::erase_if(_current,
                [](const Contact& contact) { return !contact.a->GetCollider() || !contact.b->GetCollider(); });
}

// A side that switches itself off in its hook is still reported to the other, whichever of them hears first.
void ContactDispatcher::Report(const Contact& contact, Phase phase) const {
  Collider* a = contact.a->GetCollider();
  Collider* b = contact.b->GetCollider();
  if (!a || !b) return;
  TellSide(*contact.a, {*b, contact.point, contact.normal, contact.relativeVelocity}, phase);
  TellSide(*contact.b, {*a, contact.point, -contact.normal, -contact.relativeVelocity}, phase);
}

void ContactDispatcher::TellSide(const Proxy& side, const Collision& collision, Phase phase) const {
  if (!side.GetCollider()) return;
  const Object& object = side.GetCollider()->GetObject();
  const Rigidbody* body = side.Body();
  Tell(object, collision, phase);
  // Skipped when collider and body share an object, which would otherwise hear everything twice.
  if (body && &body->GetObject() != &object) Tell(body->GetObject(), collision, phase);
}

void ContactDispatcher::Tell(const Object& object, const Collision& collision, Phase phase) const {
  static constexpr std::array kTriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                            &Component::OnTriggerExit};
  static constexpr std::array kCollisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                              &Component::OnCollisionExit};
  // The hook tables follow the order of Phase.
  const auto hook = static_cast<size_t>(phase);
  for (int i = 0, count = object.ComponentCount(); i < count; ++i) {
    Component& component = object.ComponentAt(i);
    // Caught per component, so one that throws does not keep the others from hearing.
    try {
      if (_kind == Kind::Trigger) {
        (component.*kTriggerHooks[hook])(collision.other);
      } else {
        (component.*kCollisionHooks[hook])(collision);
      }
    } catch (...) {
      Log::CurrentException(object.Path());
    }
  }
}

}  // namespace engine
