#pragma once

#include <functional>
#include <string_view>

#include "engine/core/enum_names.h"
#include "sdk/core/bus_event.h"

namespace com::zembrix::sdk {

/// An event's name, as a text or an enumerator, with its filter: `name` or `{name, filter}`. It views its texts, so
/// it is only ever a parameter.
struct EventKey {
  static constexpr std::string_view NO_FILTER_KEY = "_NF";

  template <class Name>
  requires std::convertible_to<const Name&, std::string_view> || std::is_enum_v<Name> EventKey(
      const Name& eventName, std::string_view eventFilter = NO_FILTER_KEY)
      : filter(eventFilter) {
    if constexpr (std::is_enum_v<Name>) {
      name = engine::EnumName(eventName);
    } else {
      name = eventName;
    }
  }

  std::string_view name;
  std::string_view filter;
};

/// Publish and subscribe by name, with a memory of which names have been sent in this run. Use it through
/// `ZembrixSDK`. A listener is identified by owner and handler, and ends with its owner. Main thread only.
///
///     ZembrixSDK::AddListener(kOnRewardedResulted, this, &Shop::OnRewarded);  // takes a const RewardedResult&
///     ZembrixSDK::AddListener(kFetchingCompleted, &ApplySettings, {.order = 0});
class EventBus {
 public:
  using Event = BusEvent;
  static constexpr std::string_view NO_FILTER_KEY = EventKey::NO_FILTER_KEY;

  /// See `BusEvent::AddListener`. A plain listener hears only sends without data, a data listener only those with.
  template <std::derived_from<engine::Tracked> Owner, class Handler>
  static void AddListener(EventKey key, Owner* owner, Handler handler, ListenOptions options = {}) {
    Entry(key).AddListener(owner, std::move(handler), options);
  }
  /// For static classes: listens until removed.
  template <class... Params>
  static void AddListener(EventKey key, void (*function)(Params...), ListenOptions options = {}) {
    AddListener(key, &engine::Tracked::Process(), function, options);
  }
  template <std::derived_from<engine::Tracked> Owner, class Handler>
  static void AddTextListener(EventKey key, Owner* owner, Handler handler, bool triggerOnce = false) {
    Entry(key).AddTextListener(owner, std::move(handler), triggerOnce);
  }

  /// Logs and throws `std::out_of_range` for a name or filter that never had a listener.
  template <class Handler>
  requires std::is_member_function_pointer_v<Handler> || std::is_pointer_v<Handler>
  static void RemoveListener(EventKey key, const engine::Tracked* owner, Handler handler) {
    KnownEntry(key).RemoveListener(engine::ListenerId::Of(*owner, handler));
  }
  template <class... Params>
  static void RemoveListener(EventKey key, void (*function)(Params...)) {
    RemoveListener(key, &engine::Tracked::Process(), function);
  }
  /// Removes whatever `owner` has on that event, lambdas included. Never throws.
  static void RemoveListeners(EventKey key, const engine::Tracked* owner);

  /// Marks the name emitted, then runs the data list, or the plain list when `data` is null. A listener that throws
  /// is logged and ends the send; the sender never sees the error.
  static void SendSDKEvent(EventKey key, const Value& data = {});

  /// A way to run the event's plain or data list with no look-up and no error barrier. The name counts as emitted
  /// from now on.
  static engine::Action BindSDKEventInvoker(EventKey key);
  static std::function<void(const Value&)> BindSDKEventDataInvoker(EventKey key);

  template <class... Names>
  static bool IsEventEmitted(const Names&... names) {
    return (IsUniqueEvent(names) && ...);
  }
  static bool IsUniqueEvent(EventKey key);
  /// When all the names are emitted, has them forgotten after this frame.
  template <class... Names>
  static bool ConsumeIfEmitted(const Names&... names) {
    if (!IsEventEmitted(names...)) return false;
    (Consume(names), ...);
    return true;
  }
  static void RemoveConsumedEvents();

  /// Runs `handler` now if the name is emitted; otherwise adds it as a plain listener, which stays until removed.
  template <std::derived_from<engine::Tracked> Owner, class Handler>
  static void DoIfOrWhenOccured(EventKey key, Owner* owner, Handler handler) {
    if (!IsEventEmitted(key)) {
      AddListener(key, owner, std::move(handler));
    } else if constexpr (std::is_member_function_pointer_v<Handler>) {
      (owner->*handler)();
    } else {
      handler();
    }
  }
  static void DoIfOrWhenOccured(EventKey key, void (*function)());

 private:
  /// Made on first use; lives as long as the process.
  static BusEvent& Entry(EventKey key);
  static BusEvent& KnownEntry(EventKey key);
  static void Consume(EventKey key);
};

}  // namespace com::zembrix::sdk
