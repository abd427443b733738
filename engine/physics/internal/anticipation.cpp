#include "engine/physics/internal/anticipation.h"

#include "engine/core/time.h"
#include "engine/physics/internal/solid.h"

namespace engine {
namespace {

constexpr float kSlowTravel = .015f;  // in a step; ordinary contacts cope with that

struct Mover {
  Bounds reach;
  const Proxy* proxy;
  Pose start;
  Vec3 travel;
  float distance;
  const Mover* pusher = nullptr;  // the fastest thing that may hit it in this step
};

Mover MoverOf(const Proxy& proxy) {
  if (!proxy._solid->IsAwake()) return {proxy.GetBounds(), &proxy, proxy.GetPose(), {}, 0};
  const bool isFree = proxy.IsOnFreeBody();
  const Pose& start = isFree ? proxy.GetPose() : proxy.StartPose();
  const Vec3 travel = proxy._solid->VelocityAt(start.position) * Time::kPhysicsStep;
  return {Swept(proxy.GetBounds(), isFree ? travel : -travel), &proxy, start, travel, glm::length(travel)};
}

bool MayCollide(const Proxy& a, const Proxy& b) {
  return a._solid != b._solid && (a.IsOnFreeBody() || b.IsOnFreeBody()) && a.MayTouch(b);
}

bool Dwarfs(const Proxy& a, const Proxy& b) {
  return glm::length(a.GetBounds().Size()) > 2 * glm::length(b.GetBounds().Size());
}

/// `isCertain` is false for travels that only another contact of this step would bring about.
void Anticipate(Dynamics& dynamics, const Mover& a, Vec3 travelOfA, const Mover& b, bool isCertain) {
  const Shape& shapeOfA = a.proxy->GetShape();
  const Shape& shapeOfB = b.proxy->GetShape();
  const Vec3 travel = travelOfA - b.travel;
  if (glm::length(travel) < std::min(shapeOfA.InnerRadius(), shapeOfB.InnerRadius())) return;
  // Closing the gap first would use up the speed that a bounce needs, so that happens a little early.
  const bool bounces = isCertain && std::max(a.proxy->Bounciness(), b.proxy->Bounciness()) > 0;
  Sweep({shapeOfA, a.start}, travel, {shapeOfB, b.start}, [&](const SweepHit& hit) {
    const float approach = -glm::dot(travel, hit.normal);
    if (approach < kSlowTravel) return;
    // Struck on a corner, a small thing would spin on the spot and let the other through: it is struck in the middle.
    const Vec3 onA = Dwarfs(*a.proxy, *b.proxy) ? hit.point - travel * hit.fraction : a.start.position;
    const Vec3 onB = Dwarfs(*b.proxy, *a.proxy) ? hit.point : b.start.position;
    dynamics.Anticipate(*a.proxy, *b.proxy, onA, onB, hit.normal, bounces ? 0 : approach * hit.fraction);
  });
}

}  // namespace

void AnticipateContacts(Dynamics& dynamics, Proxies proxies) {
  std::vector<Mover> movers;
  movers.reserve(proxies.size());
  for (const auto& proxy : proxies) {
    if (proxy->_solid) movers.push_back(MoverOf(*proxy));
  }

  for (const Mover& fast : movers) {
    if (fast.distance <= kSlowTravel) continue;
    for (Mover& other : movers) {
      if (!Intersect(fast.reach, other.reach) || !MayCollide(*fast.proxy, *other.proxy)) continue;
      if (other.distance > kSlowTravel && other.proxy->IsOnFreeBody() && Dwarfs(*fast.proxy, *other.proxy)) {
        // A piece that is keeping ahead of a tool may be stopped by the next piece within the step.
        Anticipate(dynamics, fast, fast.travel, {other.reach, other.proxy, other.start}, false);
      }
      const bool isOthersTurn = other.distance > fast.distance || (other.distance == fast.distance && &other < &fast);
      if (isOthersTurn) continue;
      Anticipate(dynamics, fast, fast.travel, other, true);
      const bool isFastest = !other.pusher || other.pusher->distance < fast.distance;
      if (isFastest && other.proxy->IsOnFreeBody() && fast.distance > other.distance + kSlowTravel)
        other.pusher = &fast;
    }
  }

  // What is hit gets its speed within the step, and must not be driven through a wall with it.
  std::vector<const Mover*> obstacles;
  for (const Mover& mover : movers) {
    if (!mover.proxy->IsOnFreeBody()) obstacles.push_back(&mover);
  }
  for (const Mover& pushed : movers) {
    if (!pushed.pusher) continue;
    const Bounds reach = Swept(pushed.proxy->GetBounds(), pushed.pusher->travel);
    for (const Mover* obstacle : obstacles) {
      if (Intersect(reach, obstacle->reach) && pushed.proxy->MayTouch(*obstacle->proxy)) {
        Anticipate(dynamics, pushed, pushed.pusher->travel, *obstacle, false);
      }
    }
  }
}

}  // namespace engine
