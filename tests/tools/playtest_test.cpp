#include "tools/playtest/commands.h"
#include "tools/playtest/game_under_test.h"
#include "tools/playtest/screens.h"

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
      {},         {"levels", "Zz9"},   {"levels", "--frames", "3"}, {"levels", "--size", "540"},
      {"monkey"}, {"show", "nothing"}, {"script", "/absent"},       {"levels", "--seed"},
  };
  for (const auto& call : kCalls) EXPECT_NE(Main(call), 0) << testing::PrintToString(call);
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
