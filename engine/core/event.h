#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

using Action = std::function<void()>;

/// Who a listener is: its owner and, for a method or a free function, which one.
struct ListenerId {
  Lifeline owner;
  std::array<std::byte, 16> handler{};  ///< All zero for a lambda.

  template <class Handler>
  static ListenerId Of(const Tracked& owner, const Handler& handler) {
    ListenerId id{owner.GetLifeline()};
    if constexpr (std::is_member_function_pointer_v<Handler> || std::is_pointer_v<Handler>) {
      static_assert(sizeof(Handler) <= sizeof id.handler);
      std::memcpy(id.handler.data(), &handler, sizeof(Handler));
    }
    return id;
  }

  bool operator==(const ListenerId&) const = default;
};

/// A list of listeners, called in the order they were added. A subscription ends with its owner. Raising runs over a
/// snapshot and allocates nothing; an exception passes to whoever raised. Main thread only.
///
///     bucket.Filled.Add(this, &Game::OnFilled);
///     bucket.Filled.Add(this, [this] { Finish(); });
template <class... Args>
class Event {
 public:
  /// `handler` is a method of `owner` or any callable. It takes the event's arguments, or none.
  template <std::derived_from<Tracked> Owner, class Handler>
  void Add(Owner* owner, Handler handler) {
    const ListenerId id = ListenerId::Of(*owner, handler);
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      Append(id, std::bind_front(handler, owner));
    } else {
      Append(id, std::move(handler));
    }
  }
  /// For static classes: listens until removed.
  template <class... Params>
  void Add(void (*function)(Params...)) {
    Add(&Tracked::Process(), function);
  }

  /// Removes the latest matching subscription, if there is one.
  template <class Handler>
  requires std::is_member_function_pointer_v<Handler> || std::is_pointer_v<Handler>
  void Remove(const Tracked* owner, Handler handler) { Remove(ListenerId::Of(*owner, handler)); }
  template <class... Params>
  void Remove(void (*function)(Params...)) {
    Remove(&Tracked::Process(), function);
  }
  /// Removes every subscription of `owner`, lambdas included.
  void RemoveAll(const Tracked* owner) {
    Listeners listeners = Living();
    std::erase_if(listeners, [&](const Listener& listener) { return listener.id.owner == owner->GetLifeline(); });
    Publish(std::move(listeners));
  }
  void Clear() { _listeners.reset(); }

  // For lists that are built on this one.

  /// An index past the end appends.
  void Insert(size_t index, ListenerId id, std::function<void(Args...)> call) {
    Listeners listeners = Living();
    listeners.insert(listeners.begin() + std::min(index, listeners.size()), {id, std::move(call)});
    Publish(std::move(listeners));
  }
  void Remove(const ListenerId& id) {
    Listeners listeners = Living();
    const auto found = std::ranges::find(listeners.rbegin(), listeners.rend(), id, &Listener::id);
    if (found == listeners.rend()) return;
    listeners.erase(std::next(found).base());
    Publish(std::move(listeners));
  }

  bool HasListeners() const { return _listeners && std::ranges::any_of(*_listeners, IsAlive); }

  void operator()(Args... args) const {
    const auto snapshot = _listeners;  // a listener may change the list, or destroy the event itself
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
      if (IsAlive(listener)) listener.call(args...);
    }
  }

 private:
  struct Listener {
    ListenerId id;
    std::function<void(Args...)> call;
  };
  using Listeners = std::vector<Listener>;

  static bool IsAlive(const Listener& listener) { return listener.id.owner.IsAlive(); }

  template <class Callable>
  void Append(ListenerId id, Callable callable) {
    if constexpr (std::is_invocable_v<Callable&, Args...>) {
      Insert(SIZE_MAX, id, std::move(callable));
    } else {
      Insert(SIZE_MAX, id, [callable = std::move(callable)](Args...) mutable { callable(); });
    }
  }

  Listeners Living() const {
    Listeners living;
    if (_listeners) std::ranges::copy_if(*_listeners, std::back_inserter(living), IsAlive);
    return living;
  }

  void Publish(Listeners listeners) { _listeners = std::make_shared<const Listeners>(std::move(listeners)); }

  std::shared_ptr<const Listeners> _listeners;
};

}  // namespace engine
