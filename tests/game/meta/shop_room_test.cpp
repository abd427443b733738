// The shop rooms, opened over a level of the real game as the shop's manager opens them.
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <fstream>

#include "art/ui/dialog.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/world_text.h"
#include "game/core/level_selection/level_selection_page_handler.h"
#include "game/core/progress/game_data_manager.h"
#include "game/meta/shop/shop_canvas.h"
#include "game/meta/shop/shop_framing.h"
#include "game/meta/shop/shop_meta_buttons_controller.h"
#include "game/meta/shop/shop_meta_camera.h"
#include "game/meta/shop/shop_meta_item_behaviour.h"
#include "game/meta/shop/shop_meta_manager.h"
#include "game/meta/shop/shop_meta_minigame.h"
#include "game/meta/shop/shop_meta_rewarded_chest_behaviour.h"
#include "game/meta/shop/shop_meta_ui_card_behaviour.h"
#include "game/meta/shop/shop_scene.h"
#include "game/screens/overlays/mini_game_description_overlay_ui.h"
#include "sdk/core/function_binder.h"
#include "sdk/core/sdk_query.h"
#include "sdk/core/zembrix_sdk.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/prompts.h"

namespace {

using namespace engine;
using namespace ShopMeta;
using Managers::GameDataManager;
using sdk::RewardedResult;
using sdk::ZembrixSDK;
using enum ShopMeta::UICardState;

// Plays the part of the ad layer's answer. The placement says whose video ended: a card or chest
// acts on a result that carries its own placement, so each test passes the one belonging to what
// it pressed.
void SendResult(std::string placement, bool isRewarded) {
  ZembrixSDK::SendSDKEvent(sdk::ZembrixEvent::Advertisement::RewardHandling::kOnRewardedResulted,
                           RewardedResult{std::move(placement), isRewarded});
}

// Each test calls Start first, since the driver and the manager are null until then. After that
// Open and Close drive a room through the manager, and SendResult answers the videos the room
// asked for.
class ShopRoomTest : public testing_support::EngineTest {
 protected:
  // The base's set-up is left out: the game is built in Start, once the test has chosen its saved
  // preferences and window.
  void SetUp() override {}
  void TearDown() override {
    // The driver, and the game it runs, must go before the base fixture takes down what lies
    // beneath it.
    _driver.reset();
    EngineTest::TearDown();
  }

  // `preferences` is the whole JSON text of the saved game, so a key left out stands for a player
  // who never saved it.
  void Start(const std::string& preferences, IVec2 window = {540, 960}) {
    // Both streams are temporaries, closed and flushed at the end of their statements, so the
    // files are complete before the driver is given their folder. The order is a quoted list
    // inside a JSON string, hence the escaped quotes round its one entry.
    std::ofstream(_options.dataFolder / "remote-config.json") << R"({"LevelOrder": "\"Fb\""})";
    std::ofstream(_options.dataFolder / "preferences.json") << preferences;
    _driver = std::make_unique<playtest::Driver>(playtest::Options{.data = _options.dataFolder, .size = window},
                                                 Display::None);
    // The manager is part of the game's own scene, so it is looked up once play has been reached.
    playtest::ReachPlay(*_driver);
    _manager = Scene::Root().GetInChildren<ShopMetaManager>();
    // A video layer that is always ready and answers only when the test says so.
    using Mediation = sdk::SDKQuery::Mediation;
    sdk::FunctionBinder::Bind(Mediation::kIsRewardedAdReady, [] { return true; });
    // Showing a video only counts the request. No result follows by itself, which lets a test put
    // a second press, a failure or a closed room between the request and its answer.
    sdk::FunctionBinder::Bind(Mediation::kShowRewardedAd, [this](const sdk::Value&) { ++_videoRequests; });
  }

  // Returns the manager's current room once it is running. It throws rather than asserts because
  // gtest's fatal assertions work only in functions that return void.
  ShopMetaMinigame& Open(bool heaven) const {
    _manager->OpenShopMeta(heaven);
    // There may be no current room before the first opening, so the pointer is tested before the
    // room is asked.
    const auto isOpen = [this] { return _manager->CurrentRoom() && _manager->CurrentRoom()->IsRunning(); };
    if (!_driver->WaitUntil(isOpen, 3)) throw std::runtime_error("The room did not open");
    // A little time beyond the first running frame, so that tests do not act on a room that has
    // only just started.
    _driver->Wait(.2);
    return *_manager->CurrentRoom();
  }

  // The manager must keep its current room after closing, since the wait reads that room until it
  // stops. Call this only when a room has been opened.
  void Close() const {
    _manager->CloseShopMeta();
    EXPECT_TRUE(_driver->WaitUntil([this] { return !_manager->CurrentRoom()->IsRunning(); }, 3));
  }

  // Purchases leave the queue as their flights and evolutions are played, so this waits for the
  // show to end. It gives up after ten seconds and returns false, which the caller must check.
  bool WaitUntilQueueIsEmpty(const ShopMetaMinigame& room) const {
    return _driver->WaitUntil([&] { return room.PurchaseQueue().empty(); }, 10);
  }

  std::unique_ptr<playtest::Driver> _driver;
  ShopMetaManager* _manager = nullptr;
  // Counts over the whole test, not over one visit, so tests that ask more than once compare it
  // with a value noted beforehand.
  int _videoRequests = 0;
};

