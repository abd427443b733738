#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "tests/sdk/core/sdk_core_test.h"

namespace {

using namespace engine;
using namespace sdk;
using namespace testing;
using testing_support::SdkCoreTest;

std::string Utf16(std::u16string_view text) { return {reinterpret_cast<const char*>(text.data()), text.size() * 2}; }
std::string Utf16(std::string_view ascii) { return Utf16(std::u16string(ascii.begin(), ascii.end())); }

class UserDataThread : public SdkCoreTest {
 protected:
  void SetUp() override {}

  std::string OnDisk() const {
    std::ifstream stream(_options.dataFolder / "playerData.bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  /// A whole earlier run, in a process of its own, which is killed when `play` returns.
  void RunAndKill(const engine::Action& play) {
    const pid_t child = fork();
    if (child == 0) {
      LaunchSdk();
      play();
      raise(SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_EQ(WTERMSIG(status), SIGKILL);
  }
};

TEST_F(UserDataThread, ValuesAndTheSessionCountOutliveARun) {
  RunAndKill([] {
    UserData::Save("float", .1f);
    UserData::Save("list", std::vector{1, 2});
    UserData::Save("flag", "True");
    ZembrixSDK::AddListener(
        ZembrixEvent::BackgroundHandling::kOnBackground, +[] { UserData::Save("late", "é中🧼"); });
    Application::Shutdown();
  });
  EXPECT_EQ(OnDisk(),
            Utf16(uR"({"SDK_USER_SESSION_COUNT":0,"float":0.1,"list":[1,2],"flag":"True","late":"é中🧼"})"));
  LaunchSdk();
  EXPECT_EQ(UserData::Load("SDK_USER_SESSION_COUNT", -1), 1);
  EXPECT_EQ(UserData::Load("float", 0.f), .1f);
  EXPECT_THAT(UserData::Load("list", std::vector<int>()), ElementsAre(1, 2));
  EXPECT_TRUE(UserData::Load("flag", false));
  EXPECT_EQ(UserData::Load("late", ""), "é中🧼");
}

TEST_F(UserDataThread, AKillInTheMiddleOfWritingLosesNothingThatWasWritten) {
  constexpr int kRuns = 8;
  for (int run = 0; run < kRuns; ++run) {
    RunAndKill([&] {
      UserData::ForceSyncSaveData();
      for (int frame = 0; frame <= run; ++frame) {
        UserData::Save("bulk", std::string(50000, 'a' + frame));
        RunFrames();
      }
    });
  }
  LaunchSdk();
  EXPECT_EQ(UserData::Load("SDK_USER_SESSION_COUNT", -1), kRuns);
  EXPECT_THAT(TakeLogged(LogType::Error), IsEmpty());
}

TEST_F(UserDataThread, AValueIsSavedAfterTheFrameEvenIfItsCallbackThrows) {
  WriteFile("playerData.bin", Utf16(u"\uFEFF{\"old\":1}"));
  LaunchSdk();
  RunFrames();
  UserData::AddAlteringCallback("new", &_owner, [] { throw std::runtime_error("boom"); });
  EXPECT_THROW(UserData::Save("new", 2), std::runtime_error);
  RunFrames();
  Files::Flush();
  EXPECT_EQ(OnDisk(), Utf16(uR"({"old":1,"SDK_USER_SESSION_COUNT":0,"new":2})"));
}

TEST_F(UserDataThread, AFileThatIsNoObjectIsSetAside) {
  WriteFile("playerData.bin", Utf16(u"[1]"));
  LaunchSdk();
  EXPECT_THAT(TakeLogged(LogType::Error), SizeIs(1));
  EXPECT_TRUE(exists(_options.dataFolder / "playerData.bin.damaged"));
  EXPECT_EQ(UserData::Load("SDK_USER_SESSION_COUNT", -1), 0);
}

// Each in a run of its own, since a run reads the file once. The latest is NAME.damaged; three before it are kept.
TEST_F(UserDataThread, WhatCannotBeReadIsSetAsideAndTheRunStartsAfresh) {
  const std::string kDamaged[] = {
      Utf16(u"[1]"),
      Utf16(u"{\"a\":1"),
      Utf16("{\"a\":" + std::string(30000, '[') + std::string(30000, ']') + "}"),
      Utf16(u"{}") + "x",
      Utf16(u"{\"USER_CONSENT\":true,\"\xD800\":1}"),
  };
  for (const std::string& bytes : kDamaged) {
    WriteFile("playerData.bin", bytes);
    RunAndKill([] { UserData::ForceSyncSaveData(); });
    EXPECT_EQ(OnDisk(), Utf16(uR"({"SDK_USER_SESSION_COUNT":0})"));
  }
  const auto aside = [&](std::string_view suffix) {
    std::ifstream stream(_options.dataFolder / ("playerData.bin.damaged" + std::string(suffix)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), {});
  };
  EXPECT_EQ(aside(""), kDamaged[4]);
  EXPECT_EQ(aside(".1"), kDamaged[3]);
  EXPECT_EQ(aside(".3"), kDamaged[1]);
  EXPECT_FALSE(exists(_options.dataFolder / "playerData.bin.damaged.4"));
}

// Blanks may follow the object in either store's file; anything else makes it damaged, zero bytes too, which the parser
// would take for the end of the text.
TEST_F(UserDataThread, BothStoresTakeWhatFollowsTheObjectAlike) {
  struct Tail {
    std::string bytes;
    bool isSound;
  };
  const Tail kTails[] = {
      {" \r\n\t", true}, {std::string(4, '\0'), false}, {std::string("\0x", 2), false}, {" x", false}};
  for (const auto& [tail, isSound] : kTails) {
    WriteFile("preferences.json", R"({"level":3})" + tail);
    WriteFile("playerData.bin", Utf16(R"({"level":3})" + tail));
    RunAndKill([] {});
    for (const char* file : {"preferences.json.damaged", "playerData.bin.damaged"}) {
      EXPECT_EQ(remove(_options.dataFolder / file), !isSound) << file << " after " << PrintToString(tail);
    }
  }
}

TEST_F(UserDataThread, AValueOfTheWrongTypeReadsAsItsDefaultIsLoggedOnceAndLeavesTheFile) {
  WriteFile("playerData.bin",
            Utf16(uR"({"SDK_USER_SESSION_COUNT":[3],"USER_CONSENT":"","TL_estLTV_INT":{"a":1},"name":"é"})"));
  LaunchSdk();
  for (int time = 0; time < 2; ++time) {
    EXPECT_TRUE(UserData::Load("USER_CONSENT", true));
    EXPECT_EQ(UserData::Load("TL_estLTV_INT", 7.), 7.);
    EXPECT_EQ(UserData::Load("name", 5), 5);
  }
  EXPECT_EQ(UserData::Load("SDK_USER_SESSION_COUNT", -1), 0);
  EXPECT_THAT(TakeLogged(LogType::Error), SizeIs(4));
  RunFrames();
  Files::Flush();
  EXPECT_EQ(OnDisk(), Utf16(uR"({"SDK_USER_SESSION_COUNT":0})"));
}

TEST_F(UserDataThread, TheSessionCountStopsAtItsLargest) {
  WriteFile("playerData.bin", Utf16(uR"({"SDK_USER_SESSION_COUNT":2147483647})"));
  LaunchSdk();
  EXPECT_EQ(UserData::Load("SDK_USER_SESSION_COUNT", -1), INT_MAX);
}

// A large file keeps its keys and their order through a load and a save. Reading and writing are linear in its size
// (this one took a minute and a half when they were not); that is measured, not asserted here.
TEST_F(UserDataThread, AHundredThousandKeysLoadAndSaveInTheirOrder) {
  constexpr int kKeys = 100'000;
  std::string text = "{";
  for (int i = 0; i < kKeys; ++i) text += fmt::format("\"key{:05}\":{},", i, i);
  text.back() = '}';
  WriteFile("playerData.bin", Utf16(text));
  LaunchSdk();
  UserData::Save("new", 1);
  RunFrames();
  UserData::ForceSyncSaveData();
  EXPECT_EQ(UserData::Load("key99999", -1), 99999);
  text.back() = ',';
  EXPECT_EQ(OnDisk(), Utf16(text + R"("SDK_USER_SESSION_COUNT":0,"new":1})"));
}

TEST_F(UserDataThread, NothingSavedOnTheWayOutUndoesAWipe) {
  RunAndKill([&] {
    Preferences::SetInt("level", 5);
    RunFrames();
    UserData::DeleteUserData();
    UserData::Save("late", 1);
    Preferences::SetInt("late", 1);
    RunFrames();
    Application::Shutdown();
  });
  EXPECT_TRUE(is_empty(_options.dataFolder));
}

}  // namespace
