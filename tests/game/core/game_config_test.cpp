/*
 * Checks what the game's configuration parses, looks up and computes. The three level orders are
 * static state that a successful parse replaces and static getters read back, so a test that
 * compares them parses its own order first. The titles and the reward numbers are read without
 * starting a game.
 */
#include "game/core/config/game_config.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

LevelIDs Id(std::string_view name) { return ParseLevelID(name).value(); }

TEST(GameConfigTest, ALevelOrderCarriesTheOffersBeforeAndAfterEachLevel) {
  // The digits before a name become its front value and those after it its end value, with -1
  // where there are none: "1Fb2" gives 1 and 2, "12Ia" gives 12 and -1.
  GameConfig::LevelOrderParser(R"("1Fb2","Va","12Ia")");
  EXPECT_THAT(GameConfig::LevelOrder(), ElementsAre(Id("Fb"), Id("Va"), Id("Ia")));
  EXPECT_THAT(GameConfig::FrontMicroGameOrder(), ElementsAre(1, -1, 12));
  EXPECT_THAT(GameConfig::EndMicroGameOrder(), ElementsAre(2, -1, -1));
}

TEST(GameConfigTest, OneBadItemLeavesAllThreeOrdersAsTheyWere) {
  const char* const bad[] = {
      R"("Fb","")",                       // empty item
      R"("Fb","12")",                     // no name
      R"("Fb","fb")",                     // names are case-sensitive
      R"("Fb","Fbb")",                    // no such level
      R"("Fb","99999999999999999999Va")"  // a front value past any int
  };
  for (const char* order : bad) {
    // A good order goes in before each bad one, so a bad string that was applied even in part
    // would show against Fc, 1 and 2.
    GameConfig::LevelOrderParser(R"("1Fc2")");
    GameConfig::LevelOrderParser(order);
    EXPECT_THAT(GameConfig::LevelOrder(), ElementsAre(Id("Fc"))) << order;
    EXPECT_THAT(GameConfig::FrontMicroGameOrder(), ElementsAre(1)) << order;
    EXPECT_THAT(GameConfig::EndMicroGameOrder(), ElementsAre(2)) << order;
  }
}

TEST(GameConfigTest, EveryGroupHasItsTitleAlsoWithoutAGameBuilt) {
  for (int group = 0; group < kMiniGameTypeCount; ++group) {
    const std::string name = GroupName(static_cast<MiniGameTypes>(group));
    // The comparison works both ways: a title for T or Z fails just as a missing title of another
    // group does.
    const bool untitled = name == "T" || name == "Z";
    EXPECT_EQ(GameConfig::GetMiniGameDescription(name).empty(), untitled) << name;
  }
  EXPECT_EQ(GameConfig::GetMiniGameDescription("A"), "Clean The Car");
  EXPECT_EQ(GameConfig::GetMiniGameDescription("I"), "Peel Stickers & Clean The Laptop!");
  EXPECT_EQ(GameConfig::GetMiniGameDescription("Q"), "Peel Stickers And Clean It!");
  EXPECT_EQ(GameConfig::GetMiniGameDescription("AF"), "Shake The Excess!");
  EXPECT_EQ(GameConfig::GetMiniGameDescription("AG"), "");
}

TEST(GameConfigTest, RewardThresholdsAndShopLevelsFollowTheirFormulas) {
  EXPECT_EQ(GameConfig::GetCurrentRequiredLevelCompleteAmountForReward(0), 4);
  EXPECT_EQ(GameConfig::GetCurrentRequiredLevelCompleteAmountForReward(3), 8);
  GameConfig::SetShowHeavenShopMetaAfterLevel(5);
  EXPECT_EQ(GameConfig::ShowHeavenShopMetaAfterLevel(), 4);
  EXPECT_FALSE(GameConfig::GetRewardedItemAtLevel(7));
  EXPECT_FALSE(GameConfig::GetRewardedItemAtLevel(-1));
}

}  // namespace
