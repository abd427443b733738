/*
 * Checks how the shop's card states travel between memory and the stored preferences. Each room's
 * cards are kept as a string with one digit per card, which loading turns into states and the
 * setters write back without a separate save. A string that cannot be read is logged and replaced
 * by the first visit's state, for that room alone.
 */
#include "game/meta/shop/shop_items_data.h"

#include <gmock/gmock.h>

#include "engine/platform/preferences.h"
#include "tests/support/engine_test.h"

namespace {

using namespace ShopMeta;
using engine::Preferences;
using testing::ElementsAre;
using enum UICardState;

using ShopItemsDataTest = testing_support::EngineTest;

TEST_F(ShopItemsDataTest, CardsAreReadADigitEachAndWrittenBackAtOnce) {
  ShopItemsData data;
  data.LoadFromStorage();
  EXPECT_THAT(data.HeavenUICardStates(), ElementsAre(Unlocked)) << "the first card is for sale from the start";
  EXPECT_FALSE(data.HellOpenedBefore());

  Preferences::SetString(ShopItemsData::HELLUICARDSTATESKEY, "3210");
  // Loading again into the same object must replace the earlier cards, not add to them. The digits
  // run from 0 for Locked to 3 for Complete.
  data.LoadFromStorage();
  EXPECT_THAT(data.HellUICardStates(), ElementsAre(Complete, Rewarded, Unlocked, Locked));

  data.SetHeavenUICardStates({Rewarded, Unlocked});
  data.SetHellOpenedBefore(true);
  EXPECT_EQ(Preferences::GetString(ShopItemsData::HEAVENUICARDSTATESKEY), "21");
  EXPECT_EQ(Preferences::GetInt(ShopItemsData::HELLOPENEDBEFOREKEY), 1);
  EXPECT_TRUE(data.HellOpenedBefore());
}

TEST_F(ShopItemsDataTest, AValueThatIsNoStringOfStateDigitsIsLoggedAndReadAndStoredAsTheFirstVisit) {
  // "4" is just past the highest state, and "12a" starts with valid digits, so reading up to the
  // first bad character would not be enough.
  for (const std::string damaged : {"", "9999", "4", "-1", "1x9", "12a"}) {
    Preferences::SetString(ShopItemsData::HEAVENUICARDSTATESKEY, damaged);
    Preferences::SetString(ShopItemsData::HELLUICARDSTATESKEY, "3210");
    ShopItemsData data;
    data.LoadFromStorage();
    EXPECT_THAT(data.HeavenUICardStates(), ElementsAre(Unlocked)) << damaged;
    EXPECT_THAT(data.HellUICardStates(), ElementsAre(Complete, Rewarded, Unlocked, Locked)) << "the rooms are apart";
    // Loading also repairs what is stored, so the next load finds a readable value.
    EXPECT_EQ(Preferences::GetString(ShopItemsData::HEAVENUICARDSTATESKEY), "1") << damaged;
    // Exactly one error: the intact second room must add none.
    EXPECT_EQ(TakeLogged(engine::LogType::Error).size(), 1) << damaged;
  }
}

}  // namespace
