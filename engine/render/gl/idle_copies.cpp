/*
 * Bounds the memory of GPU copies that go undrawn. `Watch` registers a copy through a weak
 * pointer, `Use` stamps it with the current frame, and `EndFrame` lets go of the least recently
 * used ones over the bound before it starts the next frame.
 */
#include "engine/render/gl/idle_copies.h"

#include <algorithm>
#include <vector>

namespace engine::gl {
namespace {

struct Watched {
  // Starts at 1 so that a copy never used, whose last frame is 0, counts as idle.
  uint64_t frame = 1;
  std::vector<std::weak_ptr<IdleCopies::Copy>> copies;
};

Watched& Watching() {
  static Watched watched;
  return watched;
}

}  // namespace

void IdleCopies::Copy::Use() { _lastFrame = Watching().frame; }

void IdleCopies::Watch(const std::shared_ptr<Copy>& copy) { Watching().copies.push_back(copy); }

void IdleCopies::EndFrame() {
  Watched& watched = Watching();
  // Dropping the expired pointers first is what lets the loop below use the result of `lock`
  // without a null check.
  std::erase_if(watched.copies, [](const std::weak_ptr<Copy>& copy) { return copy.expired(); });
  std::vector<std::shared_ptr<Copy>> idle;
  for (const std::weak_ptr<Copy>& watchedCopy : watched.copies) {
    std::shared_ptr<Copy> copy = watchedCopy.lock();
    if (copy->IsHeld() && copy->_lastFrame != watched.frame) idle.push_back(std::move(copy));
  }
  std::ranges::sort(idle, std::greater(), &Copy::_lastFrame);
  size_t kept = 0;
  for (const std::shared_ptr<Copy>& copy : idle) {
    kept += copy->_bytes;
    // `kept` goes on counting what is let go of, so once the bound is passed every older copy goes
    // too. Idle copies of 5, 2 and 3 MiB, latest first, add up to 5, 7 and 10: against 8 MiB the
    // third goes.
    if (kept > kBytes) copy->LetGo();
  }
  ++watched.frame;
}

}  // namespace engine::gl