// Follows one visit from a purchase with money, through a second that has to queue, to a video
// that completes a card, then closes the room in the middle of the show and comes back to see what
// was kept.
TEST_F(ShopRoomTest, TheRoadThroughTheHeavenRoom) {
  Start(R"({"__SCORESAVEKEY__": 1000, "__HEAVENOPENEDBEFOREKEY__": 1})");
  ShopMetaMinigame& room = Open(true);
  // The level's time stands still while a room is open, so everything awaited below has to run on
  // unscaled time.
  ASSERT_EQ(Time::Scale(), 0);
  auto& first = *room._cards[0];
  auto& second = *room._cards[1];
  ASSERT_EQ(first.UICardState, Unlocked) << "nothing saved: the first card is for sale";
  ASSERT_EQ(second.UICardState, Locked);

  std::vector<const ShopMetaItemBehaviour*> evolved;
  // The closures refer to the elements of `_items` themselves, so that list must not be rebuilt
  // while they listen.
  for (const auto& item : room._items) {
    item->EvolveAnimComplete.Add(&room, [&evolved, &item] { evolved.push_back(item.Get()); });
  }
  std::vector<Vec3> flights;
  // The event belongs to the class and not to one room, so the listener goes on recording after
  // the room is closed and opened again. The check on `flown` depends on that.
  ShopMetaMinigame::NewSequenceReceived.Add(&room,
                                            [&](const AnimationSequence& to) { flights.push_back(to.GoToPosition); });

  // Money: the price goes, the next card unlocks, and the digits are saved at once.
  first._moneyButton->Clicked();
  // The price is taken at the click, before any flight or evolution has been played.
  EXPECT_EQ(GameDataManager::Score(), 1000 - first._price);
  EXPECT_EQ(second.UICardState, Unlocked) << "its prerequisite counts the first card's tier";
  // One digit a card in row order, the number of its state: 0 locked, 1 unlocked, 2 rewarded, 3
  // complete. Here the first is bought, the second is for sale and three are still locked.
  EXPECT_EQ(Preferences::GetString(ShopItemsData::HEAVENUICARDSTATESKEY), "21000");

  // A second purchase while the first is still flown to waits its turn; each object evolves once.
  second._moneyButton->Clicked();
  // The second click came with no frame stepped since the first, so both purchases were in the
  // queue together when this wait began.
  ASSERT_TRUE(WaitUntilQueueIsEmpty(room));
  _driver->Wait(.5);
  // Exact lists in order: a flight asked for twice, or the second before the first, would fail
  // here.
  EXPECT_THAT(flights,
              testing::ElementsAre(first.AnimationSequence.GoToPosition, second.AnimationSequence.GoToPosition));
  EXPECT_THAT(evolved, testing::ElementsAre(first.CorrespondingItem.Get(), second.CorrespondingItem.Get()));

  // A video unlocks the epic form and costs nothing.
  const int money = GameDataManager::Score();
  // The click only asks for the video. The card changes when a result with its placement arrives.
  first._rwButton->Clicked();
  SendResult(first.Placement(), true);
  EXPECT_EQ(first.UICardState, Complete);
  EXPECT_EQ(GameDataManager::Score(), money);
  // The first card went from 2 to 3. The third reads 1 because buying the second card unlocked it.
  EXPECT_EQ(Preferences::GetString(ShopItemsData::HEAVENUICARDSTATESKEY), "32100");
  // The epic form is queued for its show just as a purchase is, though no money changed hands.
  EXPECT_EQ(room.PurchaseQueue().size(), 1u);

  // Closed while it evolves and opened again: the object plays again, and the old queue hears nothing.
  ASSERT_TRUE(_driver->WaitUntil([&] { return !room._shopMetaCamera->IsFlying(); }, 3));
  // The flight is over but nothing has waited for the queue to empty, so the room closes with the
  // epic form's show still under way.
  Close();
  evolved.clear();
  // The number of flights before the second visit. Any growth would mean that the new visit took
  // up the old queue.
  const size_t flown = flights.size();
  ShopMetaMinigame& again = Open(true);
  EXPECT_EQ(again._cards[0]->UICardState, Complete);
  _driver->Wait(2);
  EXPECT_TRUE(again.PurchaseQueue().empty());
  EXPECT_EQ(flights.size(), flown) << "no flight is asked for what the last visit queued";
  EXPECT_EQ(first.CorrespondingItem->State(), ObjectState::Epic);
  // Contains, not an exact list, because the second card's object was bought too and may play its
  // evolution on opening as well.
  EXPECT_THAT(evolved, testing::Contains(first.CorrespondingItem.Get())) << "it plays again";
  Close();
  EXPECT_EQ(Time::Scale(), 1);
}

