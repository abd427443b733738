#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace com::zembrix::sdk::utilities {

/// Delayed actions as routines of `host`, which end with it. An empty `onComplete` is allowed.
class CoroutineUtilities {
 public:
  using Host = const engine::Component&;

  static engine::RoutineHandle DoAfterSecondsRealtime(Host host, float time, engine::Action onComplete);
  static engine::RoutineHandle DoAfterSeconds(Host host, float time, engine::Action onComplete);
  static engine::RoutineHandle DoAfterCondition(Host host, std::function<bool()> condition, engine::Action onComplete);
  static void StopCoroutine(Host /*host*/, const engine::RoutineHandle& handle) { handle.Stop(); }
};

}  // namespace com::zembrix::sdk::utilities
