#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/enum_names.h"
#include "engine/scene/scene.h"
#include "game/core/level_manager.h"
#include "game/core/level_selection/level_selection_button.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/game_under_test.h"
#include "tools/playtest/prompts.h"
#include "tools/playtest/stand_ins.h"
#include "tools/playtest/winning.h"

namespace playtest {
namespace {

using namespace engine;
using com::zembrix::levelselection::LevelSelectionButton;

constexpr double kPageSeconds = 30;  // long enough to photograph every level
constexpr double kClosingSeconds = 1.5;

/// Plays the running level to its end; true when it was won.
bool Win(Driver& driver) {
  std::optional<bool> isWon;
  const Tracked listener;
  Managers::LevelManager::LevelSessionCompleted.Add(&listener, [&](const auto& result) { isWon = result[0]; });
  return PlayToFinish(driver) && AnswerPromptsUntil(driver, [&] { return isWon.has_value(); }) && *isWon;
}

bool IsPageFilled() {
  return std::ranges::all_of(
      Scene::Root().GetAllInChildren<LevelSelectionButton>(),
      [](const LevelSelectionButton* thumbnail) { return !thumbnail->IsUnlocked() || thumbnail->HasPicture(); });
}

/// Every level reached, none photographed yet: a player's folder just after an update.
class LevelPage : public testing_support::EngineTest, public testing::WithParamInterface<MiniGameTypes> {
 protected:
  void SetUp() override {
    std::vector<int> reached;
    for (const LevelIDs level : RecordedLevels()) reached.push_back(static_cast<int>(level));
    std::ofstream(_options.dataFolder / "preferences.json")
        << nlohmann::json{{"LevelCompletedOrder", nlohmann::json(reached).dump()}}.dump();
  }
};

// The page photographs a copy of every level whose picture is missing, beside the running level: whatever the copies'
// hooks do, the running level must still be won.
TEST_P(LevelPage, OpenedWithEveryPictureMissingLeavesTheRunningLevelWinnable) {
  const LevelIDs level = MakeLevelID(GetParam(), 0);
  std::vector<LevelIDs> order = RecordedLevels();
  std::erase(order, level);
  order.insert(order.begin(), level);
  ServeLevelOrder(order);
  Driver driver(Options{.data = _options.dataFolder, .size = {270, 480}}, Display::Offscreen);
  ReachPlay(driver);
  ASSERT_EQ(Managers::LevelManager::Session().CurrentLevelID(), level);

  TapControl(driver, "LevelsButton");
  ASSERT_TRUE(driver.WaitUntil(IsPageFilled, kPageSeconds)) << "the page was not filled";
  TapControl(driver, "CloseLevelsButton");
  driver.Wait(kClosingSeconds);
  EXPECT_TRUE(Win(driver)) << LevelName(level) << " was not won after the page:\n" << DescribeScreen();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LevelPage, testing::ValuesIn(RecordedGames()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace playtest
