// Counts the program's heap allocations, to show that what runs every frame makes none.
#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/sdk/core/sdk_core_test.h"

namespace {

std::atomic<long> allocations = 0;

void* Allocate(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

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
