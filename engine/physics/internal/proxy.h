#pragma once

#include <span>

#include "engine/physics/internal/geometry.h"
#include "engine/physics/internal/layer_matrix.h"
#include "engine/physics/rigidbody.h"

namespace engine {

class Solid;

/// The world's copy of a running collider. Colliders have plain fields, so changes are found by comparing with it. It
/// outlives its collider until the world next tidies up, which lets hooks switch off anything at any time.
class Proxy {
 public:
  /// What has happened since the end of the last step.
  struct Changes {
    bool isNew = false;
    bool hasMoved = false;
    bool isReshaped = false;  ///< Its size, or its place within a free body.
    bool isRewired = false;   ///< What it is, what it belongs to or what it touches.

    bool Any() const { return hasMoved || isReshaped || isRewired; }
  };

  Proxy(Collider& collider, uint64_t id) : _collider(&collider), _id(id) {}

  /// Null once it has stopped running.
  Collider* GetCollider() const { return _collider; }
  void Retire() { _collider = nullptr; }
  /// Rises in the order of enabling: what everything is sorted by, so that runs repeat.
  uint64_t Id() const { return _id; }

  /// Catches up with the collider; next to free if nothing changed. What follows is as of this call.
  void Refresh(const LayerMatrix& layers);
  void LookForBodyAgain() { _mustFindBody = true; }
  const Changes& GetChanges() const { return _changes; }
  void EndStep();

  Rigidbody* Body() const { return _body.Get(); }
  bool IsOnFreeBody() const { return _wiring.isOnFreeBody; }
  bool IsTrigger() const { return _wiring.isTrigger; }
  /// Empty for a collider without a shape.
  LayerMask LayerBit() const { return _wiring.layerBit; }
  LayerMask TouchedLayers() const { return _wiring.touchedLayers; }
  bool MayTouch(const Proxy& other) const { return (TouchedLayers() & other.LayerBit()) != 0 && LayerBit() != 0; }
  float Friction() const { return _collider->_friction; }
  float Bounciness() const { return _collider->_bounciness; }

  const Shape& GetShape() const { return _shape; }
  const Pose& GetPose() const { return _pose; }
  Placed Now() const { return {_shape, _pose}; }
  const Bounds& GetBounds() const { return _bounds; }
  /// Where it has come from since the last step; where it is, if it is new or has jumped.
  const Pose& StartPose() const;
  Vec3 Travel() const { return _pose.position - StartPose().position; }
  /// On a free body only.
  const Pose& PoseInBody() const { return _poseInBody; }

  Solid* _solid = nullptr;  ///< Its place in the simulation, which keeps this.

 private:
  struct Wiring {
    LayerMask layerBit = 0;
    LayerMask touchedLayers = 0;
    bool isTrigger = false;
    bool isOnFreeBody = false;

    bool operator==(const Wiring&) const = default;
  };

  void FindBody();
  void Place();

  Collider* _collider;
  uint64_t _id;
  Changes _changes{.isNew = true, .isRewired = true};
  bool _mustFindBody = true;
  bool _hasBody = false;
  uint32_t _transformVersion = 0;
  Ref<Rigidbody> _body;
  Wiring _wiring;
  Vec3 _center;
  Bounds _bounds;
  Pose _pose;
  Pose _steppedPose;
  Pose _poseInBody;
  Shape _shape;
};

using Proxies = std::span<const std::unique_ptr<Proxy>>;

}  // namespace engine
