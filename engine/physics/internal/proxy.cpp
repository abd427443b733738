/*
 * Compares a collider with the copy taken at an earlier refresh and records what differs. Refresh
 * looks for the body first, since the wiring, the form and the pose within the body depend on it,
 * and ends in Place. Rewiring and reshaping pile up over refreshes until EndStep clears them, and
 * StartPose tells where the step's travel begins.
 */
#include "engine/physics/internal/proxy.h"

#include "engine/physics/physics.h"

namespace engine {
namespace {

// From local transforms, so that the result is exactly the same wherever the ancestor goes.
Pose PoseUnder(const Object& ancestor, const Object& object) {
  if (&object == &ancestor) return {};
  const Object& parent = *object.Parent();
  // A pose has no scale, so the parent's is applied here: local x = 2 under scale 3 is 6 away.
  return PoseUnder(ancestor, parent) * Pose{object.LocalPosition() * parent.WorldScale(), object.LocalRotation()};
}

}  // namespace

void Proxy::Refresh(const LayerMatrix& layers) {
  using Kind = ColliderForm::Kind;
  const Object& object = _collider->GetObject();
  const uint32_t version = object.TransformVersion();
  const bool isTransformed = std::exchange(_transformVersion, version) != version;  // a new parent counts too
  const bool mustFindBody = std::exchange(_mustFindBody, false) || isTransformed || (_hasBody && !_body);
  if (mustFindBody) FindBody();

  ColliderForm form = _collider->Form();
  const Wiring wiring{form.kind == Kind::None ? 0 : MaskOf(object.Layer()), layers.TouchedBy(object.Layer()),
                      _collider->_isTrigger, _hasBody && _body->IsFree()};
  // Swapped before the comparison below, or such a mesh would look changed at each refresh.
  if (form.kind == Kind::Triangles && (wiring.isTrigger || wiring.isOnFreeBody)) form.kind = Kind::Hull;
  const ColliderForm& oldForm = _shape.Form();
  if (!mustFindBody && wiring == _wiring && form == oldForm && _collider->_center == _center) return;

  _changes.isRewired |= wiring != _wiring || form.kind != oldForm.kind || form.mesh != oldForm.mesh ||
                        form.meshVersion != oldForm.meshVersion;
  _wiring = wiring;
  _center = _collider->_center;
  if (const Vec3 scale = object.WorldScale(); form != oldForm || scale != _shape.Scale()) {
    _shape.Set(form, scale);
    _changes.isReshaped = true;
  }
  Place();
}

void Proxy::FindBody() {
  if (_body && &_body->GetObject() == &_collider->GetObject()) return;
  Rigidbody* body = _collider->AttachedBody();
  // A destroyed body leaves the reference null, so finding none would look unchanged without
  // _hasBody.
  _changes.isRewired |= body != _body.Get() || _hasBody != (body != nullptr);
  _body = body;
  _hasBody = static_cast<bool>(_body);
}

void Proxy::Place() {
  const Object& object = _collider->GetObject();
  const Pose offset = _shape.Offset(_center);
  _pose = Pose{object.Position(), object.Rotation()} * offset;
  _bounds = _shape.BoundsAt(_pose);
  // Assigned rather than accumulated, so moving away and back before the step counts as no
  // movement.
  _changes.hasMoved = _pose != _steppedPose;
  if (!_wiring.isOnFreeBody) return;
  const Pose poseInBody = PoseUnder(_body->GetObject(), object) * offset;
  _changes.isReshaped |= std::exchange(_poseInBody, poseInBody) != poseInBody;
}

const Pose& Proxy::StartPose() const {
  if (_changes.isNew || !_changes.hasMoved) return _pose;
  return glm::distance(_pose.position, _steppedPose.position) > Physics::kLongestSweep ? _pose : _steppedPose;
}

void Proxy::EndStep() {
  // A new proxy also starts out rewired, so its first stepped pose gets set here.
  if (std::exchange(_changes, {}).Any()) _steppedPose = _pose;
}

}  // namespace engine
