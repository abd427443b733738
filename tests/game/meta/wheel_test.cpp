// The wheel of fortune, played in the whole game in front of the tyre level, whose tools it can give.
#include <gtest/gtest.h>

#include <fstream>

#include "art/ui/skin.h"
#include "engine/core/screen.h"
#include "engine/ui/world_text.h"
#include "game/core/level_manager.h"
#include "game/core/progress/game_data_manager.h"
#include "game/meta/wheel/wheel_of_fortune_manager.h"
#include "sdk/clients/local/local_clients.h"
#include "sdk/core/zembrix_sdk.h"
#include "tests/support/engine_test.h"
#include "tests/support/seen_on_screen.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/players/sight.h"
#include "tools/playtest/prompts.h"

namespace {

using namespace engine;
using namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts;
using Managers::GameDataManager;
using Managers::ItemStatus;
using Managers::RewardedObjectManager;

// The level that follows the wheel in the order Start writes. Tools won on the wheel are looked up
// under it.
constexpr auto kNext = MiniGameTypes::TyreCleaning;

bool IsAdShowing() { return com::zembrix::sdk::clients::Local().ads.Showing().has_value(); }

// Answers for the wheel's placement without a video being shown, which lets a test reach a mega
// spin, or its refusal, directly.
void SendResult(bool isRewarded) {
  sdk::ZembrixSDK::SendSDKEvent(sdk::ZembrixEvent::Advertisement::RewardHandling::kOnRewardedResulted,
                                sdk::RewardedResult{std::string(WheelOfFortuneManager::kPlacement), isRewarded});
}

/// How far round from the pointer, at the top, a slice's middle stands, in degrees.
float DegreesFromPointer(const Slice& slice, const Wheel& wheel) {
  // Both directions are taken in the world, so the turn of the slices is measured against a wheel
  // object that may itself be tilted.
  const Vec3 out = slice.GetObject().Rotation() * kUp;  // each slice's own up runs out through its middle
  const Vec3 up = wheel.GetObject().Rotation() * kUp;
  // Rounding can carry the dot product of two unit vectors slightly past 1, where acos gives no
  // number, so it is clamped first.
  return glm::degrees(std::acos(std::clamp(glm::dot(Normalize(out), Normalize(up)), -1.f, 1.f)));
}

// Start brings the game to the free wheel and counts finishes and money from then on.
// SpinTheFreeWheel goes on to the mega wheel and its offer, where most of the tests begin.
class WheelTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {}
  void TearDown() override {
    // As the driver holds the running game, it goes before the base fixture is taken down.
    _driver.reset();
    EngineTest::TearDown();
  }

  /// Plays up to the free wheel, grown and waiting for a spin.
  void Start(int savedMegaSpins = 0, bool isCoinToolOwned = false) {
    std::ofstream(_options.dataFolder / "remote-config.json") << R"({"LevelOrder": "\"Za\",\"Fb\""})";
    // The text begins with a comma because it is set after the first pair, and is empty otherwise,
    // so the JSON is valid both ways.
    const std::string_view tools =
        isCoinToolOwned ? R"(, "TyreCleaning_0": 0, "TyreCleaning_1": 1, "TyreCleaning_2": 2)" : "";
    std::ofstream(_options.dataFolder / "preferences.json")
        << fmt::format(R"({{"__REWARDEDSPINKEY": {}{}}})", savedMegaSpins, tools);
    // `_size` is read here, so a test that wants another window has to set it before calling
    // Start.
    _driver = std::make_unique<playtest::Driver>(playtest::Options{.data = _options.dataFolder, .size = _size},
                                                 Display::None);
    playtest::ReachPlay(*_driver);
    _manager = WheelOfFortuneManager::Instance;
    ASSERT_TRUE(_manager);
    // The wheel grows into place first; a tenth of a second more makes sure that it has finished.
    _driver->Wait(Wheel::kGrowSeconds + .1);
    // Added after play is reached, so the two counts cover only what happens from the waiting
    // wheel onwards.
    _manager->OnBeginningFinished.Add(_manager.Get(), [this] { ++_finishes; });
    _manager->Scored.Add(_manager.Get(), [this](int amount, auto) { _paid += amount; });
  }

  WheelOfFortuneLevelManager& Level() const { return *_manager->currentLevel; }
  Vec2 OnScreen(const Component& part) const { return playtest::OnScreen(part.GetObject()); }

  /// A spin of the free wheel by its button, to its end and the mega wheel grown.
  void SpinTheFreeWheel() {
    // Which slice comes up is not fixed, so tests that go through here must allow for a tool or
    // for money already won.
    _driver->Tap(OnScreen(*Level().turnButton));
    ASSERT_TRUE(_driver->WaitUntil([&] { return _manager->IsMegaWheelCurrent(); }, 8));
  }

  IVec2 _size{540, 960};
  std::unique_ptr<playtest::Driver> _driver;
  Ref<WheelOfFortuneManager> _manager;
  int _finishes = 0;
  int _paid = 0;
};

