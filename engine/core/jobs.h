// Work on other threads. Objects, components, `Ref` and events belong to the main thread: jobs work on plain data.
#pragma once

#include <functional>
#include <future>

namespace engine {

/// Calls `body(first, end)` for slices that together cover [0, count), on all cores, and returns when they are done.
/// May be called from any thread, and from inside another job. `body` must not throw.
void ParallelFor(int count, const std::function<void(int first, int end)>& body);

/// Starts `job` beside the caller; `.get()` waits for its result.
template <class Job>
auto Meanwhile(Job job) {
  return std::async(std::launch::async, std::move(job));
}

/// Makes the calling thread yield to every other: it runs at the lowest priority, and its `ParallelFor` loops run on it
/// alone, so that they never queue ahead of the frame's own loops on the shared cores.
void StepAside();

/// As `Meanwhile`, for work that nothing waits on soon: it runs stepped aside.
template <class Job>
auto InTheBackground(Job job) {
  return std::async(std::launch::async, [job = std::move(job)]() mutable {
    StepAside();
    return job();
  });
}

/// Runs `action` on the main thread at the start of the next frame. Safe from any thread.
void PostToMainThread(std::function<void()> action);
/// For the frame loop.
void RunPostedActions();

}  // namespace engine
