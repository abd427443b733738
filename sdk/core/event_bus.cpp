/*
 * Routes events from senders to listeners through one process-wide state, and remembers which
 * names have been sent. Adding a listener creates the entry for its name and filter, while sending
 * and removing only look one up. Names are remembered without their filters, so a send under one
 * filter makes the name count as emitted for all of them. Consuming takes two steps: the name is
 * noted first and forgotten when the consumed names are removed.
 */
#include "sdk/core/event_bus.h"

#include <map>
#include <set>
#include <string>

#include "engine/core/log.h"

namespace com::zembrix::sdk {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;
using Names = std::set<std::string, std::less<>>;

struct State {
  ByName<ByName<BusEvent>> eventListeners;  // by name, then by filter; entries never move or go
  Names eventStore;
  Names consumedEvents;
};

// Never destroyed, so that the destructor of any static may still use the bus.
State& GetState() {
  static State& state = *new State;
  return state;
}

void MarkEmitted(EventKey key) {
  if (!GetState().eventStore.contains(key.name)) GetState().eventStore.emplace(key.name);
}

// Never creates an entry, so null means that nothing has yet asked for this name and filter
// through `Entry`.
BusEvent* FindEntry(EventKey key) {
  const auto filters = GetState().eventListeners.find(key.name);
  if (filters == GetState().eventListeners.end()) return nullptr;
  const auto entry = filters->second.find(key.filter);
  return entry == filters->second.end() ? nullptr : &entry->second;
}

std::out_of_range UnknownEntry(EventKey key) {
  return std::out_of_range(
      fmt::format("The event {} has never had a listener with the filter {}", key.name, key.filter));
}

}  // namespace

void EventBus::RemoveListeners(EventKey key, const engine::Tracked* owner) {
  if (BusEvent* entry = FindEntry(key)) entry->RemoveListeners(owner);
}

void EventBus::SendSDKEvent(EventKey key, const Value& data) {
  // Comes before the look-up, so the name counts as emitted even with no listeners, and a listener
  // that asks already gets true.
  MarkEmitted(key);
  const auto filters = GetState().eventListeners.find(key.name);
  if (filters == GetState().eventListeners.end()) return;
  const std::string& name = filters->first;  // a listener may free the text that `key` views
  try {
    const auto entry = filters->second.find(key.filter);
    // A name that nobody ever listened to returned quietly above. A known name with an unknown
    // filter throws instead, and the handler below logs it, so the sender still sees nothing.
    if (entry == filters->second.end()) throw UnknownEntry(key);
    data.IsNull() ? entry->second.Invoke() : entry->second.Invoke(data);
  } catch (const std::exception& error) {
    engine::Log::Error("{} (while sending {})", error.what(), name);
  } catch (...) {
    engine::Log::Error("Unknown error (while sending {})", name);
  }
}

engine::Action EventBus::BindSDKEventInvoker(EventKey key) {
  MarkEmitted(key);
  // The entry is looked up, or created, once while binding. The captured reference stays valid
  // because entries are never moved or erased.
  return [&entry = Entry(key)] { entry.Invoke(); };
}

std::function<void(const Value&)> EventBus::BindSDKEventDataInvoker(EventKey key) {
  MarkEmitted(key);
  return [&entry = Entry(key)](const Value& data) { entry.Invoke(data); };
}

bool EventBus::IsUniqueEvent(EventKey key) { return GetState().eventStore.contains(key.name); }

void EventBus::Consume(EventKey key) { GetState().consumedEvents.emplace(key.name); }

void EventBus::RemoveConsumedEvents() {
  State& state = GetState();
  // Until this runs, a consumed name still counts as emitted, so other callers can see it too.
  for (const std::string& name : state.consumedEvents) state.eventStore.erase(name);
  state.consumedEvents.clear();
}

void EventBus::DoIfOrWhenOccured(EventKey key, void (*function)()) {
  DoIfOrWhenOccured(key, &engine::Tracked::Process(), function);
}

BusEvent& EventBus::Entry(EventKey key) {
  return GetState().eventListeners[std::string(key.name)][std::string(key.filter)];
}

BusEvent& EventBus::KnownEntry(EventKey key) {
  if (BusEvent* entry = FindEntry(key)) return *entry;
  const std::out_of_range error = UnknownEntry(key);
  engine::Log::Error("{}", error.what());
  throw error;
}

}  // namespace com::zembrix::sdk