// The outcome is left to chance, so the test takes the chosen slice from the wheel and checks the
// pointer and the prize against it.
TEST_F(WheelTest, TheFreeSpinReadsOneOfOneThenZeroAndPaysTheSliceThatStopsUnderThePointer) {
  Start();
  SoftWheel& wheel = *Level().softWheel;
  EXPECT_EQ(wheel._remainingText->_text, "1/1");
  EXPECT_EQ(wheel._meshRenderer->_material.color, wheel._greenMat.color);
  EXPECT_EQ(_manager->_upcomingMiniGame, kNext);

  _driver->Tap(OnScreen(wheel));
  // The count drops as the spin starts, not when it ends.
  EXPECT_EQ(wheel._remainingText->_text, "0/1");
  EXPECT_EQ(wheel._meshRenderer->_material.color, wheel._whiteMat.color);
  ASSERT_TRUE(wheel.IsSpinning());
  _driver->Tap(OnScreen(wheel));  // during the spin, and again during the reveal
  // The taps fall in the middle of the spin and after its full time. Neither may start a second
  // spin or pay twice.
  _driver->Wait(Wheel::kSpinSeconds);
  _driver->Tap(OnScreen(wheel));
  ASSERT_TRUE(_driver->WaitUntil([&] { return !wheel.IsSpinning(); }, 3));

  const Slice& won = *wheel.SelectedSlice();
  // The winner lies within 23 degrees of the pointer and each other slice more than 37 away, so
  // there is no doubt which one was hit.
  EXPECT_LT(DegreesFromPointer(won, wheel), 23);
  for (const auto& other : wheel.Slices) {
    if (other == &won) continue;
    EXPECT_GT(DegreesFromPointer(*other, wheel), 37);
  }
  if (won.isItem) {
    // A tool that is won is put in hand at once, and tool 0 steps back to merely unlocked.
    EXPECT_EQ(RewardedObjectManager::GetItemData(kNext, won._toolID), ItemStatus::Selected);
    EXPECT_EQ(RewardedObjectManager::GetItemData(kNext, 0), ItemStatus::Unlock);
  } else {
    EXPECT_EQ(_paid, won._moneyReward) << "one spin, paid once";
  }
  EXPECT_EQ(wheel._remainingText->_text, "0/1");
  EXPECT_TRUE(_driver->WaitUntil([&] { return _manager->IsMegaWheelCurrent(); }, 3));
  // The free spin's end leads to the offer and does not finish the level.
  EXPECT_EQ(_finishes, 0);
}

TEST_F(WheelTest, WithThreeFreeSpinsTheOfferComesOnlyAfterTheThirdHasBeenPaid) {
  Start();
  // Set before the first spin, so the text counts down from three: 2/3, 1/3 and 0/3.
  _manager->_wheelTurnChance = 3;
  SoftWheel& wheel = *Level().softWheel;
  for (int spin = 1; spin <= 3; ++spin) {
    const int paidBefore = _paid;
    _driver->Tap(OnScreen(*Level().turnButton));
    EXPECT_EQ(wheel._remainingText->_text, fmt::format("{}/3", 3 - spin));
    ASSERT_TRUE(_driver->WaitUntil([&] { return !wheel.IsSpinning(); }, 6)) << spin;
    // A tool pays no money here, so the sum is checked for money slices only.
    if (!wheel.SelectedSlice()->isItem) {
      EXPECT_EQ(_paid, paidBefore + wheel.SelectedSlice()->_moneyReward) << spin;
    }
    // After the third spin the offer is due, so the checks that it is absent apply to the first
    // two alone.
    if (spin == 3) break;
    // Long enough for an offer that comes too early to show itself.
    _driver->Wait(1);
    EXPECT_FALSE(Level().rewardedButton->GetObject().IsActive()) << spin;
    EXPECT_TRUE(wheel.GetObject().IsActive()) << spin;
  }
  EXPECT_TRUE(_driver->WaitUntil([&] { return _manager->IsMegaWheelCurrent(); }, 3));
}

