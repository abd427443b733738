/*
 * Registers a collider with the physics world while it is enabled, and describes its shape. Bounds
 * come from the proxy if there is one, else from a shape built on the spot.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/world.h"

namespace engine {

Rigidbody* Collider::AttachedBody() const { return GetObject().GetInParents<Rigidbody>(); }

Bounds Collider::WorldBounds() const {
  if (_proxy) {
    // The transform or fields may have changed since the proxy was last refreshed.
    _proxy->Refresh(World::Get().Layers());
    return _proxy->GetBounds();
  }
  const Object& object = GetObject();
  const Shape shape(Form(), object.WorldScale());
  return shape.BoundsAt(Pose{object.Position(), object.Rotation()} * shape.Offset(_center));
}

void Collider::OnEnable() { _proxy = &World::Get().Add(*this); }
void Collider::OnDisable() { World::Get().Retire(*std::exchange(_proxy, nullptr)); }

ColliderForm MeshCollider::Form() const {
  if (!_mesh || _mesh->Data().indices.size() < 3) return {};
  // The version makes forms differ once the same mesh's data changes.
  return {.kind = _isConvex ? ColliderForm::Kind::Hull : ColliderForm::Kind::Triangles,
          .mesh = _mesh,
          .meshVersion = _mesh->Version()};
}

}  // namespace engine
