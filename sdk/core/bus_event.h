#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/event.h"
#include "sdk/core/signature.h"

namespace com::zembrix::sdk {

struct ListenOptions {
  uint32_t order = UINT32_MAX;  ///< The place in its list: 0 runs first, and anything past the end appends.
  bool triggerOnce = false;     ///< Belongs to the whole entry, and the latest registration decides.
};

/// The listeners of one event name and filter: a plain list, a data list and a text list.
class BusEvent {
 public:
  /// `handler` is a method of `owner` or any callable. Without a parameter it is a plain listener; with one it is a
  /// data listener, and takes the payload as a `const Value&` or as the type that the payload is known to have.
  template <std::derived_from<engine::Tracked> Owner, class Handler>
  void AddListener(Owner* owner, Handler handler, ListenOptions options = {}) {
    using Signature = detail::Signature<Handler>;
    static_assert(Signature::kArity <= 1, "A listener takes the payload or nothing");
    _triggerOnce = options.triggerOnce;
    const auto id = engine::ListenerId::Of(*owner, handler);
    if constexpr (Signature::kArity == 0) {
      _callbacks.Insert(options.order, id, BindOwner(owner, std::move(handler)));
    } else {
      _objCallbacks.Insert(options.order, id, [call = BindOwner(owner, std::move(handler))](const Value& data) mutable {
        Signature::Call(call, {&data, 1});
      });
    }
  }
  /// Only `InvokeText` runs these: no send does.
  template <std::derived_from<engine::Tracked> Owner, class Handler>
  void AddTextListener(Owner* owner, Handler handler, bool triggerOnce = false) {
    _triggerOnce = triggerOnce;
    _strCallbacks.Add(owner, std::move(handler));
  }

  /// Removes the last occurrence, if there is one.
  void RemoveListener(const engine::ListenerId& id);
  /// Removes everything that `owner` added, lambdas included.
  void RemoveListeners(const engine::Tracked* owner);

  /// These allocate nothing and catch nothing.
  void Invoke();
  void Invoke(const Value& data);
  void InvokeText(std::string_view text);

 private:
  template <class Owner, class Handler>
  static auto BindOwner([[maybe_unused]] Owner* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return std::bind_front(handler, owner);
    } else {
      return handler;
    }
  }

  /// False when a trigger-once entry is spent.
  bool Trigger();

  bool _triggerOnce = false;
  bool _triggered = false;
  engine::Event<> _callbacks;
  engine::Event<std::string_view> _strCallbacks;
  engine::Event<const Value&> _objCallbacks;
};

}  // namespace com::zembrix::sdk
