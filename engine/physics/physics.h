#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
};

/// The physical world. Queries see every running collider, triggers included, where its transform is now, also while
/// time is stopped. Main thread only.
class Physics {
 public:
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  /// The nearest hit. A collider that the ray starts inside is not hit.
  static std::optional<RayHit> Raycast(Ray ray, float maxDistance = kInfinity, LayerMask mask = kRaycastLayers);
  /// Nearest first.
  static std::vector<RayHit> RaycastAll(Ray ray, float maxDistance = kInfinity, LayerMask mask = kRaycastLayers);
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = kRaycastLayers);

  /// Whether two layers touch, as solids and as triggers. All do at first.
  static void SetLayersCollide(int a, int b, bool collide);
  static bool LayersCollide(int a, int b);

  /// For the frame loop: one step, then its contacts, skipping colliders that were disabled meanwhile.
  static void Step();
};

/// Keeps pairs of layers apart for as long as it is running, so that a level's rules end with the level.
class LayerSeparation : public Component {
 public:
  // Set by the scene.
  std::vector<std::pair<int, int>> _pairs;
};

}  // namespace engine
