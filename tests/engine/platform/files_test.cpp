/*
 * Checks that saves survive kills, failed writes and later changes, and that damaged files are set
 * aside. Files is the layer under test, with saves that a thread may still be holding; disk reads
 * and writes directly, and so shows what has really landed. Flush stands between the two wherever
 * a test needs the pending work to have been tried.
 */
#include "engine/platform/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/platform/disk.h"
#include "engine/platform/preferences.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

/// Makes writes fail as they do on a full disk, even for root.
class FullDisk {
 public:
  explicit FullDisk(rlim_t roomInBytes) {
    getrlimit(RLIMIT_FSIZE, &_usual);
    // Lowers only the soft limit. Keeping the hard one is what lets the destructor raise it again
    // without privileges. The limit applies to the size of each file, and to all threads of the
    // process.
    const rlimit small{roomInBytes, _usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }

 private:
  rlimit _usual;
};

class FilesTest : public testing_support::EngineTest {
 protected:
  const fs::path _file = _options.dataFolder / "save";
  const fs::path _preferences = _options.dataFolder / "preferences.json";
};

TEST_F(FilesTest, AKillAtAnyMomentLeavesOneWholeSave) {
  const std::string contents[] = {std::string(1 << 20, 'a'), std::string(1 << 19, 'b')};
  disk::Replace(_file, contents[0]);
  for (int round = 0; round < 30; ++round) {
    const pid_t saver = fork();
    // Has to stop the test before the kill below: with a process id of -1, kill would signal every
    // process it is allowed to.
    ASSERT_GE(saver, 0);
    // Endless in the child, which therefore never goes on to the parent's lines; only the kill
    // ends it. The parent skips the loop.
    for (int i = 1; saver == 0; ++i) disk::Replace(_file, contents[i % 2]);
    std::this_thread::sleep_for(std::chrono::microseconds(700 * round));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    const std::optional<std::string> found = Files::Read(_file);
    ASSERT_TRUE(found == contents[0] || found == contents[1]) << "in round " << round;
  }
}

TEST_F(FilesTest, AFailedSaveKeepsTheOldFileAndTheThreadTriesAgain) {
  const std::string longer(100, 'x');
  disk::Replace(_file, "old");
  {
    const FullDisk full(10);
    Files::Save(_file, longer);
    Files::Flush();
    Files::Flush();
  }
  EXPECT_THAT(TakeLogged(LogType::Error), ElementsAre(HasSubstr(_file.string())));
  EXPECT_EQ(disk::Read(_file), "old");
  // Files answers with the contents still waiting to be saved, while the disk keeps the old ones.
  // Once the limit is lifted they must land without another Save.
  EXPECT_EQ(Files::Read(_file), longer);
  EXPECT_TRUE(RunUntilInRealTime([&] { return disk::Read(_file) == longer; }));
}

TEST_F(FilesTest, AFailedSaveNeverComesBackOverALaterSaveOrADeletion) {
  const fs::path deleted = _options.dataFolder / "deleted";
  {
    const FullDisk full(0);
    Files::Save(_file, "stale");
    Files::Save(deleted, "stale");
    Files::Flush();
  }
  Files::Save(_file, "fresh");
  Files::Delete(deleted);
  Files::Flush();
  // Flushes once more, so that a stale save still waiting for its retry would show.
  Files::Flush();
  EXPECT_EQ(disk::Read(_file), "fresh");
  EXPECT_FALSE(fs::exists(deleted));
}

TEST_F(FilesTest, AppendsFromManyThreadsStayWholeAndRotate) {
  const std::string line = "123456789\n";
  {
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
      threads.emplace_back([&] {
        for (int n = 0; n < 40; ++n) Files::Append(_file, line, 1000);
      });
    }
  }
  Files::Flush();
  {
    const FullDisk full(605);
    // The 160 lines make 1600 bytes: 1000 rotated away and 600 here. Only 5 of these 10 bytes fit
    // under the limit, and the size checked below shows that no half line stays behind.
    Files::Append(_file, line, 1000);
    Files::Flush();
  }
  EXPECT_EQ(fs::file_size(disk::WithSuffix(_file, ".1")), 1000u);
  EXPECT_EQ(fs::file_size(_file), 600u);
}

TEST_F(FilesTest, WhatCannotBeReadIsSetAsideAndAMissingResourceIsNamed) {
  EXPECT_FALSE(Files::Read(_file));
  EXPECT_THAT(TakeLogged(LogType::Error), ElementsAre());
  fs::create_directory(_file);
  EXPECT_FALSE(Files::Read(_file));
  EXPECT_TRUE(fs::exists(disk::WithSuffix(_file, ".damaged")));
  EXPECT_EQ(TakeLogged(LogType::Error).size(), 1u);

  EXPECT_THAT([] { Resources::Load("absent.txt"); }, testing::ThrowsMessage<std::exception>(HasSubstr("absent.txt")));
}

TEST_F(FilesTest, PreferencesLandAtTheEndOfTheFrameAndKeepTheirTypes) {
  Preferences::SetInt("level", -7);
  Preferences::SetFloat("whole", 2);
  Preferences::SetFloat("share", .1f);
  Preferences::SetString("name", "Zoë \"\n");
  Preferences::SetString("broken", "\xff");
  EXPECT_FALSE(Files::Read(_preferences));
  RunFrames();
  Files::Flush();

  Preferences::Load();
  EXPECT_EQ(Preferences::GetInt("level"), -7);
  EXPECT_EQ(Preferences::GetFloat("whole"), 2);
  // A whole float must not come back as an int, so the file has to tell 2 the float from 2 the
  // integer.
  EXPECT_EQ(Preferences::GetInt("whole", 5), 5);
  EXPECT_EQ(Preferences::GetFloat("share"), .1f);
  EXPECT_EQ(Preferences::GetString("name"), "Zoë \"\n");
}

TEST_F(FilesTest, DamagedPreferencesAreSetAsideForDefaults) {
  for (const std::string damage : {"", "{\"level\": 3", "[3]", "\xff\xfe"}) {
    std::ofstream(_preferences) << damage;
    Preferences::Load();
    EXPECT_FALSE(Preferences::Has("level"));
    EXPECT_EQ(disk::Read(disk::WithSuffix(_preferences, ".damaged")), damage);
    EXPECT_EQ(TakeLogged(LogType::Error).size(), 1u);
  }
  // The number is too big for an int and has to give the default rather than a truncated value.
  // Neither it nor the nested object may cost the level its value.
  std::ofstream(_preferences) << R"({"level": 3, "huge": 99999999999, "nested": {}})";
  Preferences::Load();
  EXPECT_EQ(Preferences::GetInt("level"), 3);
  EXPECT_EQ(Preferences::GetInt("huge", 1), 1);
}

}  // namespace
}  // namespace engine
