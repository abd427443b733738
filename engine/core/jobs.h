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

/// Runs `action` on the main thread at the start of the next frame. Safe from any thread.
void PostToMainThread(std::function<void()> action);
/// For the frame loop.
void RunPostedActions();

}  // namespace engine
