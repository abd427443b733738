/*
 * Runs a delayed action as one coroutine on the host; the three starters differ in the wait that
 * they hand to it.
 */
#include "sdk/core/utilities/coroutine_utilities.h"

namespace com::zembrix::sdk::utilities {

using namespace engine;

namespace {

// Both parameters are taken by value, so that they live in the coroutine's own frame after the
// starter has returned.
Routine DoAfter(Wait wait, Action onComplete) {
  co_await std::move(wait);
  if (onComplete) onComplete();
}

}  // namespace

RoutineHandle CoroutineUtilities::DoAfterSecondsRealtime(Host host, float time, Action onComplete) {
  return host.StartRoutine(DoAfter(wait::RealSeconds(time), std::move(onComplete)));
}

RoutineHandle CoroutineUtilities::DoAfterSeconds(Host host, float time, Action onComplete) {
  return host.StartRoutine(DoAfter(wait::Seconds(time), std::move(onComplete)));
}

RoutineHandle CoroutineUtilities::DoAfterCondition(Host host, std::function<bool()> condition, Action onComplete) {
  return host.StartRoutine(DoAfter(wait::Until(std::move(condition)), std::move(onComplete)));
}

}  // namespace com::zembrix::sdk::utilities
