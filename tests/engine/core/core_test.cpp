/*
 * Checks the engine's basic parts by themselves: rotations, smoothing, events, weak references,
 * text, the manual clock and parallel loops. No scene or fixture is involved, and each test builds
 * what it needs, so they can run in any order. Random input comes from a fixed seed, so a failure
 * repeats. The last test reads thread priorities with Linux calls.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <mutex>
#include <set>
#include <thread>

#include "engine/core/enum_names.h"
#include "engine/core/jobs.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "tests/engine/scene/probe.h"

namespace testing_support {
namespace {

using namespace engine;

TEST(MathTest, EulerAnglesRoundTripEvenStraightUpAndDown) {
  Rng rng(7);
  for (int i = 0; i < 300; ++i) {
    // A third of the rounds use a random pitch, the others exactly 90 or -90, where yaw and roll
    // turn about the same axis and many angle triples mean one rotation.
    const float pitch = i % 3 == 0 ? rng.Range(-180, 180) : i % 3 == 1 ? 90 : -90;
    const Quat rotation = Euler({pitch, rng.Range(-360, 360), rng.Range(-360, 360)});
    const Vec3 angles = EulerAngles(rotation);
    ASSERT_TRUE((Bounds{Vec3(0), Vec3(359.9999f)}.Contains(angles)));
    // The angles may differ from those put in, so the rotations are compared by where they take
    // two axes, which is enough to fix a rotation.
    for (const Vec3& axis : {kRight, kUp}) ASSERT_THAT(Euler(angles) * axis, IsNear(rotation * axis, 1e-3f));
  }
  // Angles come back from 0 up to 360: -20 becomes 340 and -40 becomes 320.
  EXPECT_THAT(EulerAngles(Euler(-20, 30, -40)), IsNear(Vec3(340, 30, 320), 1e-3f));
  EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight, 1e-5f));  // to up, to forward, to right
}

TEST(MathTest, DegenerateDirectionsStayFinite) {
  // Up and down are parallel to the usual up vector, and a turn to the exact opposite has no
  // single axis; a plain cross product is zero in these cases.
  for (const Vec3& forward : {kUp, -kUp, -kForward, Vec3(1, 2, 3)}) {
    EXPECT_THAT(LookRotation(forward) * kForward, IsNear(Normalize(forward), 1e-5f));
    EXPECT_THAT(FromToRotation(-forward, forward) * -forward, IsNear(forward, 1e-4f));
  }
  EXPECT_EQ(LookRotation(Vec3(0)), kNoRotation);
  EXPECT_EQ(Angle(Vec3(0), Vec3(-1)), 0);
}

TEST(MathTest, SmoothDampNeverOvershootsAndIgnoresAnEmptyStep) {
  float velocity = 500;
  // A step of no length must neither divide by the time nor touch the velocity.
  EXPECT_EQ(SmoothDamp(0, 1, velocity, .3f, 0), 0);
  EXPECT_EQ(velocity, 500);
  // At speed 500 a step of .02 s would fly far past the target, so the result stops at 1 and the
  // velocity is reset; the next line relies on starting from rest.
  EXPECT_EQ(SmoothDamp(0, 1, velocity, .3f, .02f), 1);
  // With omega = 2 / .2 = 10 and x = 10 * .1 = 1, the decay is 1 / (1 + 1 + .48 + .235) = 1 /
  // 2.715, and the remaining distance is (1 + 1) times that.
  EXPECT_NEAR(SmoothDamp(0, 1, velocity, .2f, .1f), 1 - 2 / 2.715f, 1e-5f);
}

TEST(EventTest, ListenersMayChangeTheListAndEndWithTheirOwner) {
  Event<int> event;
  Tracked owner;
  auto doomed = std::make_unique<Tracked>();
  std::string calls;
  event.Add(&owner, [&] {
    calls += 'a';
    doomed.reset();
    event.RemoveAll(&owner);
    event.Add(&owner, [&](int value) { calls += std::to_string(value); });
  });
  event.Add(doomed.get(), [&] { calls += 'x'; });
  event.Add(&owner, [&] { calls += 'b'; });
  event(1);
  event(2);
  // In the first round "a" runs, "x" is skipped because its owner has died, and "b" still runs
  // although it was just removed. The listener added meanwhile waits for the second round, or a
  // "1" would appear.
  EXPECT_EQ(calls, "ab2");
}

TEST(EventTest, AMethodIsRemovedForItsOwnObjectOnly) {
  struct Counter : Tracked {
    void Count() { ++count; }
    int count = 0;
  } first, second;
  Event<float> event;
  event.Add(&first, &Counter::Count);
  event.Add(&second, &Counter::Count);
  // Both listeners share one method, so removal has to match the object as well.
  event.Remove(&first, &Counter::Count);
  event(0);
  EXPECT_EQ(std::pair(first.count, second.count), std::pair(0, 1));
}

TEST(RefTest, StaysEmptyWhenItsSlotIsUsedAgain) {
  std::optional<Tracked> target(std::in_place);
  const Ref<Tracked> ref(*target);
  // The new object is built in the same storage, so its address equals the old one; a reference
  // that compared addresses alone would seem alive.
  target.emplace();
  EXPECT_FALSE(ref);
  EXPECT_THROW(*ref, EmptyRefError);
}

TEST(TextTest, NumbersNamesAndUtf8RoundTripAndRejectNonsense) {
  EXPECT_EQ(ParseNumber<float>(" +1.5 "), 1.5f);
  // The last one is a proper number but exceeds a 32-bit int, and must be refused, not wrapped.
  for (const char* bad : {"", "1,5", "+-1", "99999999999"}) EXPECT_FALSE(ParseNumber<int>(bad)) << bad;
  EXPECT_EQ(ParseEnum<LogType>(EnumName(LogType::Warning)), LogType::Warning);
  EXPECT_EQ(EnumValues<LogType>().size(), 5u);
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(U"a\u00e9\u4e2d\U0001F600")), U"a\u00e9\u4e2d\U0001F600");
  // The overlong pair C0 80 gives one replacement character, and so does the three-byte sequence
  // cut off after two bytes.
  EXPECT_EQ(DecodeUtf8("\xC0\x80!\xE4\xB8"), U"\uFFFD!\uFFFD");
}

// Scripts and tests count in frames and then name whole times: 90 frames must be 1.5 s, not just under it.
TEST(ManualClockTest, FramesAddUpToWholeTimesExactly) {
  using namespace std::chrono;
  for (const int frames : {6, 90, 7200}) {
    ManualClock clock;
    for (int i = 0; i < frames; ++i) clock.Advance(1. / 60);
    const UtcTime start = clock.Utc();
    clock.Advance(120);
    EXPECT_EQ(clock.Seconds(), frames / 60. + 120) << frames;
    EXPECT_EQ(clock.Utc() - start, seconds(120)) << frames;
  }
}

TEST(JobsTest, NestedLoopsVisitEveryIndexOnce) {
  // Plain ints need no lock, since each index belongs to one range; an index handed out twice
  // would show as a 2.
  std::vector<int> visits(40 * 50);
  ParallelFor(40, [&](int firstRow, int endRow) {
    for (int row = firstRow; row < endRow; ++row) {
      ParallelFor(50, [&](int first, int end) {
        for (int i = first; i < end; ++i) ++visits[row * 50 + i];
      });
    }
  });
  EXPECT_THAT(visits, testing::Each(1));
}

// Work in the background must not take the cores that the frame's own loops want, nor lower the rest of the process.
TEST(JobsTest, ABackgroundJobRunsItsLoopsAloneAtTheLowestPriority) {
  // On Linux the nice value belongs to the thread, so asking with the thread's own id tells the
  // worker from the caller.
  const int priorityBefore = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
  auto job = InTheBackground([] {
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::vector<int> visits(500);
    ParallelFor(500, [&](int first, int end) {
      const std::lock_guard lock(mutex);
      threads.insert(std::this_thread::get_id());
      for (int i = first; i < end; ++i) ++visits[i];
    });
    EXPECT_THAT(visits, testing::Each(1));
    EXPECT_EQ(threads, std::set{std::this_thread::get_id()});
    return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
  });
  // get() waits for the job and brings back its nice value; 19 is the lowest priority there is.
  EXPECT_EQ(job.get(), 19);
  EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), priorityBefore);
}

}  // namespace
}  // namespace testing_support
