#include "tools/playtest/commands.h"
#include "tools/playtest/game_under_test.h"
#include "tools/playtest/screens.h"

#include <gmock/gmock.h>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/folders.h"
#include "tests/support/engine_test.h"

namespace playtest {
namespace {

/// Playtest launches the game itself; the base lends its temporary folder.
class PlaytestTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {}
  int RunWithShots(const std::string& command, const std::string& operand) {
    return Main({command, operand, "--size", "270x480", "--shots", _options.dataFolder});
  }
};

TEST_F(PlaytestTest, RefusesBadArguments) {
  const std::vector<std::string> kCalls[] = {
      {},
      {"levels", "Zz9"},
      {"levels", "--frames", "3"},
      {"levels", "--size", "540"},
      {"monkey"},
      {"show", "nothing"},
      {"script", "/absent"},
      {"levels", "--seed"},
      {"monkey", "--frames", "9", "--seeds", "2", "--data", "/tmp"},
      {"monkey", "--frames", "9", "--seeds", "0"},
  };
  for (const auto& call : kCalls) EXPECT_NE(Main(call), 0) << testing::PrintToString(call);
}

// A number out of its range is refused before the game starts, with a line that names it and what it takes.
TEST_F(PlaytestTest, RefusesABadNumberByName) {
  struct Case {
    std::vector<std::string> call;
    std::string_view line;
  };
  const std::string script = (std::filesystem::path(_options.dataFolder) / "steps.txt").string();
  const Case kCases[] = {
      {{"show", "saga-map", "abc"}, "The stage of saga-map takes a whole number from 1 to 12, not \"abc\""},
      {{"show", "saga-map", "536870912"}, "The stage of saga-map takes a whole number from 1 to 12"},
      {{"show", "hud", "3"}, "hud takes nothing after its name"},
      {{"levels", "--laps", "0"}, "--laps takes a whole number from 1 to 100, not \"0\""},
      {{"levels", "--size", "540x1e3"}, "The height of --size takes a whole number from 1 to 8192"},
      {{"levels", "--seed", "-1"}, "--seed takes a whole number from 0 to"},
      {{"monkey", "--frames", "2147483648"}, "--frames takes a whole number from 1 to 2147483647"},
      {{"script", script, "wait 1e30"}, "steps.txt:1: The seconds of wait takes a number from 0 to 3600, not \"1e30\""},
      {{"script", script, "tap 540 1921"}, "steps.txt:1: The y of tap takes a number from 0 to 1920"},
      {{"script", script, "drag 0 0 1081 0 1"}, "steps.txt:1: The x2 of drag takes a number from 0 to 1080"},
      {{"script", script, "move 5 5 nan"}, "steps.txt:1: The seconds of move takes a number from 0 to 3600"},
      {{"script", script, "background inf"}, "steps.txt:1: The seconds of background takes a number from 0 to 2592000"},
  };
  for (const auto& [call, line] : kCases) {
    std::vector<std::string> arguments = call;
    if (call.front() == "script") {
      std::ofstream(script) << call.back() << "\n";
      arguments.pop_back();
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(Main(arguments), 2) << testing::PrintToString(call);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_THAT(said.substr(0, said.find('\n')),
                testing::AllOf(testing::StartsWith("playtest: "), testing::HasSubstr(line)))
        << testing::PrintToString(call);
  }
}

// From launch to a won level, then closed as a window is: what it saved says so.
TEST_F(PlaytestTest, ScriptPlaysFromLaunchAndSaves) {
  const std::filesystem::path folder = _options.dataFolder, script = folder / "steps.txt", player = folder / "player";
  const std::filesystem::path shot = folder / "shots" / "won.png";
  std::ofstream(script) << "# consent, a look about, a stroke, a pause, then the level\n"
                           "tap Continue\nwait 2\ntexts\ndrag 300 900 800 900 .5\nbackground 30\noffline\nonline\n"
                           "win\nwait 6\nshot "
                        << shot.string() << "\n";
  ASSERT_EQ(Main({"script", script.string(), "--size", "270x480", "--data", player.string()}), 0);
  EXPECT_TRUE(std::filesystem::exists(shot));
  const auto saved = nlohmann::json::parse(std::ifstream(player / "preferences.json"));
  EXPECT_EQ(saved.value("__FISHLEVELSAVEKEY__", 0), 1);
  EXPECT_GT(saved.value("__SCORESAVEKEY__", 0), 0);

  for (const char* wrong : {"tap\n", "drag 1 2 3\n", "wait -1\n", "jump 3\n"}) {
    std::ofstream(script) << wrong;
    EXPECT_EQ(Main({"script", script.string()}), 2) << wrong;
  }
}

// The level's press must reach it, whatever stood in front a moment before. The waits put a key bubble over the fan's
// middle just as its player presses to hold.
struct Cover {
  const char* name;
  const char* steps;
};

void PrintTo(const Cover& cover, std::ostream* out) { *out << cover.name; }

class Covered : public PlaytestTest, public testing::WithParamInterface<Cover> {};

TEST_P(Covered, LevelIsWonOnceItClears) {
  const std::filesystem::path script = _options.dataFolder / "steps.txt";
  std::ofstream(script) << GetParam().steps;
  EXPECT_EQ(Main({"script", script.string()}), 0) << GetParam().steps;
}

INSTANTIATE_TEST_SUITE_P(
    Script, Covered,
    testing::Values(Cover{"BubbleAtFiveAndAHalf", "win\nwait 5.5\nwin\n"}, Cover{"BubbleAtSix", "win\nwait 6\nwin\n"},
                    Cover{"BubbleAtSixAndAHalf", "win\nwait 6.5\nwin\n"},
                    Cover{"SettingsLeftOpen", "tap Continue\nwait 2\ntap Settings\nwait 1\nwin\n"}),
    [](const auto& info) { return info.param.name; });

// Without the remote configuration the built-in settings block a level loaded offline behind the no-connection popup.
// The first level's player presses once and holds: it must wait for the popup to close, as a person would, and win.
TEST_F(PlaytestTest, LevelIsWonOnceTheConnectionComesBack) {
  const std::filesystem::path resources = _options.dataFolder / "resources", script = _options.dataFolder / "steps.txt";
  std::filesystem::copy(engine::FindResourcesFolder(), resources, std::filesystem::copy_options::recursive);
  ASSERT_TRUE(std::filesystem::remove(resources / "remote-config.json"));
  std::ofstream(script) << "offline\ntap Continue\nwait 3\nonline\nwin\n";
  EXPECT_EQ(Main({"script", script.string(), "--resources", resources.string()}), 0);
}

// A room is measured as a level is, from the moment it begins to open rather than from launch.
TEST_F(PlaytestTest, ShowReportsWhatTheScreenCosts) {
  const std::filesystem::path report = _options.dataFolder / "room.json";
  ASSERT_EQ(Main({"show", "chest-room", "--size", "270x480", "--draw", "--report", report.string()}), 0);
  const auto rows = nlohmann::json::parse(std::ifstream(report));
  ASSERT_EQ(rows.size(), 1u);
  const auto& row = rows[0];
  EXPECT_EQ(row["id"], "chest-room");
  EXPECT_GT(row["load_ms"].get<double>(), 0);
  EXPECT_GE(row["load_ms"].get<double>(), row["logic_ms_p99"].get<double>());
  EXPECT_GT(row["frame_ms_median"].get<double>(), row["logic_ms_median"].get<double>());
  EXPECT_GT(row["triangles"].get<int>(), 1000);
  EXPECT_GT(row["rss_mb"].get<double>(), 0);
}

class Level : public PlaytestTest, public testing::WithParamInterface<LevelIDs> {};

TEST_P(Level, IsWonByTouchesAndDrawn) { EXPECT_EQ(RunWithShots("levels", LevelName(GetParam())), 0); }

INSTANTIATE_TEST_SUITE_P(Recorded, Level, testing::ValuesIn(RecordedLevels()),
                         [](const auto& info) { return LevelName(info.param); });

class Shown : public PlaytestTest, public testing::WithParamInterface<size_t> {};

TEST_P(Shown, OpensAndIsDrawn) {
  const std::string name(AllScreens()[GetParam()].name);
  EXPECT_EQ(RunWithShots("show", name), 0) << name;
}

INSTANTIATE_TEST_SUITE_P(Screen, Shown, testing::Range(size_t{0}, AllScreens().size()));

}  // namespace
}  // namespace playtest