TEST_F(WheelTest, OneSwipeOverTheMegaWheelAsksForOneVideoAndANewPressAsksAgain) {
  Start();
  SpinTheFreeWheel();
  RewardedWheel& mega = *Level().rewardedWheel;
  int asked = 0;
  // Counts what the wheel hears, whether or not a video comes of it. The last press below is
  // counted though it starts nothing.
  mega.OnTurnClicked.Add(&mega, [&] { ++asked; });
  const Vec2 middle = OnScreen(mega);
  // One press dragged over the wheel and on in another direction, without lifting, must count as a
  // single turn.
  _driver->Press(middle + Vec2(-150, 100));
  _driver->MoveTo(middle + Vec2(150, -100), .4);
  _driver->MoveTo(middle + Vec2(200, -250), .3);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(IsAdShowing());
  _driver->Lift();

  Level().noThanksButton->OnTurnClicked();
  EXPECT_EQ(_finishes, 0) << "no thanks waits on the video that was asked for";
  // Watching the video to its end is what sets the mega wheel spinning.
  ASSERT_TRUE(playtest::AnswerPromptsUntil(
      *_driver, [&] { return mega.IsSpinning(); }, 8))
      << "the video, watched";
  _driver->Tap(middle);
  EXPECT_EQ(asked, 2) << "heard, and ignored while the mega wheel turns";
  ASSERT_TRUE(_driver->WaitUntil([&] { return _finishes > 0; }, 6));
  // The refusal pressed during the video and the end of the spin could each finish the level; only
  // one finish may come through.
  EXPECT_EQ(_finishes, 1);
}

/// Every way out of the offer that leaves without a mega spin.
/// The height of a 3D button's letters on the screen, in screen units.
float LetterHeight(const Wheel3DButton& button) {
  const auto& text = *button.GetObject().GetInChildren<ui::WorldText>();
  const Object& label = text.GetObject();
  const float size = text._style.size;  // in the label's own units
  const Camera& camera = *playtest::LevelCamera();
  // Projects the label's middle and a point one text size above it, and takes the distance between
  // them. The label's own scale and the camera's distance are thereby included.
  return std::abs(camera.WorldToScreen(label.ToWorld({0, size, 0})).y - camera.WorldToScreen(label.Position()).y);
}

// On the smallest screen, the way out of the offer reads as a button with words of the offer's own weight.
TEST_F(WheelTest, NoThanksIsReadAtAGlanceBesideTheOffer) {
  Start();
  SpinTheFreeWheel();
  _driver->Wait(.5);  // grown
  const float offer = LetterHeight(*Level().rewardedButton);
  EXPECT_GT(LetterHeight(*Level().noThanksButton), .6f * offer);
  EXPECT_GT(offer, 40) << "screen units";
}

// The parameter is true for a video that failed and false for a press on the no-thanks button.
class WayOutTest : public WheelTest, public testing::WithParamInterface<bool> {};

TEST_P(WayOutTest, FinishesAsAWinAndThenNothingAsksForAVideo) {
  const bool isVideoFailed = GetParam();
  Start();
  std::optional<bool> isWon;
  // Empty until the session completes, which tells a loss from a result that has not come yet. The
  // first entry of the result is whether the level was won.
  Managers::LevelManager::LevelSessionCompleted.Add(_manager.Get(), [&](const auto& result) { isWon = result[0]; });
  SpinTheFreeWheel();
  if (isVideoFailed) {
    SendResult(false);
  } else {
    Level().noThanksButton->OnTurnClicked();
  }
  EXPECT_EQ(_finishes, 1);
  EXPECT_FALSE(IsAdShowing());
  // Both ways of asking for a mega spin are tried again after the finish, and one frame is stepped
  // so that a video would have time to appear.
  Level().rewardedButton->OnTurnClicked();
  Level().rewardedWheel->OnTurnClicked();
  _driver->Step();
  EXPECT_FALSE(IsAdShowing()) << "a finished level asks for nothing";
  EXPECT_FALSE(Level().rewardedWheel->IsSpinning());
  // The level's result may come some time after the wheel's own finish, so it is awaited and not
  // read at once.
  ASSERT_TRUE(_driver->WaitUntil([&] { return isWon.has_value(); }, 5));
  EXPECT_TRUE(*isWon);
  // Leaving must not use up one of the steered mega spins, which are counted by this number.
  EXPECT_EQ(GameDataManager::RewardedSpinCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Wheel, WayOutTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "VideoFailed" : "NoThanks"; });

/// A shape of screen, and the least share of its width that a wheel takes there.
struct Shape {
  IVec2 window;
  float wheelShare;
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.window.x << "x" << shape.window.y; }

