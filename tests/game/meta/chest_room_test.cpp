// The chest room, reached as a player reaches it: the third key of a level opens it over the paused game.
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/progress/game_data_manager.h"
#include "game/core/rewarded_keys_manager.h"
#include "game/meta/chest_room/chest_opening_meta_mini_game_manager.h"
#include "game/screens/bubbles/key_bubble.h"
#include "game/screens/bubbles/money_bubble.h"
#include "game/screens/ui_manager.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/prompts.h"

namespace {

using namespace engine;
using namespace GameMechBehaviours::MetaMiniGames::ChestOpening;
using Managers::GameDataManager;
using Managers::RewardedKeysManager;
using Transition = Managers::UIManager::TransitionParticleTypes;

// The room's list holds chests by their base type; the cast drops those of other kinds. The
// pointers are borrowed from the room and last no longer than its chests.
std::vector<ChestBehaviour*> NormalChests(const ChestOpeningMetaMiniGameManager& room) {
  std::vector<ChestBehaviour*> chests;
  for (const auto& chest : room._chests) {
    if (auto* normal = dynamic_cast<ChestBehaviour*>(chest.Get())) chests.push_back(normal);
  }
  return chests;
}

class ChestRoomTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // Both files are written before the driver is made, since it starts the game on this folder.
    // Two keys are already stored, so the single key in the level's bubble is the third.
    std::ofstream(_options.dataFolder / "remote-config.json")
        << R"({"LevelOrder": "\"Fb\"", "KeyUsingGames": "\"F\"", "PrimaryMoneyBubbleGames": "\"F\"",
            "CanShowKeySlotsOverlay": true})";
    std::ofstream(_options.dataFolder / "preferences.json") << R"({"__REWARDEDKEYKEY__": 2})";
    _driver = std::make_unique<playtest::Driver>(playtest::Options{.data = _options.dataFolder}, Display::None);
    playtest::ReachPlay(*_driver);
  }
  void TearDown() override {
    // Drops the driver before the base tears down. Left to the member's own destructor, it would
    // go after that.
    _driver.reset();
    EngineTest::TearDown();
  }

  /// Pops the level's key bubble, which holds the third key.
  ChestOpeningMetaMiniGameManager& EnterTheRoom() const {
    auto& bubble = *Scene::Root().GetAllInChildren<UI::Overlays::Floating3DRewardedKeyBubbleOverlayUI>().at(0);
    // A check that returns on failure cannot be used in a method that returns a reference, so this
    // one only records the failure and the later wait throws instead. GoogleTest reports the
    // exception as a failed test.
    EXPECT_TRUE(_driver->WaitUntil([&] { return bubble.IsOpen(); }, 2));
    bubble.PopIfNotPopped();
    const auto isOpen = [] {
      // The manager may still be null while the room is not there, so the pointer is tested before
      // its object.
      auto* room = RewardedKeysManager::ChestOpeningMetaMiniGameManager();
      return room && room->GetObject().IsActiveInHierarchy();
    };
    if (!_driver->WaitUntil(isOpen, 5)) throw std::runtime_error("The chest room did not open");
    return *RewardedKeysManager::ChestOpeningMetaMiniGameManager();
  }

  std::unique_ptr<playtest::Driver> _driver;
  Tracked _listener;
};

TEST_F(ChestRoomTest, HoldsEnoughChestsForTwiceTheKeysAndNoMoneyBubbleDriftsOverThem) {
  using Bubble = UI::Overlays::Floating3DItemOverlayUIElements::Floating3DRewardedMoneyBubbleUIElement;
  const Object& bubble = Scene::Root().GetAllInChildren<Bubble>().at(0)->GetObject();
  ASSERT_TRUE(bubble.IsActiveInHierarchy());
  std::vector<Transition> shown;
  // Listens to every transition before the room is entered, so that the one shown on the way in is
  // recorded as well as the one on the way out.
  for (const auto& [type, screen] : GameManager::UIManager().Transitions()) {
    screen->Opened.Add(&_listener, [&shown, type] { shown.push_back(type); });
  }
  auto& room = EnterTheRoom();
  // Three keys open the room, so twice the keys makes six. Special chests do not count towards it.
  EXPECT_GE(NormalChests(room).size(), 6u);
  // With fewer chests than slots, the deal would leave a slot empty.
  EXPECT_GE(room._chests.size(), room._chestParents.size());
  EXPECT_FALSE(bubble.IsActiveInHierarchy());

  room._noThanksButton->Clicked();
  ASSERT_TRUE(_driver->WaitUntil([&] { return !room.GetObject().IsActiveInHierarchy(); }, 2));
  // The money bubble has to be hidden rather than popped by the room, since it comes back once the
  // room is left.
  EXPECT_TRUE(bubble.IsActiveInHierarchy());
  // `Each` also accepts an empty list, so the list must be shown not to be empty as well.
  EXPECT_THAT(shown, testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(Transition::HeavenParticles)));
}

