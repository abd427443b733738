/*
 * Keeps started coroutines in one list and resumes each when the frame loop reaches the phase it
 * waits for. Awaiting a `Wait` stores it in the routine's state; awaiting another routine makes
 * that one the innermost until it finishes and hands control back. Routines that end are passed
 * over until `DropOrphans` frees them.
 */
#include "engine/scene/routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

struct RoutineState {
  RoutineState(const Tracked& ownedBy, Routine routine)
      : owner(ownedBy.GetLifeline()), root(std::move(routine)), innermost(root._frame) {
    innermost.promise().state = this;
  }

  bool IsRunning() const { return !hasEnded && owner.IsAlive(); }

  void StepIfDue() {
    try {
      if (wait.isOver && !wait.isOver()) return;
      // The condition itself may have stopped the routine or destroyed its owner.
      if (!IsRunning()) return;
      innermost.resume();
      // Inner routines that finish pass control on within the same `resume`, so the root is done
      // only when the whole chain is.
      if (!root._frame.done()) return;
      hasEnded = true;
      if (const auto error = root._frame.promise().error) std::rethrow_exception(error);
    } catch (...) {
      hasEnded = true;
      Log::CurrentException("a routine");
    }
  }

  Lifeline owner;
  // Declared before `innermost`, whose initializer reads its frame.
  Routine root;
  Routine::Frame innermost;
  Wait wait;
  int64_t waitingSinceFrame = 0;
  bool hasEnded = false;
};

namespace {

std::vector<std::shared_ptr<RoutineState>>& Started() {
  static auto& started = *new std::vector<std::shared_ptr<RoutineState>>;
  return started;
}

Wait UntilClockPasses(double (*clock)(), float seconds) {
  // The end is fixed when the wait is made: .5 seconds begun at 2 end in the first frame at or
  // past 2.5, less the tolerance.
  return wait::Until([clock, end = clock() + seconds - Time::kTolerance] { return clock() >= end; });
}

}  // namespace

Wait wait::NextFrame() { return {}; }
Wait wait::NextPhysicsStep() { return {Wait::Phase::PhysicsStep}; }
Wait wait::EndOfFrame() { return {Wait::Phase::EndOfFrame}; }
Wait wait::Seconds(float gameSeconds) { return UntilClockPasses(Time::Now, gameSeconds); }
Wait wait::RealSeconds(float seconds) { return UntilClockPasses(Time::UnscaledNow, seconds); }
Wait wait::Until(std::function<bool()> condition) { return {Wait::Phase::Frame, std::move(condition)}; }

Routine::~Routine() {
  if (_frame) _frame.destroy();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  state->wait = std::move(wait);
  state->waitingSinceFrame = Time::FrameCount();
  return {};
}

std::coroutine_handle<> Routine::InnerAwaiter::await_suspend(Frame outer) const noexcept {
  inner.promise().outer = outer;
  // Needed before the inner routine runs, since its own waits are stored through this pointer.
  inner.promise().state = outer.promise().state;
  return outer.promise().state->innermost = inner;
}

void Routine::InnerAwaiter::await_resume() const {
  if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Frame ended) const noexcept {
  const promise_type& promise = ended.promise();
  // With no outer routine, control returns to `StepIfDue`, which finds the root done.
  if (!promise.outer) return std::noop_coroutine();
  return promise.state->innermost = promise.outer;
}

bool RoutineHandle::IsRunning() const {
  const auto state = _state.lock();
  return state && state->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto state = _state.lock()) state->hasEnded = true;
}

RoutineHandle StartRoutine(const Tracked& owner, Routine routine) {
  const auto state = std::make_shared<RoutineState>(owner, std::move(routine));
  // Listed before its first step, so that `StopAllRoutines` called within that step finds it.
  Started().push_back(state);
  state->StepIfDue();
  return RoutineHandle(state);
}

void StopAllRoutines(const Tracked& owner) {
  for (const auto& state : Started()) state->hasEnded |= state->owner == owner.GetLifeline();
}

void Routines::Resume(Wait::Phase phase) {
  auto& started = Started();
  // By index and up to the old size: a step may start routines, which grows the list, and those
  // have already had their first step.
  for (size_t i = 0, count = started.size(); i < count; ++i) {
    RoutineState& state = *started[i];
    if (!state.IsRunning() || state.wait.phase != phase) continue;
    // A frame wait lasts at least until the next frame; the other phases have no such check.
    if (phase != Wait::Phase::Frame || state.waitingSinceFrame != Time::FrameCount()) state.StepIfDue();
  }
  DropOrphans();
}

void Routines::DropOrphans() {
  auto& started = Started();
  std::vector<std::shared_ptr<RoutineState>> orphans;  // freed last: their destructors may start routines
  for (auto& state : started) {
    if (!state->IsRunning()) orphans.push_back(std::move(state));
  }
  std::erase(started, nullptr);
}

}  // namespace engine
