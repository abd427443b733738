/*
 * Spreads loops over a fixed set of worker threads and carries posted actions to the main thread.
 * A loop is queued as a pointer into its caller's stack, and caller and workers claim slices of it
 * under one mutex. Posted actions wait in a separate queue with its own mutex until the frame loop
 * drains it.
 */
#include "engine/core/jobs.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

/// The caller works on its own loop too, so nested loops cannot starve each other.
class Pool {
 public:
  Pool() {
    for (unsigned i = 1; i < _threadCount; ++i) std::thread([this] { Work(); }).detach();
  }

  void Run(int count, const std::function<void(int, int)>& body) {
    // About four slices per thread even out uneven work: with 8 threads, 1000 items make slices of
    // 31, and 10 items slices of 1.
    Loop loop{body, count, std::max(1, count / static_cast<int>(_threadCount * 4))};
    std::unique_lock lock(_mutex);
    _open.push_back(&loop);
    _opened.notify_all();
    while (loop.next < count) RunSlice(loop, lock);
    // Workers may still be running slices they claimed, and `loop` lives on this stack, so
    // returning earlier would leave them a dangling reference.
    _sliceDone.wait(lock, [&] { return loop.done == count; });
  }

 private:
  struct Loop {
    const std::function<void(int, int)>& body;
    int count;
    int sliceSize;
    int next = 0;
    int done = 0;
  };

  void Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
      _opened.wait(lock, [this] { return !_open.empty(); });
      RunSlice(*_open.front(), lock);
    }
  }

  void RunSlice(Loop& loop, std::unique_lock<std::mutex>& lock) {
    const int first = loop.next;
    const int end = loop.next = std::min(first + loop.sliceSize, loop.count);
    // Unlisted once the last slice is claimed, not finished, so that no worker picks a loop with
    // nothing left.
    if (end == loop.count) _open.remove(&loop);
    lock.unlock();
    loop.body(first, end);
    lock.lock();
    loop.done += end - first;
    if (loop.done == loop.count) _sliceDone.notify_all();
  }

  const unsigned _threadCount = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::mutex _mutex;
  std::condition_variable _opened;
  std::condition_variable _sliceDone;
  std::list<Loop*> _open;
};

thread_local bool isAside = false;

struct Mailbox {
  std::mutex mutex;
  std::vector<std::function<void()>> actions;
};

// Never destroyed, like the pool: other threads may use them while the process ends.
Mailbox& GetMailbox() {
  static Mailbox& mailbox = *new Mailbox;
  return mailbox;
}

}  // namespace

void ParallelFor(int count, const std::function<void(int, int)>& body) {
  static Pool& pool = *new Pool;
  if (count <= 0) return;
  if (isAside) return body(0, count);
  pool.Run(count, body);
}

void StepAside() {
  isAside = true;
  // On Linux a priority set by thread id holds for that thread alone. Failing to lower it is harmless.
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
}

void PostToMainThread(std::function<void()> action) {
  Mailbox& mailbox = GetMailbox();
  const std::lock_guard lock(mailbox.mutex);
  mailbox.actions.push_back(std::move(action));
}

void RunPostedActions() {
  Mailbox& mailbox = GetMailbox();
  std::unique_lock lock(mailbox.mutex);
  // Emptied in one go so that actions run unlocked: one that posts another does not deadlock, and
  // the new one waits for the next call.
  const auto actions = std::exchange(mailbox.actions, {});
  lock.unlock();
  for (const auto& action : actions) Guarded("an action posted to the main thread", action);
}

}  // namespace engine
