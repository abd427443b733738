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
  /// A transform that moves further than this between two steps has jumped: it touches nothing on the way.
  static constexpr float kLongestSweep = 1.5f;

  /// The nearest hit. A collider that the ray starts inside is not hit.
  static std::optional<RayHit> Raycast(Ray ray, float maxDistance = kInfinity, LayerMask mask = kRaycastLayers);
  /// Nearest first.
  static std::vector<RayHit> RaycastAll(Ray ray, float maxDistance = kInfinity, LayerMask mask = kRaycastLayers);
  static std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = kRaycastLayers);

  /// Whether two layers touch, as solids and as triggers. All do at first.
  static void SetLayersCollide(int a, int b, bool collide);
  static bool LayersCollide(int a, int b);

  // For the frame loop.

  /// Before a step's hooks: puts smoothed bodies where they really are.
  static void BeginStep();
  /// One step, then its contacts, skipping colliders that were disabled meanwhile.
  static void Step();
  /// Once a frame, after its steps if any: smooths the bodies, and frees what has been destroyed.
  static void EndSteps();
};

/// Keeps pairs of layers apart for as long as it is running, so that a level's rules end with the level.
class LayerSeparation : public Component {
 public:
  // Set by the scene.
  std::vector<std::pair<int, int>> _pairs;

 private:
  void OnEnable() final;
  void OnDisable() final;

  std::vector<std::pair<int, int>> _separated;
};

}  // namespace engine
