#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace engine {

/// Tells whether one `Tracked` still exists. Main thread only.
class Lifeline {
 public:
  bool IsAlive() const;
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Tracked;

  uint32_t _slot = 0;
  uint32_t _generation = 0;  // 0 is never alive
};

/// Base of whatever a `Ref` can point at, and of whatever can own a tween, a routine or a subscription. Objects and
/// components are tracked; a plain class that needs an owner derives from this or keeps one as a member.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Lifeline GetLifeline() const { return _lifeline; }

  /// The owner for static classes: lives as long as the process.
  static const Tracked& Process();

 protected:
  /// Empties every `Ref` to this ahead of the destructor.
  void Expire();

 private:
  Lifeline _lifeline;
};

/// Thrown when an empty `Ref` is dereferenced.
struct EmptyRefError : std::logic_error {
  EmptyRefError() : logic_error("Used a reference that is empty or whose target was destroyed") {}
};

/// A checked weak handle: what to keep across frames. It tests as empty once its target is destroyed, and throws when
/// dereferenced empty. `T` may be incomplete where the handle is only declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _lifeline(target ? target->GetLifeline() : Lifeline()) {}
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  /// Null when empty.
  T* Get() const { return _lifeline.IsAlive() ? _target : nullptr; }
  explicit operator bool() const { return _lifeline.IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_lifeline.IsAlive()) throw EmptyRefError();
    return *_target;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* _target = nullptr;
  Lifeline _lifeline;
};

}  // namespace engine
