/*
 * Implements the scene tree, in which an object owns its children and components. Activity is
 * pushed down the tree as soon as it changes, and the affected components are refreshed
 * afterwards. World placement is worked out lazily: local setters mark the object and everything
 * below it as stale, and the world getters bring the object and its ancestors up to date.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/scene.h"

namespace engine {
namespace {

Vec3 SafeDivide(Vec3 value, Vec3 divisor) {
  // An axis scaled to nothing cannot be undone, so it yields 0 and not infinity.
  for (int axis = 0; axis < 3; ++axis) value[axis] = std::abs(divisor[axis]) > 1e-12f ? value[axis] / divisor[axis] : 0;
  return value;
}

}  // namespace

Object::Object(std::string name, Object* parent, bool active)
    : _name(std::move(name)),
      _parent(parent),
      _layer(parent ? parent->_layer : kDefaultLayer),
      _isActive(active),
      _isActiveInHierarchy(active && (!parent || parent->_isActiveInHierarchy)) {}

Object::~Object() = default;

Object& Object::SetTag(std::string tag) {
  _tag = std::move(tag);
  return *this;
}

Object& Object::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) throw std::out_of_range("No such layer");
  _layer = layer;
  return *this;
}

Object& Object::SetLayerInChildren(int layer) {
  // Going down first means that a bad layer throws at the first leaf, before any object has
  // changed.
  for (const auto& child : _children) child->SetLayerInChildren(layer);
  return SetLayer(layer);
}

Object& Object::SetActive(bool active) {
  _isActive = active;
  RefreshActivity();
  return *this;
}

void Object::Destroy() { Scene::Doom(*this); }

// Flags first and hooks afterwards, so that every hook sees the whole tree in its new state.
void Object::RefreshActivity() {
  std::vector<Component*> affected;
  PropagateActivity(affected);
  for (Component* component : affected) component->Refresh();
}

void Object::PropagateActivity(std::vector<Component*>& affected) {
  const bool active = _isActive && (!_parent || _parent->_isActiveInHierarchy);
  // Descendants depend on this object only through this flag, so if it stays the same, nothing
  // below can change.
  if (active == _isActiveInHierarchy) return;
  _isActiveInHierarchy = active;
  for (const auto& component : _components) affected.push_back(component.get());
  for (const auto& child : _children) child->PropagateActivity(affected);
}

// The root is hidden: an object directly beneath it reports no parent.
Object* Object::Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }

Object& Object::AddChild(std::string name, Vec3 localPosition) {
  // Activated only after it is in the tree and in position.
  return AddInactiveChild(std::move(name), localPosition).SetActive(true);
}

Object& Object::AddInactiveChild(std::string name, Vec3 localPosition) {
  return Adopt(std::unique_ptr<Object>(new Object(std::move(name), this, false))).SetLocalPosition(localPosition);
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
  child->_parent = this;
  return *_children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
  // `_parent` keeps its value after the removal, which `SetSiblingIndex` and `MoveToLast` rely on
  // to put the object back.
  const auto place = _parent->_children.begin() + SiblingIndex();
  std::unique_ptr<Object> self = std::move(*place);
  _parent->_children.erase(place);
  return self;
}

void Object::SetParent(Object* parent, bool keepWorldPlacement) {
  if (!parent) parent = &Scene::Root();
  if (parent->IsUnder(*this)) throw std::logic_error("An object cannot be put under itself: " + Path());
  // Read while the old parent still applies; after the move these would give the placement under
  // the new one.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  parent->Adopt(Detach());
  InvalidateWorld();
  if (keepWorldPlacement) {
    // World scale 6 under a parent of world scale 2 becomes local scale 3.
    SetPosition(position).SetRotation(rotation).SetLocalScale(SafeDivide(scale, parent->WorldScale()));
  }
  RefreshActivity();
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

int Object::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  std::unique_ptr<Object> self = Detach();
  // The index counts the siblings without this object: with three children, 9 is clamped to 2, the
  // end.
  _parent->_children.insert(_parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

void Object::MoveToLast() { _parent->Adopt(Detach()); }

bool Object::IsUnder(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

Object* Object::FindChild(std::string_view name) const {
  for (const auto& child : _children) {
    // Depth first: a match deep under an earlier child wins over a later direct child.
    if (Object* match = child->_name == name ? child.get() : child->FindChild(name)) return match;
  }
  return nullptr;
}

std::string Object::Path() const { return Parent() ? _parent->Path() + "/" + _name : _name; }

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  // Has to be set before `Refresh`, whose hooks may call `GetObject`.
  attached._object = this;
  attached.Refresh();
  return attached;
}

Object& Object::SetLocalPosition(Vec3 position) {
  // `exchange` stores the new value and returns the old one, so an unchanged position leaves the
  // cached matrices valid.
  return std::exchange(_localPosition, position) == position ? *this : InvalidateWorld();
}

Object& Object::SetLocalRotation(Quat rotation) {
  return std::exchange(_localRotation, rotation) == rotation ? *this : InvalidateWorld();
}

Object& Object::SetLocalScale(Vec3 scale) {
  return std::exchange(_localScale, scale) == scale ? *this : InvalidateWorld();
}

Quat Object::Rotation() const {
  UpdateWorld();
  return _worldRotation;
}

// Multiplies axis by axis and takes no account of rotation between the levels.
Vec3 Object::WorldScale() const { return _parent ? _parent->WorldScale() * _localScale : _localScale; }

Object& Object::SetPosition(Vec3 position) { return SetLocalPosition(_parent->ToLocal(position)); }

Object& Object::SetRotation(Quat rotation) {
  return SetLocalRotation(glm::normalize(glm::conjugate(_parent->Rotation()) * rotation));
}

Object& Object::Rotate(Vec3 localAxis, float degrees) {
  // Multiplying on the right turns about the object's own axis; normalizing stops rounding errors
  // from building up.
  return SetLocalRotation(glm::normalize(_localRotation * AngleAxis(degrees, localAxis)));
}

const Mat4& Object::WorldMatrix() const {
  UpdateWorld();
  return _world;
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  if (!_parent) return worldPoint;
  // Undoes the parent's placement first, then position, rotation and scale. Under an unmoved
  // parent, an unrotated object at x = 10 with scale 2 maps world x = 14 to 2.
  return SafeDivide(glm::conjugate(_localRotation) * (_parent->ToLocal(worldPoint) - _localPosition), _localScale);
}

uint32_t Object::TransformVersion() const {
  // Counts a pending change before answering; several changes between two reads raise the version
  // once.
  UpdateWorld();
  return _transformVersion;
}

Object& Object::InvalidateWorld() {
  // This holds because updating an object also updates its ancestors, so nothing fresh is left
  // beneath a stale one.
  if (std::exchange(_isWorldStale, true)) return *this;  // then so is everything below
  for (const auto& child : _children) child->InvalidateWorld();
  return *this;
}

void Object::UpdateWorld() const {
  if (!std::exchange(_isWorldStale, false)) return;
  Mat4 local = glm::mat4_cast(_localRotation);
  // Scaling the columns applies the scale before the rotation.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
  local[3] = Vec4(_localPosition, 1);
  _world = _parent ? _parent->WorldMatrix() * local : local;
  _worldRotation = _parent ? _parent->Rotation() * _localRotation : _localRotation;
  ++_transformVersion;
}

}  // namespace engine
