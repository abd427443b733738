// Routines: functions that wait. Take arguments by value, and write them as methods or free functions; a lambda's
// captures do not outlive its first wait.
//
//     Routine Door::Slam() {
//       co_await wait::Seconds(.5f);
//       co_await wait::Until([this] { return IsClear(); });
//       co_await Swing();  // another routine
//     }
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

struct RoutineState;

/// What a routine waits for. Made by the functions in `wait`.
struct Wait {
  enum class Phase { Frame, PhysicsStep, EndOfFrame };

  Phase phase = Phase::Frame;
  std::function<bool()> isOver;  ///< Asked once in each of those phases; none means yes.
};

namespace wait {

Wait NextFrame();
Wait NextPhysicsStep();
/// After drawing, before destruction.
Wait EndOfFrame();
Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);
/// First asked in the next frame.
Wait Until(std::function<bool()> condition);

}  // namespace wait

/// The return type of a routine. Nothing runs until it is started or awaited.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  // The rest is the language's protocol.

  struct InnerAwaiter {
    Frame inner;
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame outer) const noexcept;
    void await_resume() const;
  };

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame ended) const noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    Frame outer;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(Wait wait);
    InnerAwaiter await_transform(Routine&& inner) { return {inner._frame}; }
  };

 private:
  friend struct RoutineState;

  explicit Routine(Frame frame) : _frame(frame) {}

  Frame _frame;
};

/// A handle on a started routine; dropping it does not stop the routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

  bool IsRunning() const;
  /// Harmless once ended. A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  std::weak_ptr<RoutineState> _state;
};

/// Runs the first step inside this call. The routine ends with `owner`; an exception is logged and ends it too.
RoutineHandle StartRoutine(const Tracked& owner, Routine routine);
void StopAllRoutines(const Tracked& owner);

/// For the frame loop.
class Routines {
 public:
  static void Resume(Wait::Phase phase);
  /// Frees the routines that have ended or lost their owner.
  static void DropOrphans();
};

}  // namespace engine