class WheelFramingTest : public WheelTest, public testing::WithParamInterface<Shape> {
 protected:
  /// Where these parts of the level lie on the screen together: a wheel's frame, a button's body.
  Area Seen(std::initializer_list<const char*> parts) const {
    // Inside out at first, so the first part sets the area and each further part widens it.
    Area seen{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const char* part : parts) {
      const Object& object = *Level().GetObject().FindChild(part);
      // A wheel has a child named Frame and a button has none, so a missing one means that the
      // button's Body is measured.
      const Object* shown = object.FindChild("Frame");
      const Area area = testing_support::SeenOnScreen(shown ? *shown : *object.FindChild("Body"));
      seen.min = glm::min(seen.min, area.min), seen.max = glm::max(seen.max, area.max);
    }
    return seen;
  }

  /// Clear of the banner below and of the title above, and inside the sides.
  static void ExpectInBand(const Area& seen) {
    // The title's middle is 246 from the top and half its height is 46, which gives 292.
    constexpr float kTitleBottom = 292;  // from the top: the title is 92 high at 246
    EXPECT_GE(seen.min.x, 0);
    EXPECT_LE(seen.max.x, Screen::kWidth);
    EXPECT_GE(seen.min.y, art::kBannerHeight);
    // Screen y grows upwards, so a distance from the top is taken off the height.
    EXPECT_LE(seen.max.y, Screen::Height() - kTitleBottom);
  }
};

// On a tall screen a wheel framed by its width alone stood small between an empty wall and an empty floor.
TEST_P(WheelFramingTest, EachWheelAndItsButtonsFillTheScreenBetweenTheTitleAndTheBanner) {
  // Before Start, which builds the window from it.
  _size = GetParam().window;
  Start();
  const float least = GetParam().wheelShare * Screen::kWidth;
  EXPECT_GT(Seen({"FreeWheel"}).Size().x, least);
  ExpectInBand(Seen({"FreeWheel", "SpinButton"}));
  SpinTheFreeWheel();
  _driver->Wait(1);  // the buttons pop in
  EXPECT_GT(Seen({"MegaWheel"}).Size().x, least);
  ExpectInBand(Seen({"MegaWheel", "MegaSpinButton", "NoThanksButton"}));
}

// The three narrow windows leave room for a wheel of .8 of the width. On the wide one the height
// sets the limit, so half the width is enough.
INSTANTIATE_TEST_SUITE_P(Wheel, WheelFramingTest,
                         testing::Values(Shape{{540, 960}, .8f}, Shape{{540, 1200}, .8f}, Shape{{540, 1260}, .8f},
                                         Shape{{720, 960}, .5f}),
                         [](const auto& info) {
                           return fmt::format("{}x{}", info.param.window.x, info.param.window.y);
                         });

// The number of mega spins already saved decides the target, so 0 stands for a player's first, 1
// for the second and 2 for the third.
struct SteeredSpin {
  int savedBefore;
  TargetSlice lands;
  int itemType;  ///< In the analytics.
  bool isCoinToolOwned = false;
};

class SteeredSpinTest : public WheelTest, public testing::WithParamInterface<SteeredSpin> {};

TEST_P(SteeredSpinTest, TheFirstThreeMegaSpinsLandOnAToolTheBiggestMoneyAndTheOtherTool) {
  const SteeredSpin& spin = GetParam();
  Start(spin.savedBefore, spin.isCoinToolOwned);
  std::vector<int> itemTypes;
  sdk::ZembrixSDK::AddListener(sdk::ZembrixEvent::InternalAnalytics::kEventOccured, _manager.Get(),
                               [&](const sdk::AnalyticsRequest& request) {
                                 // Other analytics events pass through the same listener, so the
                                 // name and the parameter are both checked before the type is
                                 // kept.
                                 const auto found = request.parameters.find("ItemType");
                                 if (request.name == "UI_Button_Rewarded_SpinMega" && found != request.parameters.end())
                                   itemTypes.push_back(found->second.As<int>());
                               });
  SpinTheFreeWheel();
  // Read before the mega spin, which changes it, and after the free one, which may already have
  // given this tool.
  const bool isCoinToolLocked = RewardedObjectManager::GetItemData(kNext, 1) == ItemStatus::Lock;
  const int paidBefore = _paid;
  SendResult(true);
  RewardedWheel& mega = *Level().rewardedWheel;
  // The count rises as the spin begins, and the slice is chosen then too, so both can be read
  // before the wheel has stopped.
  EXPECT_EQ(GameDataManager::RewardedSpinCount(), spin.savedBefore + 1);
  const Slice& won = *mega.SelectedSlice();
  EXPECT_EQ(won.sliceType, spin.lands);
  ASSERT_TRUE(_driver->WaitUntil([&] { return _finishes > 0; }, 6));
  EXPECT_LT(DegreesFromPointer(won, mega), 23);
  EXPECT_EQ(itemTypes, std::vector{spin.itemType});
  // A locked tool is given, put in hand and pays nothing. When the tool is owned the same slice
  // has turned into money, so the other branch checks its payment.
  if (spin.lands == TargetSlice::Item2 && isCoinToolLocked) {
    EXPECT_EQ(RewardedObjectManager::GetItemData(kNext, 1), ItemStatus::Selected);
    EXPECT_EQ(RewardedObjectManager::GetItemData(kNext, 0), ItemStatus::Unlock);
    EXPECT_EQ(_paid, paidBefore);
  } else if (!won.isItem) {
    EXPECT_EQ(_paid, paidBefore + won._moneyReward) << "an owned tool's slice pays its money";
  }
}

