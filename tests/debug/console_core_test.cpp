/*
 * Exercises the console's log buffer, its capture rules, the gate that decides whether a device
 * may see it, and its version comparison. A test writes a configuration, starts the game, and then
 * either admits the device directly or answers the gate's question about the device id. Log
 * entries are appended apart from the logging call, and notifications run with the frames, so
 * tests wait for the appends before reading the buffer and run frames before checking events or
 * views.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <thread>

#include "debug/console/in_game_console.h"
#include "debug/views/console_view.h"
#include "engine/core/hash.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using namespace com::Zembrix::InGameConsole;
using testing::ElementsAre;

// Waiting first makes every earlier log call of this thread visible in the copy; without it a test
// could read the buffer too soon.
std::vector<std::string> Conditions() {
  InGameConsole::WaitForAppends();
  std::vector<std::string> conditions;
  for (const LogEntryPtr& entry : InGameConsole::Logs()) conditions.push_back(entry->condition);
  return conditions;
}

/// The console started, with a resources folder whose configuration is `config`, and an id source that answers when
/// the test says.
class ConsoleTest : public testing_support::EngineTest {
 protected:
  // Does nothing, so that each test can choose its configuration before the game launches in
  // `Start`.
  void SetUp() override {}

  void Start(const std::string& config = R"({"_hashedIDFAs": []})") {
    const auto resources = _options.dataFolder / "resources";
    std::filesystem::create_directories(resources / "InGameConsole");
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the launch that follows.
    std::ofstream(resources / "InGameConsole" / "Config.json") << config;
    _options.resourcesFolder = resources;
    Launch();
    // Set before the console initialises, because the gate asks for the id after that. The
    // callback is kept instead of being answered, which leaves the gate waiting until `Answer`.
    InGameConsole::SetAdvertisingIdSource([this](auto done) { _answer = std::move(done); });
    InGameConsole::InGameConsoleInit();
    RunFrames(2);
  }

  void Answer(const std::string& id) {
    ASSERT_TRUE(_answer) << "The gate never asked";
    _answer(id);
    RunFrames(3);
  }

  std::function<void(const std::string&)> _answer;
};

TEST_F(ConsoleTest, BufferKeepsTheNewestAndSaysWhetherItGrewOrShifted) {
  Start();
  int grew = 0, shifted = 0;
  InGameConsole::LogCountChanged.Add(&Tracked::Process(), [&] { ++grew; });
  InGameConsole::LogsShifted.Add(&Tracked::Process(), [&] { ++shifted; });
  InGameConsole::Admit();
  RunFrames(2);

  // Exactly fills the buffer of 200 with m0 to m199. The next message therefore pushes out m0,
  // which raises a shift instead of a growth and leaves m1 to m200.
  for (int i = 0; i < 200; ++i) Log::Info("m{}", i);
  InGameConsole::WaitForAppends();
  RunFrames(2);
  EXPECT_EQ(InGameConsole::LogCount(), 200);
  EXPECT_GE(grew, 1);
  EXPECT_EQ(shifted, 0);

  Log::Info("m200");
  InGameConsole::WaitForAppends();
  RunFrames(2);
  EXPECT_EQ(InGameConsole::LogCount(), 200);
  EXPECT_EQ(shifted, 1);
  EXPECT_EQ(Conditions().front(), "m1");
  EXPECT_EQ(Conditions().back(), "m200");

  // A lower limit takes effect with the next entry: the buffer goes from 200 to 50, the new entry
  // included.
  InGameConsoleConfig::SetMaxTrackedLogCount(50);
  Log::Info("after");
  EXPECT_EQ(Conditions().size(), 50u);
  EXPECT_EQ(Conditions().back(), "after");

  // A limit of zero or below still keeps the newest entry.
  for (const int count : {0, -7}) {
    InGameConsoleConfig::SetMaxTrackedLogCount(count);
    Log::Info("one");
    EXPECT_THAT(Conditions(), ElementsAre("one")) << count;
  }
}

TEST_F(ConsoleTest, AnExceptionIsKeptAndEndsCaptureUnlessTold) {
  Start();
  int exceptions = 0;
  InGameConsole::ExceptionOccured.Add([&] { ++exceptions; });

  // Not tracked and not stopping: raised, and not stored.
  InGameConsoleConfig::SetStopAfterAnyException(false);
  // Only the fourth flag is on, and it is the one that lets plain information through.
  InGameConsoleConfig::SetTrackingLogTypes(false, false, false, true, false);
  Log::Write(LogType::Exception, "ignored");
  Log::Warning("not tracked");
  Log::Info("tracked");
  EXPECT_THAT(Conditions(), ElementsAre("tracked"));
  EXPECT_EQ(exceptions, 1);

  // Stopping: stored although not tracked, and nothing after it.
  InGameConsoleConfig::SetStopAfterAnyException(true);
  // An assertion counts as an exception here: it raises the same event and ends the capture.
  Log::Write(LogType::Assert, "the last");
  Log::Info("too late");
  EXPECT_THAT(Conditions(), ElementsAre("tracked", "the last"));
  EXPECT_EQ(exceptions, 2);
  TakeLogged(LogType::Exception);
}

TEST_F(ConsoleTest, LoggingFromManyThreadsKeepsEachThreadsOrder) {
  Start();
  // Well above the 8 * 500 = 4000 messages written below, so none is dropped and the final count
  // can be exact.
  InGameConsoleConfig::SetMaxTrackedLogCount(100000);
  constexpr int kThreads = 8;
  constexpr int kEach = 500;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kEach; ++i) Log::Info("{} {}", t, i);
    });
  }
  for (int i = 0; i < 200; ++i) {  // the main thread reads meanwhile, as the views do
    LogEntryPtr entry;
    // The count may change between the two calls, and on an empty buffer the index is -1, so the
    // lookup has to cope with an index that holds no entry.
    InGameConsole::TryGetLogItem(InGameConsole::LogCount() - 1, entry);
    RunFrames();
  }
  for (std::thread& thread : threads) thread.join();

  std::vector<int> next(kThreads, 0);
  int count = 0;
  for (const std::string& condition : Conditions()) {
    int t = 0, i = 0;
    if (std::sscanf(condition.c_str(), "%d %d", &t, &i) != 2) continue;  // the game's own messages
    // `next` holds the number due from each thread. A lost, repeated or reordered message breaks
    // the match, while threads may interleave freely.
    ASSERT_EQ(i, next.at(t)++) << condition;
    ++count;
  }
  EXPECT_EQ(count, kThreads * kEach);
}

TEST_F(ConsoleTest, APermittedDeviceGetsItsViewsAfterWhatWasQueued) {
  const std::string id = "5e2f6c1d-0a4b-4c3d-8e9f-001122334455";
  // The matching hash stands second, so the gate has to look past the first entry.
  Start(fmt::format(R"({{"_hashedIDFAs": ["{}", "{}"]}})", "00ff", Sha256Hex(id)));
  std::vector<std::string> order;
  InGameConsole::RunOnMainThread([&] { order.push_back("queued"); });
  for (int i = 0; i < 500; ++i) Log::Info("waiting {}", i);
  InGameConsole::WaitForAppends();
  // Five hundred messages may leave no more than three actions waiting: log notifications are
  // merged, not queued one by one.
  EXPECT_LE(InGameConsole::QueuedActionCount(), 3u) << "Notifications pile up while the gate is silent";

  Answer(id);
  EXPECT_THAT(order, ElementsAre("queued"));
  ASSERT_NE(ViewElements::InGameConsoleView::Instance(), nullptr);
  EXPECT_TRUE(InGameConsole::IsPermitted());
  EXPECT_TRUE(InGameConsole::IsActivelyTracking());
}

// One reason for refusal; the name also becomes the suffix of the generated test's name.
struct Denial {
  std::string name;
  std::string config;
  std::string id;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Denial& denial, std::ostream* out) { *out << denial.name; }

class DeniedConsoleTest : public ConsoleTest, public testing::WithParamInterface<Denial> {};

TEST_P(DeniedConsoleTest, ADeniedDeviceDropsTheBufferAndBuildsNothing) {
  const Denial& denial = GetParam();
  Start(denial.config);
  Log::Info("before");
  // Proves that the buffer held something, otherwise the emptiness checked after the refusal would
  // mean nothing.
  ASSERT_FALSE(Conditions().empty());
  Answer(denial.id);
  InGameConsole::WaitForAppends();
  Log::Info("after");
  RunFrames(2);

  EXPECT_TRUE(Conditions().empty());
  EXPECT_FALSE(InGameConsole::IsActivelyTracking());
  EXPECT_FALSE(InGameConsole::IsPermitted());
  EXPECT_EQ(InGameConsoleViewManager::Host(), nullptr);
}

const std::string kId = "a-device";
INSTANTIATE_TEST_SUITE_P(
    Gate, DeniedConsoleTest,
    testing::Values(Denial{"Unlisted", R"({"_hashedIDFAs": ["00ff"]})", kId},
                    Denial{"EmptyId", fmt::format(R"({{"_hashedIDFAs": ["{}"]}})", Sha256Hex("")), ""},
                    Denial{"UpperCase",
                           fmt::format(R"({{"_hashedIDFAs": ["{}"]}})",
                                       [] {
                                         // The right hash in capitals: the device is still
                                         // refused, so hashes are compared with regard to case.
                                         std::string hash = Sha256Hex(kId);
                                         std::ranges::transform(hash, hash.begin(), ::toupper);
                                         return hash;
                                       }()),
                           kId},
                    Denial{"NotJson", fmt::format(R"({{"_hashedIDFAs": ["{}"])", Sha256Hex(kId)), kId}),
    [](const auto& info) { return info.param.name; });

TEST(VersionTest, ComparesPartByPart) {
  struct Case {
    const char* self;
    const char* from;
    bool isAtLeast;
  };
  // Parts compare as numbers, so 1.10 is above 1.9. When all shared parts are equal the longer
  // version is the greater: 1.2 is not at least 1.2.0.
  for (const auto& [self, from, isAtLeast] :
       {Case{"1.2", "1.2", true}, Case{"1.10", "1.9", true}, Case{"1.2", "1.2.0", false}, Case{"1.2.0", "1.2", true},
        Case{"0.9.9", "1.0", false}, Case{"2", "1.99.99", true}}) {
    EXPECT_EQ(InGameConsole::IsVersionGreaterThanOrEqual(self, from), isAtLeast) << self << " vs " << from;
  }
  EXPECT_THROW(InGameConsole::IsVersionGreaterThanOrEqual("1.a", "1.0"), std::invalid_argument);
}

}  // namespace
