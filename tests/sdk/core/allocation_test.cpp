// Counts the program's heap allocations, to show that what runs every frame makes none.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/sdk/core/sdk_core_test.h"

namespace {

std::atomic<long> allocations = 0;

void* Allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
  ++allocations;
  size = std::max<std::size_t>(size, 1);
  void* memory = alignment > alignof(std::max_align_t)
                     ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                     : std::malloc(size);
  if (!memory) throw std::bad_alloc();
  return memory;
}

// Out of line, since the compiler takes a free inside a delete for a mismatch.
[[gnu::noinline]] void Release(void* memory) noexcept { std::free(memory); }

}  // namespace

// Every form, so that each allocation meets the release it expects.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return std::malloc(std::max<size_t>(size, 1)); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return std::malloc(std::max<size_t>(size, 1));
}
void* operator new(std::size_t size, std::align_val_t alignment) { return Allocate(size, size_t(alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return Allocate(size, size_t(alignment)); }
void operator delete(void* memory) noexcept { Release(memory); }
void operator delete[](void* memory) noexcept { Release(memory); }
void operator delete(void* memory, std::size_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Release(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { Release(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { Release(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { Release(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { Release(memory); }

namespace {

using namespace com::zembrix::sdk;
using testing_support::SdkCoreTest;

struct Listener : engine::Tracked {
  void OnFrame() { ++frames; }
  void OnData(float seconds) { total += seconds; }
  int frames = 0;
  float total = 0;
};

TEST_F(SdkCoreTest, SendingAnEventEveryFrameAllocatesNothing) {
  Listener listener;
  ZembrixSDK::AddListener(ZembrixEvent::Engine::kOnUpdate, &listener, &Listener::OnFrame);
  ZembrixSDK::AddListener({"Frame", "timing"}, &listener, &Listener::OnData);
  const auto sendBoth = [] {
    ZembrixSDK::SendSDKEvent(ZembrixEvent::Engine::kOnUpdate);
    ZembrixSDK::SendSDKEvent({"Frame", "timing"}, .016f);
  };
  sendBoth();  // the first send of a name may make its record

  const long before = allocations;
  for (int frame = 0; frame < 100; ++frame) sendBoth();
  EXPECT_EQ(allocations - before, 0);
  EXPECT_EQ(listener.frames, 101);
}

}  // namespace