// The last case repeats the first with the tool owned: the wheel still lands on the same slice,
// and the analytics still report type 1.
INSTANTIATE_TEST_SUITE_P(Wheel, SteeredSpinTest,
                         testing::Values(SteeredSpin{0, TargetSlice::Item2, 1},
                                         SteeredSpin{1, TargetSlice::BiggestMoney, 0},
                                         SteeredSpin{2, TargetSlice::Item1, 2},
                                         SteeredSpin{0, TargetSlice::Item2, 1, true}));

/// A bare wheel, for the rules of steering that need no level.
class MegaWheelRulesTest : public testing_support::EngineTest {
 protected:
  // The slices are added in the order given, so a type's place in the list is its slice's index.
  // The wheel stays in the scene, which is why a reference can be returned.
  RewardedWheel& Build(std::vector<TargetSlice> types) {
    Object& root = Scene::Root().AddChild("Wheel");
    auto& wheel = root.Add<RewardedWheel>();
    wheel.WheelObject = root.AddChild("Turning");
    for (const TargetSlice type : types) {
      auto& slice = wheel.WheelObject->AddChild("Slice").Add<Slice>();
      slice.sliceType = type;
      wheel.Slices.push_back(slice);
    }
    return wheel;
  }
};

// The number given to SteeredTarget includes the spin now beginning, so 1 is the first; 0 and
// anything from 4 on leave the result to chance.
TEST_F(MegaWheelRulesTest, OnlyTheFirstThreeSpinsAreSteeredEachOntoTheFirstSliceOfItsType) {
  using enum TargetSlice;
  EXPECT_EQ(RewardedWheel::SteeredTarget(0), std::nullopt);
  EXPECT_EQ(RewardedWheel::SteeredTarget(1), Item2);
  EXPECT_EQ(RewardedWheel::SteeredTarget(2), BiggestMoney);
  EXPECT_EQ(RewardedWheel::SteeredTarget(3), Item1);
  EXPECT_EQ(RewardedWheel::SteeredTarget(4), std::nullopt);

  const RewardedWheel& wheel = Build({NormalMoney, Item2, NormalMoney, BiggestMoney, Item2, Item1});
  // The step runs against the index round the six slices: index 0 gives 0, index 1 gives 6 - 1 =
  // 5, index 3 gives 3 and index 5 gives 1. The second Item2, at index 4, would have given 2.
  EXPECT_EQ(wheel.StepTo(NormalMoney), 0);
  EXPECT_EQ(wheel.StepTo(Item2), 5) << "the first of two";
  EXPECT_EQ(wheel.StepTo(BiggestMoney), 3);
  EXPECT_EQ(wheel.StepTo(Item1), 1);
}

TEST_F(MegaWheelRulesTest, ASteeredSpinWithNoSliceOfItsTypeStillSpins) {
  // The three counts that do ask for a target, none of which this wheel of plain money slices has.
  for (const int count : {1, 2, 3}) {
    GameDataManager::SetRewardedSpinCount(count);  // nothing here raises it as a spin begins
    RewardedWheel& wheel = Build(std::vector(Wheel::kSliceCount, TargetSlice::NormalMoney));
    wheel.RotateWheel();
    EXPECT_TRUE(wheel.IsSpinning()) << count;
    // A slice must still be chosen, as the prize is read from it.
    EXPECT_NE(wheel.SelectedSlice(), nullptr) << count;
  }
}

}  // namespace
