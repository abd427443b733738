#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/internal/proxy.h"

namespace engine {

/// What Bullet's world is made of; a base class, so that it is there first and goes last.
struct DynamicsParts {
  DynamicsParts();

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
};

/// Bullet's world, set up for small sets and for our layers and surfaces. Everything in it is a `Solid`. Gravity, drag
/// and the velocities of obstacles are ours to apply.
class Dynamics final : private DynamicsParts, public btDiscreteDynamicsWorld {
 public:
  Dynamics();

  /// Wakes the free bodies on those layers that are near the box.
  void WakeAround(const Bounds& bounds, LayerMask layers);

  /// Tells the next step of a contact that is still `gap` away: the two may close that gap and no more.
  void Anticipate(const Proxy& a, const Proxy& b, Vec3 pointOnA, Vec3 pointOnB, Vec3 normal, float gap);
  void ForgetAnticipated() { releasePredictiveContacts(); }

 private:
  void saveKinematicState(btScalar) override {}
  void createPredictiveContacts(btScalar) override {}
  void integrateTransforms(btScalar seconds) override;
};

}  // namespace engine
