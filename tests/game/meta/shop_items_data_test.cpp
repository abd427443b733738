#include "game/meta/shop/shop_items_data.h"

#include <gmock/gmock.h>

#include "engine/platform/preferences.h"
#include "tests/support/engine_test.h"

namespace {

using namespace ShopMeta;
using engine::Preferences;
using testing::ElementsAre;
using testing::IsEmpty;
using enum UICardState;

using ShopItemsDataTest = testing_support::EngineTest;

TEST_F(ShopItemsDataTest, CardsAreReadADigitEachAndWrittenBackAtOnce) {
  ShopItemsData data;
  data.LoadFromStorage();
  EXPECT_THAT(data.HeavenUICardStates(), ElementsAre(Unlocked)) << "the first card is for sale from the start";
  EXPECT_FALSE(data.HellOpenedBefore());

  Preferences::SetString(ShopItemsData::HELLUICARDSTATESKEY, "3210");
  data.LoadFromStorage();
  EXPECT_THAT(data.HellUICardStates(), ElementsAre(Complete, Rewarded, Unlocked, Locked));

  data.SetHeavenUICardStates({Rewarded, Unlocked});
  data.SetHellOpenedBefore(true);
  EXPECT_EQ(Preferences::GetString(ShopItemsData::HEAVENUICARDSTATESKEY), "21");
  EXPECT_EQ(Preferences::GetInt(ShopItemsData::HELLOPENEDBEFOREKEY), 1);
  EXPECT_TRUE(data.HellOpenedBefore());
}

TEST_F(ShopItemsDataTest, ACharacterThatNamesNoStateLeavesItsCardLocked) {
  Preferences::SetString(ShopItemsData::HEAVENUICARDSTATESKEY, "19-");
  Preferences::SetString(ShopItemsData::HELLUICARDSTATESKEY, "");
  ShopItemsData data;
  data.LoadFromStorage();
  EXPECT_THAT(data.HeavenUICardStates(), ElementsAre(Unlocked, Locked, Locked));
  EXPECT_THAT(data.HellUICardStates(), IsEmpty());
  EXPECT_EQ(TakeLogged(engine::LogType::Error).size(), 2);
}

}  // namespace