// Two visits with the same video, answered once before the room is closed and once after. Either
// way the money must arrive exactly once.
TEST_F(ShopRoomTest, AChestVideoPaysOnceWhetherTheRoomIsLeftBeforeOrAfterTheLidIsUp) {
  Start(R"({"__HELLOPENEDBEFOREKEY__": 1})");
  int payments = 0;
  int paid = 0;
  // The event belongs to the class, so one listener covers both visits. It writes to locals of
  // this test by reference.
  ShopMetaRewardedChestBehaviour::ChestOpened.Add(_manager, [&](int money, bool isRewarded, bool isPrimary) {
    ++payments;
    paid += money;
    EXPECT_TRUE(isRewarded);
    EXPECT_FALSE(isPrimary) << "the hell chest pays secondary money";
  });

  for (const bool leavesFirst : {true, false}) {
    ShopMetaMinigame& room = Open(false);
    auto& chest = *room._chest;
    ASSERT_TRUE(chest.IsRunning()) << "the hell room was revealed before";
    // Both counters run on from the first round, so each round measures from its own starting
    // values.
    const int before = payments;
    const int requests = _videoRequests;
    chest.OnClick();
    // The second click comes while the first video is unanswered, and must not ask for another.
    chest.OnClick();
    EXPECT_EQ(_videoRequests, requests + 1) << "one offer at a time";
    if (leavesFirst) {
      SendResult(ShopMetaRewardedChestBehaviour::kPlacement, true);
      Close();  // before the lid is up
    } else {
      Close();
      SendResult(ShopMetaRewardedChestBehaviour::kPlacement, true);  // the video ends after the room
    }
    // A full second after closing, so that a second payment from a late lid animation or a late
    // result would be counted.
    _driver->Wait(1);
    EXPECT_EQ(payments, before + 1);
  }
  // No secondary money was saved at the start, so the balance must equal the sum of the two
  // payments.
  EXPECT_EQ(GameDataManager::SecondaryScore(), paid);
  // Each video pays at least 750, so two pay at least 1500.
  EXPECT_GE(paid, 2 * 750);
}

