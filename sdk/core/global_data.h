#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/event.h"
#include "sdk/core/value.h"

namespace com::zembrix::sdk {

/// Values that one module publishes and others watch or read later. Never saved. Main thread only.
class GlobalData {
 public:
  enum class GlobalDataState { Empty, Created, Updated, Deleted };
  /// In the enumeration's order, which is also that of an entry's lists of listeners.
  static constexpr std::array _allStates{GlobalDataState::Empty, GlobalDataState::Created, GlobalDataState::Updated,
                                         GlobalDataState::Deleted};

  class GlobalDataObject {
   public:
    GlobalDataState CurrentState() const { return _dataState; }
    /// Throws as `Value::As` does. `GetData<Value>` gives it as it is.
    template <class T>
    T GetData() const {
      return _data.As<T>();
    }

    /// Creates or updates, by its state; a deleted entry ignores it.
    void Set(Value value);
    void Create(Value data);
    void Update(Value data);
    void Delete();

    /// A listener is an owner and a handler, or a function, as for `engine::Event`. It is given this entry each time
    /// the entry enters that state, or any state when none is named.
    template <class... Listener>
    void SetListener(GlobalDataState state, Listener... listener) {
      ListenersOf(state).Add(listener...);
    }
    template <class Target, class... Handler>
    void SetListener(Target* target, Handler... handler) {
      for (const GlobalDataState state : _allStates) ListenersOf(state).Add(target, handler...);
    }
    template <class... Listener>
    void RemoveListener(GlobalDataState state, Listener... listener) {
      ListenersOf(state).Remove(listener...);
    }
    template <class Target, class... Handler>
    void RemoveListener(Target* target, Handler... handler) {
      for (const GlobalDataState state : _allStates) ListenersOf(state).Remove(target, handler...);
    }

   private:
    using Listeners = engine::Event<GlobalDataObject&>;

    Listeners& ListenersOf(GlobalDataState state) { return _stateListeners[static_cast<size_t>(state)]; }
    void Enter(GlobalDataState state);

    Value _data;
    GlobalDataState _dataState = GlobalDataState::Empty;
    std::array<Listeners, _allStates.size()> _stateListeners;
  };

  /// Shared, so that whoever holds an entry still sees it once it has been deleted.
  using Entry = std::shared_ptr<GlobalDataObject>;

  /// Makes an empty entry when there is none.
  static Entry Get(std::string_view key);
  static Entry Set(std::string_view key, Value data);
  static bool Contains(std::string_view key);
  /// Throws `std::out_of_range` for a missing key.
  static void Delete(std::string_view key);
};

}  // namespace com::zembrix::sdk
