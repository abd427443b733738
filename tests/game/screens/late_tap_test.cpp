// A tap meant for the level-end popup's "Next", landing as the popup leaves by itself, where the next level's tool
// tray comes: it must buy nothing and start no video, while a tap on the tray once it has been seen still buys.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/ui_system.h"
#include "game/core/level_manager.h"
#include "game/core/progress/game_data_manager.h"
#include "game/core/toolbox/rewarded_object_manager.h"
#include "sdk/clients/local/local_clients.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/prompts.h"
#include "tools/playtest/winning.h"

namespace {

using namespace engine;
using Managers::ItemStatus;
using Managers::RewardedObjectManager;

constexpr auto kNextGame = MiniGameTypes::HandheldCleaner;  // Cb, with a tray
constexpr int kPrice = 250;

struct LateTap {
  const char* name;
  int tool;
  double secondsAfterTheWin;  ///< "Next" goes by itself about 2.9 s after the win.
  bool isTaken;
};

void PrintTo(const LateTap& tap, std::ostream* out) { *out << tap.name; }

/// Where a control of that name is shown, reachable yet or not.
std::optional<Area> FindArea(std::string_view name) {
  for (const auto& control : ui::System::VisibleControls()) {
    if (control.name == name) return control.area;
  }
  return std::nullopt;
}

bool FindText(std::string_view wanted) {
  return std::ranges::any_of(ui::System::VisibleTexts(), [&](const auto& text) { return text.text == wanted; });
}

class LateTapTest : public testing_support::EngineTest, public testing::WithParamInterface<LateTap> {
 protected:
  void SetUp() override {
    std::ofstream(_options.dataFolder / "remote-config.json")
        << R"({"LevelOrder": "\"Fb\",\"Ja\",\"Cb\"", "InterstitialShowGap": 600})";
    std::ofstream(_options.dataFolder / "preferences.json")
        << fmt::format(R"({{"__FISHLEVELSAVEKEY__": 1, "__SCORESAVEKEY__": 1000, "__RATEUSANDROID__": 1}})");
  }
};

TEST_P(LateTapTest, TakesOnlyATapOnATrayThatHasBeenSeen) {
  playtest::Driver driver(playtest::Options{.data = _options.dataFolder}, Display::None);
  playtest::ReachPlay(driver);
  ASSERT_TRUE(playtest::PlayToFinish(driver));
  const double won = driver.Now();
  Area next{};  // at its largest, between its opening and its closing
  std::optional<Area> tool;
  ASSERT_TRUE(driver.WaitUntil(
      [&] {
        if (const std::optional<Area> shown = FindArea("Next"); shown && shown->Size().x > next.Size().x) next = *shown;
        return Managers::LevelManager::Session().CurrentLevelID() == MakeLevelID(kNextGame, 1) &&
               (tool = FindArea(fmt::format("Tool{}", GetParam().tool))).has_value();
      },
      5));
  ASSERT_TRUE(next.Contains(tool->Center())) << "the tool lies where \"Next\" was";

  driver.Wait(GetParam().secondsAfterTheWin - (driver.Now() - won));
  const int money = Managers::GameDataManager::Score();
  driver.Tap(tool->Center());
  const bool isVideoAsked = com::zembrix::sdk::clients::Local().ads.Showing().has_value();
  driver.Wait(1.5);

  const bool isBought = GetParam().isTaken && GetParam().tool == 1;
  EXPECT_EQ(RewardedObjectManager::GetItemData(kNextGame, GetParam().tool) != ItemStatus::Lock, isBought);
  EXPECT_EQ(Managers::GameDataManager::Score(), money - (isBought ? kPrice : 0));
  EXPECT_EQ(isVideoAsked, GetParam().isTaken && GetParam().tool == 2);
}

// A video's close button lies over the paid tool once the video has paid: tapped again as the video goes, it buys
// nothing.
TEST_F(LateTapTest, AVideosCloseTappedTwiceBuysNothing) {
  playtest::Driver driver(playtest::Options{.data = _options.dataFolder}, Display::None);
  playtest::ReachPlay(driver);
  ASSERT_TRUE(playtest::PlayToFinish(driver));
  playtest::ReachPlay(driver);
  playtest::TapControl(driver, "Tool2");
  ASSERT_TRUE(driver.WaitUntil([] { return FindText("Reward earned!"); }, 10));
  const std::optional<Vec2> close = playtest::FindControl("Close");
  ASSERT_TRUE(close);
  const std::optional<Area> paidTool = FindArea("Tool1");
  ASSERT_TRUE(paidTool && paidTool->Contains(*close)) << "the close button lies over the paid tool";
  const int money = Managers::GameDataManager::Score();
  driver.Tap(*close);
  driver.Wait(.3);
  driver.Tap(*close);
  EXPECT_TRUE(driver.WaitUntil([] { return FindText("Clean The Garbages"); }, 1))
      << "the title was spent under the video";
  driver.Wait(1.5);
  EXPECT_EQ(RewardedObjectManager::GetItemData(kNextGame, 1), ItemStatus::Lock);
  EXPECT_EQ(Managers::GameDataManager::Score(), money);
}

// The saga map's "Tap to continue" lies over the paid tool of the level beneath it: tapped again as the map goes, it
// buys nothing.
TEST_F(LateTapTest, TheSagaMapsContinueTappedTwiceBuysNothing) {
  std::ofstream(_options.dataFolder / "remote-config.json")
      << R"({"LevelOrder": "\"Fb\",\"Ja\",\"Fc\",\"Ja\",\"Cb\"", "InterstitialShowGap": 600, "CanShowSagaMap": true})";
  std::ofstream(_options.dataFolder / "preferences.json")
      << R"({"__FISHLEVELSAVEKEY__": 4, "__SCORESAVEKEY__": 1000, "__RATEUSANDROID__": 1})";
  playtest::Driver driver(playtest::Options{.data = _options.dataFolder}, Display::None);
  std::optional<Vec2> go;
  ASSERT_TRUE(playtest::AnswerPromptsUntil(
      driver, [&] { return (go = playtest::FindControl("Tap to continue")).has_value(); }));
  driver.Wait(1);  // the player looks at the map
  const int money = Managers::GameDataManager::Score();
  driver.Tap(*go);
  driver.Wait(.3);
  driver.Tap(*go);
  driver.Wait(1.5);
  const std::optional<Area> paidTool = FindArea("Tool1");
  ASSERT_TRUE(paidTool && paidTool->Contains(*go)) << "\"Tap to continue\" lies over the paid tool";
  EXPECT_EQ(RewardedObjectManager::GetItemData(kNextGame, 1), ItemStatus::Lock);
  EXPECT_EQ(Managers::GameDataManager::Score(), money);
}

INSTANTIATE_TEST_SUITE_P(Taps, LateTapTest,
                         testing::Values(LateTap{"PaidToolAsNextGoes", 1, 3.25, false},
                                         LateTap{"PaidToolJustAfter", 1, 3.5, false},
                                         LateTap{"VideoToolAsNextGoes", 2, 3.25, false},
                                         LateTap{"PaidToolOnceSeen", 1, 5, true},
                                         LateTap{"VideoToolOnceSeen", 2, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
