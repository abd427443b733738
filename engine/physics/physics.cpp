/*
 * Answers queries and passes the frame loop's calls on to the one World. Queries go through
 * ForEachCollider, which refreshes each collider first, so they see transforms as they are now. A
 * frame calls BeginStep before a step and EndSteps after the last, so that steps work on exact
 * poses and drawing on smoothed ones.
 */
#include "engine/physics/physics.h"

#include "engine/core/time.h"
#include "engine/physics/internal/world.h"

namespace engine {

std::optional<RayHit> Physics::Raycast(Ray ray, float maxDistance, LayerMask mask) {
  const std::vector<RayHit> hits = RaycastAll(ray, maxDistance, mask);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RayHit> Physics::RaycastAll(Ray ray, float maxDistance, LayerMask mask) {
  std::vector<RayHit> hits;
  // Makes distances come out in world units: with a direction of (0, 0, 5), a surface 10 away is
  // reported at 10, not 2.
  ray.direction = Normalize(ray.direction);
  World::Get().ForEachCollider(mask, [&](const Proxy& proxy) {
    const auto hit = CastRay(ray, maxDistance, proxy.Now(), proxy.GetBounds());
    if (hit) hits.push_back({proxy.GetCollider(), ray.At(hit->distance), hit->normal, hit->distance});
  });
  // Being stable, it leaves hits at equal distances in the order their colliders were enabled.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
  const Shape sphere({ColliderForm::Kind::Sphere, {radius, 0, 0}});
  const Bounds bounds{center - radius, center + radius};
  std::vector<Collider*> colliders;
  World::Get().ForEachCollider(mask, [&](const Proxy& proxy) {
    if (Intersect(bounds, proxy.GetBounds()) && Overlap({sphere, {center}}, proxy.Now())) {
      colliders.push_back(proxy.GetCollider());
    }
  });
  return colliders;
}

void Physics::SetLayersCollide(int a, int b, bool collide) { World::Get().Layers().Allow(a, b, collide); }
bool Physics::LayersCollide(int a, int b) { return Includes(World::Get().Layers().TouchedBy(a), b); }

void Physics::BeginStep() { World::Get().ShowBodies(1); }
void Physics::Step() { World::Get().Step(); }

void Physics::EndSteps() {
  World::Get().Tidy();
  World::Get().ShowBodies(Time::PhysicsStepShare());
}

void LayerSeparation::OnEnable() {
  // OnDisable has to release exactly the pairs held here, even if _pairs is edited in between.
  _separated = _pairs;
  for (const auto& [a, b] : _separated) World::Get().Layers().HoldApart(a, b, 1);
}

void LayerSeparation::OnDisable() {
  for (const auto& [a, b] : std::exchange(_separated, {})) World::Get().Layers().HoldApart(a, b, -1);
}

}  // namespace engine
