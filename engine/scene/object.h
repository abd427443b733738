#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

namespace engine {

class Component;

/// A node of the scene: a name, a transform, children and components. It belongs to its parent. Main thread only.
class Object final : public Tracked {
 public:
  ~Object() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  Object& SetTag(std::string tag);
  int Layer() const { return _layer; }
  /// This object only. A new child starts on its parent's layer.
  Object& SetLayer(int layer);
  Object& SetLayerInChildren(int layer);

  // Life.

  /// The object's own flag.
  bool IsActive() const { return _isActive; }
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
  /// Creation, enable and disable hooks run inside this call: parents before children, in the order added.
  Object& SetActive(bool active);
  /// Destroys it and its children at the end of the frame. Safe from any callback, and more than once.
  void Destroy();

  // The tree.

  /// Null at the top of the scene.
  Object* Parent() const;
  /// An active child. If this object is active too, components added to it are created at once, before their settings
  /// can be assigned: build under an inactive root (see `Instantiate`).
  Object& AddChild(std::string name, Vec3 localPosition = {});
  Object& AddInactiveChild(std::string name, Vec3 localPosition = {});
  /// Null moves it to the top of the scene. It becomes the last child.
  void SetParent(Object* parent, bool keepWorldPlacement = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Object& Child(int index) const { return *_children.at(index); }
  /// A copy of the list, so the tree may change while you walk it.
  std::vector<Object*> Children() const;
  int SiblingIndex() const;
  /// Clamped. In UI, later siblings are drawn on top.
  void SetSiblingIndex(int index);
  void MoveToLast();
  /// True for the object itself too.
  bool IsUnder(const Object& ancestor) const;
  /// The first descendant of that name, depth first, active or not.
  Object* FindChild(std::string_view name) const;
  /// "Root/Child/This", for messages.
  std::string Path() const;

  // Components. Searches see inactive objects and disabled components too.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// Null when there is none. `T` may be an interface.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* existing = Get<T>();
    return existing ? *existing : Add<T>();
  }
  /// On this object or the nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !_parent ? match : _parent->GetInParents<T>();
  }
  /// On this object or below it, depth first.
  template <class T>
  T* GetInChildren() const {
    T* match = Get<T>();
    for (size_t i = 0; !match && i < _children.size(); ++i) match = _children[i]->GetInChildren<T>();
    return match;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> matches;
    Collect(matches, false);
    return matches;
  }
  /// Skips every branch whose own flag is off, whatever lies above this object.
  template <class T>
  std::vector<T*> GetAllInActiveChildren() const {
    std::vector<T*> matches;
    Collect(matches, true);
    return matches;
  }
  int ComponentCount() const { return static_cast<int>(_components.size()); }
  Component& ComponentAt(int index) const { return *_components.at(index); }

  // The transform, relative to the parent.

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalEulerAngles() const { return engine::EulerAngles(_localRotation); }
  Vec3 LocalScale() const { return _localScale; }
  Object& SetLocalPosition(Vec3 position);
  Object& SetLocalRotation(Quat rotation);
  Object& SetLocalEulerAngles(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
  Object& SetLocalScale(Vec3 scale);
  Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

  // The transform in the world.

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
  /// Exact unless a parent with uneven scale holds a turned child.
  Vec3 WorldScale() const;
  Object& SetPosition(Vec3 position);
  Object& SetRotation(Quat rotation);
  Object& SetEulerAngles(Vec3 degrees) { return SetRotation(Euler(degrees)); }
  /// About one of its own axes.
  Object& Rotate(Vec3 localAxis, float degrees);
  Object& LookAt(Vec3 point, Vec3 up = kUp) { return SetRotation(LookRotation(point - Position(), up)); }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
  /// An axis of scale 0 gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;
  /// Changes whenever the world transform has, so that followers can skip what stands still.
  uint32_t TransformVersion() const;

 private:
  friend class Scene;

  Object(std::string name, Object* parent, bool active);

  Component& Attach(std::unique_ptr<Component> component);
  Object& Adopt(std::unique_ptr<Object> child);
  std::unique_ptr<Object> Detach();
  void RefreshActivity();
  void PropagateActivity(std::vector<Component*>& affected);
  Object& InvalidateWorld();
  void UpdateWorld() const;

  template <class T>
  void Collect(std::vector<T*>& matches, bool activeOnly) const {
    if (activeOnly && !_isActive) return;
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    for (const auto& child : _children) child->Collect(matches, activeOnly);
  }

  std::string _name;
  std::string _tag;
  Object* _parent;
  std::vector<std::unique_ptr<Object>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  int _layer = kDefaultLayer;
  bool _isActive;
  bool _isActiveInHierarchy;
  bool _isPersistent = false;

  Vec3 _localPosition{0};
  Quat _localRotation = kNoRotation;
  Vec3 _localScale{1};
  mutable Mat4 _world{1};
  mutable Quat _worldRotation = kNoRotation;
  mutable uint32_t _transformVersion = 0;
  mutable bool _isWorldStale = true;
};

/// Builds an object tree under the inactive `root` that it is given, and returns the component that runs it.
template <class T>
using Template = std::function<T&(Object& root)>;

/// Builds a template as a child of `parent` and leaves it inactive.
template <class T>
T& InstantiateInactive(const Template<T>& build, Object& parent) {
  return build(parent.AddInactiveChild("Instance"));
}

/// Builds a template as a child of `parent`, then switches its root on.
template <class T>
T& Instantiate(const Template<T>& build, Object& parent) {
  Object& root = parent.AddInactiveChild("Instance");
  T& result = build(root);
  root.SetActive(true);
  return result;
}

}  // namespace engine
