/*
 * Removes and runs the listeners of three lists that share one trigger-once state.
 */
#include "sdk/core/bus_event.h"

namespace com::zembrix::sdk {

void BusEvent::RemoveListener(const engine::ListenerId& id) {
  _callbacks.Remove(id);
  _strCallbacks.Remove(id);
  _objCallbacks.Remove(id);
}

void BusEvent::RemoveListeners(const engine::Tracked* owner) {
  _callbacks.RemoveAll(owner);
  _strCallbacks.RemoveAll(owner);
  _objCallbacks.RemoveAll(owner);
}

void BusEvent::Invoke() {
  if (Trigger()) _callbacks();
}

void BusEvent::Invoke(const Value& data) {
  if (Trigger()) _objCallbacks(data);
}

void BusEvent::InvokeText(std::string_view text) {
  if (Trigger()) _strCallbacks(text);
}

// Marks the entry before any listener runs, so a trigger-once listener that invokes it again gets
// nothing. The mark covers all three lists and is set even when none has a listener: after
// `Invoke(data)`, a trigger-once entry ignores a plain `Invoke()`.
bool BusEvent::Trigger() {
  const bool wasTriggered = std::exchange(_triggered, true);
  return !(_triggerOnce && wasTriggered);
}

}  // namespace com::zembrix::sdk