TEST_F(ChestRoomTest, LeavingBeforeTheLidsAreUpPaysEachChestOnceAndFinishesOnce) {
  auto& room = EnterTheRoom();
  // The two scores are added together, so the sum at the end holds whichever of them a chest pays
  // into.
  const int moneyBefore = GameDataManager::Score() + GameDataManager::SecondaryScore();
  int paid = 0;
  int payments = 0;
  int finished = 0;
  // Counts what the chests announce. The score is later compared with this sum: chests of 10, 20
  // and 30 would announce 60, and a total risen by 70 would mean that 10 was paid twice.
  BaseChestBehaviour::ChestOpened.Add(&room, [&](int money, bool, bool) {
    paid += money;
    ++payments;
  });
  room.ChestGameFinished.Add(&room, [&] { ++finished; });

  for (ChestBehaviour* chest : NormalChests(room)) {
    // Clicks go to all the closed chests on show, even once the keys are used up. The payments
    // expected below equal the number of keys, so the surplus clicks must open nothing.
    if (chest->GetObject().IsActiveInHierarchy() && !chest->IsOpened()) chest->OnPointerClick({});
  }
  ASSERT_TRUE(room._noThanksButton->GetObject().IsActiveInHierarchy());
  // No frame is stepped between these clicks, so both buttons are pressed repeatedly while the
  // first press is still being handled.
  for (int i = 0; i < 3; ++i) {
    room._noThanksButton->Clicked();  // at once, as lids fly up
    room._watchRewardedButton->Clicked();
  }
  EXPECT_TRUE(_driver->WaitUntil([] { return Time::Scale() == 1; }, 3));
  // The game is already running again here. The extra two seconds give a late payment or a second
  // finish time to show up in the counts.
  _driver->Wait(2);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(payments, RewardedKeysManager::kKeysForChestRoom);
  EXPECT_EQ(GameDataManager::Score() + GameDataManager::SecondaryScore(), moneyBefore + paid);
  playtest::ReachPlay(*_driver);
}

struct SmallRoom {
  int chests;
  int slots;
  int keys;
};

/// A room set up with too little of something must still be left: by itself or through its button.
class SmallRoomTest : public ChestRoomTest, public testing::WithParamInterface<SmallRoom> {
 protected:
  ChestOpeningMetaMiniGameManager& Build() const {
    // Wired by hand under an inactive root, so the parts are in place before the room is opened.
    Object& root = Scene::Root().AddInactiveChild("SmallRoom");
    auto& room = root.Add<ChestOpeningMetaMiniGameManager>();
    room._watchRewardedButton = ui::AddRect(root, "Watch").Add<ui::Button>();
    room._noThanksButton = ui::AddRect(root, "Leave").Add<ui::Button>();
    for (int i = 0; i < GetParam().slots; ++i) room._chestParents.push_back(root.AddChild("Slot"));
    for (int i = 0; i < GetParam().keys; ++i) room._keyBehaviours.push_back(root.AddChild("Key").Add<KeyBehaviour>());
    // Chests hang from the root and the slots start empty, so a slot's child count tells how many
    // chests were dealt to it.
    for (int i = 0; i < GetParam().chests; ++i) {
      Object& object = root.AddChild("Chest");
      auto& chest = object.Add<ChestBehaviour>();
      chest._moneyAmountText = object.Add<ui::WorldText>();
      chest._animator = object.Add<Animator>();
      chest._animEventTriggerDetector = object.Add<Utilities::AnimEventTriggerDetector>();
      room._chests.push_back(chest);
    }
    return room;
  }
};

TEST_P(SmallRoomTest, DealsWhatItHasAndAlwaysHasAWayOut) {
  auto& room = Build();
  int finished = 0;
  room.ChestGameFinished.Add(&room, [&] { ++finished; });
  room.Open();
  // The second round clicks chests that may be open already, and any that got no slot are clicked
  // too. None of this may finish the game twice.
  for (int round = 0; round < 2; ++round) {
    for (ChestBehaviour* chest : NormalChests(room)) chest->OnPointerClick({});
  }
  _driver->Wait(1.5);
  // Either the room has finished exactly once by itself, or the leave button is there to be
  // pressed. Two finishes without a button fail as well.
  EXPECT_TRUE(finished == 1 || room._noThanksButton->GetObject().IsActive()) << "no way out";
  int dealt = 0;
  for (const auto& slot : room._chestParents) dealt += slot->ChildCount();
  // The scarcer of the two sets the deal: four chests for two slots deal two, one chest for three
  // slots deals one.
  EXPECT_EQ(dealt, std::min(GetParam().chests, GetParam().slots));
  room.Close();
}

// In turn: fewer chests than slots, nothing to open at all, fewer keys than chests, and more
// chests and keys than slots.
INSTANTIATE_TEST_SUITE_P(Rooms, SmallRoomTest,
                         testing::Values(SmallRoom{1, 3, 3}, SmallRoom{0, 2, 0}, SmallRoom{2, 2, 1},
                                         SmallRoom{4, 2, 3}),
                         [](const auto& info) {
                           const SmallRoom& room = info.param;
                           // GoogleTest wants unique names of letters and digits, so the numbers
                           // are spelled into one word, such as Chests1Slots3Keys3.
                           return fmt::format("Chests{}Slots{}Keys{}", room.chests, room.slots, room.keys);
                         });

}  // namespace
