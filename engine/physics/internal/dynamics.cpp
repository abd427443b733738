#include "engine/physics/internal/dynamics.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "engine/physics/internal/solid.h"

namespace engine {
namespace {

constexpr int kPoolSize = 512;  // more come from the heap
constexpr float kSecondsToFallAsleep = .5f;

btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
  return info;
}

const Solid& SolidOf(const btBroadphaseProxy* proxy) {
  return Solid::Of(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && (SolidOf(a).IsFree() || SolidOf(b).IsFree());
  }
} pairFilter;

// The parts of one body may be on different layers.
bool MayPartsTouch(const btCollisionShape* a, const btCollisionShape* b) {
  const auto* first = static_cast<const Proxy*>(a->getUserPointer());
  const auto* second = static_cast<const Proxy*>(b->getUserPointer());
  return !first || !second || first->MayTouch(*second);
}

void MixSurfaces(btManifoldPoint& point, const Proxy& a, const Proxy& b) {
  point.m_combinedFriction = std::sqrt(a.Friction() * b.Friction());
  point.m_combinedRestitution = std::max(a.Bounciness(), b.Bounciness());
}

bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int partOfA,
                    const btCollisionObjectWrapper* b, int, int partOfB) {
  MixSurfaces(point, Solid::Of(*a->getCollisionObject()).Part(partOfA),
              Solid::Of(*b->getCollisionObject()).Part(partOfB));
  return true;
}

/// Slows `light` until it sinks no more than a little into `heavy` in this step. `side` is 1 if it is the first body.
void KeepOut(const btPersistentManifold& manifold, btRigidBody& light, const btRigidBody& heavy, float side,
             float seconds) {
  constexpr float kToleratedDepth = .005f;
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    const btVector3 normal = point.m_normalWorldOnB * side;
    const btVector3 onHeavy = side > 0 ? point.getPositionWorldOnB() : point.getPositionWorldOnA();
    const btVector3 ofHeavy = heavy.getVelocityInLocalPoint(onHeavy - heavy.getCenterOfMassPosition());
    const float room = std::max(0.f, point.getDistance()) + kToleratedDepth;
    const float excess = normal.dot(ofHeavy - light.getLinearVelocity()) - room / seconds;
    // A body that tips over an edge closes in with its centre, and rightly so.
    const btVector3 lever =
        (side > 0 ? point.getPositionWorldOnA() : point.getPositionWorldOnB()) - light.getCenterOfMassPosition();
    const float turnedAway = std::max(0.f, normal.dot(light.getAngularVelocity().cross(lever)));
    if (excess <= turnedAway) continue;
    light.setLinearVelocity(light.getLinearVelocity() + normal * light.getLinearFactor() * (excess - turnedAway));
  }
}

}  // namespace

DynamicsParts::DynamicsParts() : configuration(SmallPools()) {}

Dynamics::Dynamics() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
  setGravity({0, 0, 0});
  setForceUpdateAllAabbs(false);
  getPairCache()->setOverlapFilterCallback(&pairFilter);
  gCompoundChildShapePairCallback = gCompoundCompoundChildShapePairCallback = MayPartsTouch;
  gContactAddedCallback = OnContactAdded;
  gDeactivationTime = kSecondsToFallAsleep;

  // The commonest pair, at a fraction of the cost of the general test.
  static btSphereBoxCollisionAlgorithm::CreateFunc sphereBox, boxSphere;
  boxSphere.m_swapped = true;
  dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);

  btContactSolverInfo& settings = getSolverInfo();
  settings.m_splitImpulsePenetrationThreshold = 0;  // overlaps are eased apart, and never turn into speed
  settings.m_linearSlop = .001f;
  settings.m_restitutionVelocityThreshold = .5f;
  settings.m_leastSquaresResidualThreshold = 1e-6f;
}

// In a crush the solver runs out of iterations, and what it leaves over can squeeze a light piece through a tool or a
// wall. So the heavier side has the last word, and what stands still has it after what moves.
void Dynamics::integrateTransforms(btScalar seconds) {
  for (const bool isMoving : {true, false}) {
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
      const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
      if (manifold.getNumContacts() == 0) continue;
      btRigidBody* light = &Solid::Of(*manifold.getBody0()).Bullet();
      btRigidBody* heavy = &Solid::Of(*manifold.getBody1()).Bullet();
      const bool isSwapped = light->getInvMass() < heavy->getInvMass();
      if (isSwapped) std::swap(light, heavy);
      if (heavy->isActive() != isMoving || heavy->getInvMass() * 2 > light->getInvMass() || !light->isActive())
        continue;
      KeepOut(manifold, *light, *heavy, isSwapped ? -1 : 1, seconds);
    }
  }
  btDiscreteDynamicsWorld::integrateTransforms(seconds);
}

void Dynamics::WakeAround(const Bounds& bounds, LayerMask layers) {
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      if ((proxy->m_collisionFilterGroup & layers) != 0)
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
      return true;
    }
    LayerMask layers;
  } waker;
  waker.layers = layers;
  broadphase.aabbTest(ToBullet(bounds.min), ToBullet(bounds.max), waker);
}

void Dynamics::Anticipate(const Proxy& a, const Proxy& b, Vec3 pointOnA, Vec3 pointOnB, Vec3 normal, float gap) {
  btManifoldPoint point({0, 0, 0}, {0, 0, 0}, ToBullet(normal), gap);
  point.m_positionWorldOnA = ToBullet(pointOnA);
  point.m_positionWorldOnB = ToBullet(pointOnB);
  point.m_index0 = a._solid->IndexOf(a);
  point.m_index1 = b._solid->IndexOf(b);
  MixSurfaces(point, a, b);
  if (gap > 0) point.m_combinedRestitution = 0;

  btPersistentManifold* manifold = dispatcher.getNewManifold(&a._solid->Bullet(), &b._solid->Bullet());
  manifold->addManifoldPoint(point, true);
  m_predictiveManifolds.push_back(manifold);
  for (const Proxy* side : {&a, &b}) {
    if (!side->_solid->IsAwake()) side->_solid->Bullet().activate();
  }
}

}  // namespace engine