/// Where a line of `characters` characters of a world text shows through `camera`, a little wider than it can be.
Area ScreenBoxOf(const ui::WorldText& text, size_t characters, const Camera& camera) {
  // Half the box, since the text is centred on its object. A character is taken as .7 of the text
  // size wide and a line as 1.1 high: four characters of size s give a half box of 1.4s by .55s.
  const Vec2 half = Vec2(.7f * static_cast<float>(characters), 1.1f) * text._style.size / 2.f;
  // Starts inside out, so that the first corner sets both ends whatever its value.
  Area box{Vec2(kInfinity), Vec2(-kInfinity)};
  // All four corners are projected because the text may be turned in the world, and then any of
  // them can be the outermost on the screen.
  for (const Vec2& corner : {half, -half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}) {
    const Vec2 point(camera.WorldToScreen(text.GetObject().ToWorld(Vec3(corner, 0))));
    box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  return box;
}

// The boxes must overlap on both axes. The comparison is strict, so boxes that only touch, such as
// 0 to 10 and 10 to 20, do not count.
bool Overlap(const Area& one, const Area& other) {
  return glm::all(glm::lessThan(one.min, other.max)) && glm::all(glm::lessThan(other.min, one.max));
}

TEST_F(ShopRoomTest, AChestOpenedOnOneVisitIsClosedOnTheNextAndItsAmountClearsItsCountdown) {
  Start(R"({"__HEAVENOPENEDBEFOREKEY__": 1})");
  ShopMetaMinigame& room = Open(true);
  ShopMetaRewardedChestBehaviour& chest = *room._chest;
  // These references are kept over both visits, so the test relies on the room reusing the same
  // chest when it is opened again.
  const Object& lid = *chest.GetObject().FindChild("Body")->FindChild("Lid");
  const Object& badge = *chest.GetObject().FindChild("Badge");
  const Object& amount = chest._moneyAmountText->GetObject();
  chest.OnClick();
  SendResult(ShopMetaRewardedChestBehaviour::kPlacement, true);
  // Time for the lid to rise and the amount to show; both are checked next.
  _driver->Wait(2);
  ASSERT_TRUE(amount.IsActiveInHierarchy());
  // The size of the angle alone counts, whichever way the hinge turns.
  ASSERT_GT(std::abs(lid.LocalEulerAngles().x), 30) << "the lid is up";
  const Camera& camera = room._shopMetaCamera->GetCamera();
  const Area shownAmount = ScreenBoxOf(*chest._moneyAmountText, 4, camera);
  // Five characters are a countdown such as 03:59. The amount is measured at four, whatever was
  // actually paid, so the result does not hang on the sum drawn.
  const Area countdown = ScreenBoxOf(*chest._chestTimerBehaviour->text, 5, camera);
  EXPECT_FALSE(Overlap(shownAmount, countdown)) << "the largest amount and the time side by side";
  Close();

  Open(true);
  _driver->Wait(.5);
  EXPECT_NEAR(lid.LocalEulerAngles().x, 0, .01f) << "the lid is down";
  EXPECT_FALSE(amount.IsActiveInHierarchy()) << "no amount before a video";
  EXPECT_TRUE(badge.IsActiveInHierarchy()) << "the video badge is back";
  // The first visit already asked for one video, so the new request is counted from here.
  const int requests = _videoRequests;
  chest.OnClick();
  EXPECT_EQ(_videoRequests, requests + 1) << "it opens again";
  Close();
}

// The room is built, shown and moved while physics stands still; a press finds the chest's collider where its
// transform is, with nothing to bring the two in step.
TEST_F(ShopRoomTest, ATapOnTheChestReachesItWhilePhysicsStandsStillAndMovesNoCamera) {
  Start(R"({"__HELLOPENEDBEFOREKEY__": 1})");
  ShopMetaMinigame& room = Open(false);
  const ShopMetaCamera& camera = *room._shopMetaCamera;
  // A copy, so that the comparison at the end is with the place the camera aimed at before the
  // tap.
  const Vec3 target = camera.TargetPosition();
  Object& chest = room._chest->GetObject();
  // The chest is moved after the room has been shown, so a collider left at its old place would
  // miss the tap.
  chest.SetPosition(chest.Position() + Vec3(80, 0, 60));
  _driver->Step();
  // The tap goes where the camera shows the chest now, worked out from its new position.
  _driver->Tap(Vec2(camera.GetCamera().WorldToScreen(chest.Position())));
  EXPECT_EQ(_videoRequests, 1);
  // Compared exactly: even a small pan caused by the tap would fail.
  EXPECT_EQ(camera.TargetPosition(), target);
  Close();
}

// Covers a failed video, a double press, another card's result, a repeated result and a result
// after closing. Whatever the order, the card is completed once.
TEST_F(ShopRoomTest, AVideoCompletesACardOnceHoweverItIsPressedOrAnsweredAndClosingWithoutARoomDoesNothing) {
  Start(R"({"__SCORESAVEKEY__": 100, "__HEAVENUICARDSTATESKEY__": "2"})");
  // Called on the manager itself, because the fixture's Close reads the current room and none has
  // been opened yet.
  _manager->CloseShopMeta();
  _driver->Wait(1);
  EXPECT_EQ(Time::Scale(), 1) << "no room was open";

  ShopMetaMinigame& room = Open(true);
  auto& card = *room._cards[0];
  int bought = 0;
  // The event fires for a card completed by a video too, so it counts the effects of the results
  // sent below.
  card.UICardBought.Add(&room, [&](ShopMetaUICardBehaviour&, bool, int) { ++bought; });
  card._rwButton->Clicked();
  // A failed video leaves the card in its state, so the same button can ask again.
  SendResult(card.Placement(), false);
  EXPECT_EQ(card.UICardState, Rewarded) << "it may be tried again";
  card._rwButton->Clicked();
  card._rwButton->Clicked();
  SendResult("ShopMetaUnlockEpicAnother", true);
  EXPECT_EQ(card.UICardState, Rewarded) << "another card's video";
  SendResult(card.Placement(), true);
  // By now the card is complete, so the repeated result has to be dropped: no second purchase and
  // no second entry in the queue.
  SendResult(card.Placement(), true);
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(card.UICardState, Complete);
  EXPECT_EQ(room.PurchaseQueue().size(), 1u);
  Close();

  auto& next = *room._cards[1];
  // Written while the room is closed, so that the next opening reads the second card as bought and
  // ready for its video.
  GameDataManager::UpdateUICards(true, {Complete, Rewarded});
  Open(true);
  next._rwButton->Clicked();
  Close();
  SendResult(next.Placement(), true);
  // The second card becomes 3 though its room is closed, and the result is saved. The third digit
  // shows that card unlocked; the last two stay locked.
  EXPECT_EQ(Preferences::GetString(ShopItemsData::HEAVENUICARDSTATESKEY), "33100")
      << "a video that ends after the room";
}

/// Saved cards of the heaven room and of the hell room, and whether play can leave each so. Both rooms have five
/// cards, of the tiers 1, 1, 2, 2 and 3, each after the first unlocked by buying one of the tier before more.
struct SavedCards {
  // Also the end of the test's name, so it may hold only letters, digits and underscores.
  std::string name;
  std::string heaven;
  bool isHeavenReachable;
  std::string hell;
  bool isHellReachable;
};

// Only the name goes into gtest's messages, since one of the cases has a hundred thousand digits.
void PrintTo(const SavedCards& saved, std::ostream* out) { *out << saved.name; }

class ShopSavedCardsTest : public ShopRoomTest, public testing::WithParamInterface<SavedCards> {};

// Each case damages or fills both rooms at once, and each room is judged by its own flag, so a bad
// state in one must not spoil the other.
TEST_P(ShopSavedCardsTest, AStatePlayCannotLeaveIsLoggedAndReadAsTheFirstVisitAndOneItCanIsShownAsItIs) {
  const SavedCards& saved = GetParam();
  // The doubled braces are the JSON's own, escaped for fmt; the single pairs take the digits.
  Start(fmt::format(R"({{"__HEAVENUICARDSTATESKEY__": "{}", "__HELLUICARDSTATESKEY__": "{}"}})", saved.heaven,
                    saved.hell));
  for (const bool heaven : {true, false}) {
    const std::string& digits = heaven ? saved.heaven : saved.hell;
    const ShopMetaMinigame& room = Open(heaven);
    const auto key = heaven ? ShopItemsData::HEAVENUICARDSTATESKEY : ShopItemsData::HELLUICARDSTATESKEY;
    std::string shown;
    // Joins the cards' states in row order, which gives the same form as the saved digits.
    for (const auto& card : room._cards) shown += std::to_string(static_cast<int>(card->UICardState));
    if (heaven ? saved.isHeavenReachable : saved.isHellReachable) {
      // Cards beyond the saved digits are locked: "2" is shown as 20000, while the preference
      // itself stays "2".
      EXPECT_EQ(shown, (digits + "00000").substr(0, 5));
      EXPECT_EQ(Preferences::GetString(key), digits) << "kept as it is";
    } else {
      EXPECT_EQ(shown, "10000");
      EXPECT_TRUE(room._cards[0]->_priceButton->IsActive()) << "the first card is for sale again";
      // Only the first card's digit is written back; the four that are missing read as locked,
      // which gives the 10000 shown.
      EXPECT_EQ(Preferences::GetString(key), "1") << "mended";
    }
    Close();
  }
  const auto errors = TakeLogged(LogType::Error);
  // Only the lines about saved cards are counted, so other errors do not matter. The two flags add
  // up to the number expected: both rooms damaged gives 2, one gives 1, neither gives 0.
  EXPECT_EQ(std::ranges::count_if(errors, [](const std::string& line) { return line.find("saved") != line.npos; }),
            !saved.isHeavenReachable + !saved.isHellReachable)
      << "each damaged room once";
}

// The damaged cases break different rules: no card for sale, far too many digits, digits or signs
// that are no state, a card open before its prerequisite, an empty text and six digits for five
// cards. In "22310", by contrast, each card past the first has its purchases before it.
INSTANTIATE_TEST_SUITE_P(
    Shop, ShopSavedCardsTest,
    testing::Values(SavedCards{"NothingForSaleAndAllForSale", "00000", false, std::string(100'000, '1'), false},
                    SavedCards{"NoStates", "9999", false, "-1", false},
                    SavedCards{"ForSaleAndBoughtBeforeTheirPrerequisites", "11000", false, "20200", false},
                    SavedCards{"NoCardsAndACardTooMany", "", false, "210000", false},
                    SavedCards{"ShorterThanTheRowAndPlayedThroughThreeCards", "2", true, "22310", true},
                    SavedCards{"AllCompleteAndTheFirstVisit", "33333", true, "1", true}),
    [](const testing::TestParamInfo<SavedCards>& info) { return info.param.name; });

/// A window's size in pixels.
struct Window {
  IVec2 size;
};

// Besides failure messages, this text names the tests, so it has to stay within letters, digits
// and underscores: 540x960.
void PrintTo(const Window& window, std::ostream* out) { *out << window.size.x << "x" << window.size.y; }

class ShopFramingTest : public ShopRoomTest, public testing::WithParamInterface<Window> {};

// Everything bought, so that each piece shows in the form it has when it is largest.
TEST_P(ShopFramingTest, EveryPieceInEitherFormStartsWholeInTheFrameAndClearOfTheCards) {
  Start(R"({"__HEAVENUICARDSTATESKEY__": "33332", "__HELLUICARDSTATESKEY__": "33332"})", GetParam().size);
  for (const bool heaven : {true, false}) {
    const ShopMetaMinigame& room = Open(heaven);
    _driver->Wait(2);  // each piece plays its evolution again, bouncing a little wider than it stands
    const Camera& camera = room._shopMetaCamera->GetCamera();
    const Vec2 screen = Screen::Size();
    // The place is given by its middle, so half the height is added to reach the top edge. Screen
    // y grows upwards, so pieces must lie above this value.
    const float cardsTop = kCardsPlace.position.y + kCardsPlace.size.y / 2;
    for (const auto& item : room._items) {
      // Both forms are measured, whichever of them the saved state shows.
      for (const Object* form : {item->_normalObject.Get(), item->_epicObject.Get()}) {
        // The renderer may sit on the form itself or on a child, so the child is used when the
        // form has none.
        const Bounds box = form->Get<MeshRenderer>() ? form->Get<MeshRenderer>()->WorldBounds()
                                                     : form->GetInChildren<MeshRenderer>()->WorldBounds();
        // The three bits of the number choose the ends on x, y and z: 5 is 101 in binary, the
        // largest x, the smallest y and the largest z.
        for (int corner = 0; corner < 8; ++corner) {
          const Vec3 point(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                           corner & 4 ? box.max.z : box.min.z);
          const Vec3 seen = camera.WorldToScreen(point);
          // If all eight corners of the box lie within the frame, so does the mesh inside it.
          EXPECT_TRUE(seen.x >= 0 && seen.x <= screen.x && seen.y >= cardsTop && seen.y <= screen.y)
              << form->Path() << " shows at " << seen.x << ", " << seen.y;
        }
      }
    }
    Close();
  }
}

TEST_P(ShopFramingTest, TheNewShopHintsClearTheLevelTitleAndTheirEntries) {
  Start("{}", GetParam().size);
  const auto& controller = *Scene::Root().GetInChildren<ShopMetaButtonsController>();
  const auto& title = *Scene::Root().GetInChildren<UI::Overlays::MiniGameDescriptionOverlayUI>()->_descriptionText;
  const auto areaOf = [](const Object& object) { return object.Get<ui::Rect>()->ScreenArea(); };
  // Both hints are compared with the title and with both entries, so a hint may not cover the
  // other room's entry either.
  for (const Object* hint :
       {controller._3secHeavenShopButtonObject.Get(), controller._3secHellShopButtonObject.Get()}) {
    const Area shown = areaOf(*hint);
    EXPECT_FALSE(Overlap(shown, areaOf(title.GetObject()))) << hint->Name();
    for (const Object* entry : {controller._heavenShopButtonObject.Get(), controller._hellShopButtonObject.Get()}) {
      EXPECT_FALSE(Overlap(shown, areaOf(*entry))) << hint->Name() << " and " << entry->Name();
    }
  }
}

// A usual phone, a taller one and a wider screen. Height and width limit the view differently, so
// a framing that fits one can fail on another.
INSTANTIATE_TEST_SUITE_P(Shop, ShopFramingTest,
                         testing::Values(Window{{540, 960}}, Window{{540, 1200}}, Window{{720, 960}}),
                         [](const testing::TestParamInfo<Window>& info) { return testing::PrintToString(info.param); });

// The saved "2" means one bought card, so its tier has a count of 1 and every other tier a count
// of 0.
TEST_F(ShopRoomTest, OnlyTierCountsUnlockAndAnEmptyListNever) {
  Start(R"({"__HEAVENUICARDSTATESKEY__": "2"})");
  const ShopMetaMinigame& room = Open(true);
  const Tier bought = room._items[0]->Tier;
  // The list is taken by value so that each check can be written as a braced list.
  const auto holds = [&](std::vector<Prerequisite> list) { return room.CheckPrerequsities(list); };
  // With no entries nothing can be met, so a card without prerequisites does not unlock by this
  // road.
  EXPECT_FALSE(holds({}));
  EXPECT_TRUE(holds({{.Count = 1, .TierType = bought}}));
  EXPECT_FALSE(holds({{.Count = 2, .TierType = bought}}));
  EXPECT_FALSE(holds({{.Count = 1, .TierType = Tier::Tier4}}));
  // A count of 0 is reached by no purchases at all, where the line above asked for 1 of the same
  // tier and failed.
  EXPECT_TRUE(holds({{.Count = 0, .TierType = Tier::Tier4}})) << "met as soon as the room has a card";
  // Entries of the two other types are not met even with a count of 0, so the count is not looked
  // at for them.
  EXPECT_FALSE(holds({{.PrerequisiteType = PrerequisiteType::EpicCount, .Count = 0},
                      {.PrerequisiteType = PrerequisiteType::SpecifiedObjectTier, .Count = 0}}));
  EXPECT_TRUE(holds({{.Count = 5}, {.Count = 1, .TierType = bought}})) << "any one entry will do";
  Close();
}

/// Two fingers on the room, `fromGap` apart across the middle of the screen, moved evenly to `toGap` apart over
/// `frames` frames and lifted.
void Pinch(playtest::Driver& driver, float fromGap, float toGap, int frames) {
  const Vec2 middle = Screen::Size() * .5f;
  // `side` is -1 for the left finger and 1 for the right, so a gap of 300 puts them 150 either
  // side of the middle.
  const auto at = [&](float gap, float side) { return middle + Vec2(side * gap / 2, 0); };
  // The fingers land on separate frames, as they do on a real screen, so the first is already down
  // when the second turns the touch into a pinch.
  Input::FeedPress(0, at(fromGap, -1));
  driver.Step();
  Input::FeedPress(1, at(fromGap, 1));
  driver.Step();
  for (int frame = 1; frame <= frames; ++frame) {
    // Goes from one gap to the other in equal steps: 300 to 400 over 20 frames is 5 a frame, and
    // the last frame lands exactly on `toGap`.
    const float gap = fromGap + (toGap - fromGap) * static_cast<float>(frame) / static_cast<float>(frames);
    Input::FeedMove(0, at(gap, -1));
    Input::FeedMove(1, at(gap, 1));
    driver.Step();
  }
  Input::FeedLift(1);
  Input::FeedLift(0);
  driver.Wait(.3);
}

TEST_F(ShopRoomTest, FingersSpreadingNarrowTheViewByTheirSpreadAndPinchingInWidensItWithinItsAngles) {
  Start(R"({"__HEAVENOPENEDBEFOREKEY__": 1})");  // the hell room then has no chest to press, nor a welcome
  ShopMetaMinigame& room = Open(false);
  // A reference to the camera's own field, so each check reads the present angle, while `start`
  // below keeps a copy.
  const float& fieldOfView = room._shopMetaCamera->GetCamera()._fieldOfView;
  const float start = fieldOfView;
  Pinch(*_driver, 300, 400, 20);
  EXPECT_NEAR(fieldOfView, start - 100 / 10.f, .5f) << "a tenth of a degree a unit of spread, however many move";
  // A spread of 600 asks for 60 degrees, more than the range allows, so the angle must stop
  // exactly at its limit. The next pinch asks for the same the other way.
  Pinch(*_driver, 80, 680, 30);
  EXPECT_FLOAT_EQ(fieldOfView, ShopMetaCamera::kLeastFieldOfView);
  Pinch(*_driver, 680, 80, 30);
  EXPECT_FLOAT_EQ(fieldOfView, ShopMetaCamera::kMostFieldOfView);
  Close();
}

TEST_F(ShopRoomTest, APanStaysInItsBoxAtItsHeightAndTheFingerLeftOfAPinchPans) {
  Start(R"({"__HEAVENOPENEDBEFOREKEY__": 1})");
  ShopMetaMinigame& room = Open(false);
  ShopMetaCamera& camera = *room._shopMetaCamera;
  const Vec3 start = camera.TargetPosition();
  const Vec2 middle = Screen::Size() * .5f;
  _driver->Press(middle);
  // The driver moves one finger, so the second is fed straight to the input.
  Input::FeedPress(1, middle + Vec2(200, 0));
  _driver->Step();
  EXPECT_TRUE(camera.IsPinching());
  Input::FeedLift(1);
  _driver->Step();
  // A small move by the finger that is left, to see that the pinch has ended before the real pan
  // begins.
  _driver->MoveTo(middle + Vec2(0, -10), .1);
  EXPECT_FALSE(camera.IsPinching());
  _driver->MoveTo(middle + Vec2(300, -300), .5);
  EXPECT_LT(camera.TargetPosition().x, start.x) << "the view follows the finger";
  EXPECT_EQ(camera.TargetPosition().y, ShopMetaCamera::_yPos);
  // Six long drags the same way carry the target past the edge of its box however far one drag
  // moves it.
  for (int i = 0; i < 6; ++i) {
    _driver->Press(middle + Vec2(-300, 300));
    _driver->MoveTo(middle + Vec2(300, -300), .4);
  }
  _driver->Lift();
  // Compared exactly, since a target held to its box rests on the limit itself.
  EXPECT_EQ(camera.TargetPosition().x, ShopMetaCamera::_xLeft);
  EXPECT_EQ(camera.TargetPosition().z, ShopMetaCamera::_zRight);
  Close();
}

TEST_F(ShopRoomTest, InsideARoomTheLevelPageIsOutOfReachAndARoomClosedOtherwiseLeavesTheSettingsInReach) {
  Start("{}");
  // Both places are noted before a room opens, so the taps go where the controls stood even if
  // they can no longer be found.
  const Vec2 levels = playtest::FindControl("LevelsButton").value();
  const Vec2 settings = playtest::FindControl("Settings").value();
  auto& page = *Scene::Root().GetInChildren<com::zembrix::levelselection::LevelSelectionPageHandler>();
  int pages = 0;
  page.LevelSelectionPageOpened.Add(_manager, [&] { ++pages; });

  Open(true);
  _driver->Tap(levels);
  _driver->Wait(1);
  EXPECT_EQ(pages, 0) << "no level can be chosen from inside a room";
  Close();            // as nothing but the back button may
  _driver->Wait(.5);  // the back button shrinks away
  _driver->Tap(settings);
  _driver->Wait(1);
  EXPECT_TRUE(playtest::FindControl("CloseSettings")) << "the back button has gone from over the settings";
  playtest::TapControl(*_driver, "CloseSettings");
  _driver->Wait(1);
  _driver->Tap(levels);
  _driver->Wait(1);
  EXPECT_EQ(pages, 1) << "the level page is back with the level";
}

// The game's own controller with its own switches: neither a forced reveal nor direct calls to
// enter and return may show an entry, save a visit or stop time.
TEST_F(ShopRoomTest, WithTheSwitchesOffTheEntryShowsNothingAndRecordsNothing) {
  Start("{}");
  auto& controller = *Scene::Root().GetInChildren<ShopMetaButtonsController>();
  controller.ShowShopButtons(true);
  controller.OnHeavenShopClick();
  controller.ReturnFromHeavenShopMeta();
  EXPECT_FALSE(controller.IsHeavenClickable());
  EXPECT_FALSE(controller.IsHellClickable());
  EXPECT_FALSE(GameDataManager::HeavenShopOpenedBefore());
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace

// The second round still expects the welcome, so opening the heaven room through the manager must
// not set heaven's flag by itself.
TEST_F(ShopRoomTest, TheHeavenFlagDecidesTheWelcomeInBothRoomsAndEachRoomsFlagItsChest) {
  Start(R"({"__HELLOPENEDBEFOREKEY__": 1})");
  for (const bool heaven : {true, false}) {
    ShopMetaMinigame& room = Open(heaven);
    const Object& welcome = room._canvas->_welcomeScreen->GetObject();
    EXPECT_TRUE(welcome.IsActive()) << "heaven's flag is unset, whatever hell's says";
    EXPECT_EQ(room._chest->GetObject().IsActive(), !heaven);
    Close();
    EXPECT_FALSE(room._chest->_chestTimerBehaviour->text->GetObject().IsActive()) << "closing hides the countdown";
  }
}

TEST_F(ShopRoomTest, TheCountdownRunsOnRealTimeAndStartsAgainWhenItRunsOut) {
  Start(R"({"__HEAVENOPENEDBEFOREKEY__": 1})");
  ShopMetaMinigame& room = Open(true);
  const auto& timer = *room._chest->_chestTimerBehaviour;
  ASSERT_EQ(Time::Scale(), 0);
  _driver->Wait(61);
  // 300 less 61 leaves 239 seconds, shown as 03:59. The second of tolerance covers the time spent
  // opening the room.
  EXPECT_NEAR(timer.TimeLeft(), 300 - 61, 1);
  EXPECT_EQ(timer.text->_text.substr(0, 3), "03:");
  // With the 61 seconds before, 301 have passed, so the countdown has run out once and has just
  // begun again from 300.
  _driver->Wait(240);
  EXPECT_GT(timer.TimeLeft(), 295) << "it started again from five minutes";
  EXPECT_TRUE(timer.IsCountingDown());
  Close();
  EXPECT_FALSE(timer.IsCountingDown());
}

/// The entry as it would be with both rooms switched on.
class SwitchedOnController : public ShopMetaButtonsController {
 protected:
  // Only the two switches are replaced, so everything else the test sees is the behaviour of the
  // base class.
  bool CanShowHeaven() const override { return true; }
  bool CanShowHell() const override { return true; }
};

// Walks the whole entry: nothing without forcing, then heaven, a visit, the way back, and hell
// revealed by that return.
TEST_F(ShopRoomTest, SwitchedOnHeavenIsRevealedFirstAndHellOnTheWayBack) {
  Start("{}");
  Object& canvas = art::AddScreen(Scene::Root(), "Buttons", 1000).SetActive(true);
  auto& controller = canvas.Add<SwitchedOnController>();
  // The buttons are made and handed to the controller before Initialize is called on it.
  AddShopButtons(canvas, controller);
  controller.Initialize();
  int openings = 0;
  int closings = 0;
  controller.ShopOpening.Add(&controller, [&] { ++openings; });
  controller.ShopClosing.Add(&controller, [&] { ++closings; });

  controller.ShowShopButtons(false);
  EXPECT_FALSE(controller.IsHeavenClickable()) << "a first reveal needs forcing";
  controller.ShowHeavenButtons(true);
  // Unforced, so hell stays hidden here and can be seen to appear later through the return from
  // heaven alone.
  controller.ShowHellButtons(false);
  EXPECT_TRUE(controller.IsHeavenClickable());
  EXPECT_TRUE(GameDataManager::HeavenShopOpenedBefore());
  EXPECT_FALSE(controller.IsHellClickable());

  controller._heavenShopButton->Clicked();
  EXPECT_EQ(openings, 1);
  EXPECT_TRUE(controller.IsEnteringHeaven());
  EXPECT_FALSE(controller.IsHeavenClickable());
  // Heaven has two buttons that lead to the same room; the second must be dead as well once the
  // first has been used.
  controller._heavenShopUIButton->Clicked();
  EXPECT_EQ(openings, 1) << "not clickable while a room is open";

  controller.OpenHeavenBackButton();
  controller._heavenShopBackButton->Clicked();
  // The second click comes at once, before any frame has passed, and must not close the shop
  // again.
  controller._heavenShopBackButton->Clicked();
  EXPECT_EQ(closings, 1) << "the back button works once";
  EXPECT_TRUE(GameDataManager::HellShopOpenedBefore()) << "the hell entry is first shown after a visit to heaven";
  EXPECT_TRUE(controller.IsHeavenClickable());
  EXPECT_TRUE(controller.IsHellClickable());
  // After this a click on hell, which was clickable a moment ago, must not be heard.
  controller.Close();
  controller._hellShopButton->Clicked();
  EXPECT_EQ(openings, 1) << "closed, it listens to no button";
}
