// The screens inside the whole game, where they meet the level flow, the saved progress and rewarded videos.
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/core/progress/game_data_manager.h"
#include "game/core/toolbox/rewarded_object_manager.h"
#include "game/screens/bubbles/floating_3d_item_overlay_uis_handler.h"
#include "game/screens/bubbles/key_bubble.h"
#include "game/screens/bubbles/money_bubble.h"
#include "game/screens/hud/game_panel_ui.h"
#include "game/screens/hud/settings_pop_up.h"
#include "game/screens/offers/rewarded_popup_base.h"
#include "game/screens/overlays/key_slots_rect_3d_overlay_ui.h"
#include "game/screens/popups/level_complete_popup_ui.h"
#include "game/screens/popups/level_end_popup_ui.h"
#include "game/screens/popups/no_connection_popup_ui.h"
#include "game/screens/screens_scene.h"
#include "game/screens/tutorial/easy_tutorial_handler.h"
#include "game/screens/tutorial/tutorial_hand_overlay_ui.h"
#include "game/screens/ui_manager.h"
#include "sdk/core/zembrix_sdk.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/prompts.h"

namespace {

using namespace engine;
using Managers::GameDataManager;
using Managers::UIManager;
using sdk::RewardedResult;
using sdk::ZembrixSDK;
using Overlay = UIManager::OverlayTypes;

/// Every screen component of that type, shown or not.
template <class T>
std::vector<T*> AllOf() {
  return Scene::Root().GetAllInChildren<T>();
}

// Throws instead of using a gtest assertion because it has to return a reference. gtest reports
// the exception as a failure of the running test. Hidden components count too, so a second
// inactive instance is enough to throw, and so is none at all.
template <class T>
T& OnlyOne() {
  const std::vector<T*> all = AllOf<T>();
  if (all.size() != 1) throw std::logic_error(fmt::format("{} of a kind that should be alone", all.size()));
  return *all.front();
}

// Raises the rewarded-result event directly, so a test can grant or refuse a reward without a
// video playing. The placement string is how listeners tell whose result it is, so it has to match
// the one the screen under test uses.
void SendResult(std::string placement, bool isRewarded) {
  ZembrixSDK::SendSDKEvent(sdk::ZembrixEvent::Advertisement::RewardHandling::kOnRewardedResulted,
                           RewardedResult{std::move(placement), isRewarded});
}

// The game does not exist until a test calls Start, because the config and preferences have to be
// on disk before the driver is constructed. The helpers dereference `_driver`, so Start comes
// first in each test.
class ScreensInGameTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {}  // each test starts the game with the files it needs
  void TearDown() override {
    // The driver runs on the base fixture's data folder, so it is destroyed before the base tears
    // down.
    _driver.reset();
    EngineTest::TearDown();
  }

  // Each stream is a temporary that closes at the end of its statement, so both files are fully
  // written when the driver is constructed. Call it once per test: a second call would construct
  // the new driver while the old one is still alive.
  void Start(const std::string& remoteConfig = "{}", const std::string& preferences = "{}", IVec2 size = {540, 960}) {
    std::ofstream(_options.dataFolder / "remote-config.json") << remoteConfig;
    std::ofstream(_options.dataFolder / "preferences.json") << preferences;
    _driver =
        std::make_unique<playtest::Driver>(playtest::Options{.data = _options.dataFolder, .size = size}, Display::None);
  }

  void ReachPlay() const { playtest::ReachPlay(*_driver); }
  // Returns false when the time runs out first, so the result has to be checked. Conditions may
  // also store what they found, as several tests do with an optional or a pointer.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = 5) const {
    return _driver->WaitUntil(condition, seconds);
  }

  std::unique_ptr<playtest::Driver> _driver;
};

TEST_F(ScreensInGameTest, AnOfferDestroyedWhileShownGivesTimeBackAndHearsNoMoreResults) {
  Start(R"({"LevelOrder": "\"1Fb\""})");
  UI::Popups::RewardedPopupBase* shown = nullptr;
  // Besides answering, this keeps the active offer in `shown` for the steps below. The search
  // includes inactive offers, hence the check on the hierarchy.
  const auto isOfferShown = [&] {
    for (auto* offer : AllOf<UI::Popups::RewardedPopupBase>()) {
      if (offer->GetObject().IsActiveInHierarchy()) shown = offer;
    }
    return shown != nullptr;
  };
  ASSERT_TRUE(playtest::AnswerPromptsUntil(*_driver, isOfferShown, 30));
  // The offer must really have stopped time, or finding the scale at 1 afterwards would prove
  // nothing.
  ASSERT_EQ(Time::Scale(), 0);

  shown->GetObject().Destroy();
  _driver->Step();
  EXPECT_EQ(Time::Scale(), 1);
  SendResult("TyreCleaningSashimi", true);  // would reach a destroyed listener
  EXPECT_EQ(Managers::RewardedObjectManager::GetItemData(MiniGameTypes::TyreCleaning, 2), Managers::ItemStatus::Lock);
}

// Three results are sent for two showings: one pays, the second arrives after a hide and show
// within the same showing and must not pay, and the third follows a real reopening and pays again.
// The count therefore goes 1, 1, 2.
TEST_F(ScreensInGameTest, AMoneyBubblePaysOncePerShowingThoughItIsHiddenAndShownMeanwhile) {
  Start(R"({"LevelOrder": "\"Fb\"", "PrimaryMoneyBubbleGames": "\"F\""})");
  ReachPlay();
  auto& bubble = *AllOf<UI::Overlays::Floating3DItemOverlayUIElements::Floating3DRewardedMoneyBubbleUIElement>()[0];
  UIManager& manager = GameManager::UIManager();
  ASSERT_TRUE(WaitUntil([&] { return manager.IsOverlayOpen(Overlay::Floating3DRewardedPrimaryMoneyOverlayUI); }));
  const std::string placement = "MoneyBubbleFloating3DRewardedPrimaryMoneyOverlayUI";
  int payments = 0;
  UI::Overlays::Floating3DItemOverlayUIElements::Floating3DRewardedMoneyBubbleUIElement::RewardedWatched.Add(
      &bubble, [&](int, bool, UI::Panels::FeedbackType) { ++payments; });

  SendResult(placement, true);
  using Layer = UI::Overlays::Floating3DItemOverlayUIsHandler;
  // Hides and shows the bubble's object without closing its overlay, so this is still the same
  // showing. The step after each call lets a frame run in that state.
  Layer::SetActiveCurrentFloatingObject(false);  // an offer in front of the level
  _driver->Step();
  Layer::SetActiveCurrentFloatingObject(true);
  _driver->Step();
  bubble.OnPointerDown({});
  SendResult(placement, true);
  EXPECT_EQ(payments, 1);
  // The overlay has to be closed before it is opened again, otherwise the last part would not test
  // a new showing.
  EXPECT_TRUE(WaitUntil([&] { return !manager.IsOverlayOpen(Overlay::Floating3DRewardedPrimaryMoneyOverlayUI); }));

  manager.OpenOverlay(Overlay::Floating3DRewardedPrimaryMoneyOverlayUI);
  _driver->Step();
  SendResult(placement, true);
  EXPECT_EQ(payments, 2);
}

TEST_F(ScreensInGameTest, TheKeyBubbleNeverHidesTheRestingEraserAtThreeByFour) {
  Start(R"({"LevelOrder": "\"Ua\"", "KeyUsingGames": "\"U\""})", "{}", {720, 960});
  ReachPlay();
  const auto* game = Managers::MiniGameSystemManager::CurrentMiniGameManager();
  ASSERT_TRUE(game->_toolRest.has_value());
  auto& bubble = *AllOf<UI::Overlays::Floating3DItemOverlayUIElements::Floating3DRewardedKeyBubbleUIElement>()[0];
  // The bubble and the eraser are seen by different cameras, so their world positions cannot be
  // compared. Both are converted to screen pixels, each through its own camera.
  const Camera& layer = *OnlyOne<UI::Overlays::Floating3DItemOverlayUIsHandler>()._camera;
  // Starts at infinity so that a bubble that never appears fails the ASSERT_LT below instead of
  // passing the clearance check unnoticed.
  float lowest = kInfinity, rest = 0;
  for (int frame = 0; frame < 600; ++frame) {  // ten seconds: the bubble crosses the view several times
    _driver->Step();
    if (!bubble.GetObject().IsActiveInHierarchy()) continue;
    const Vec3 middle = bubble.GetObject().Position();
    // Half the collider's width serves as the radius, and the bubble's bottom is its middle
    // lowered by that much. A collider 2 units wide at height 5 has its bottom at 4.
    const float radius = bubble._collider->WorldBounds().Size().x / 2;
    lowest = std::min(lowest, layer.WorldToScreen(middle - Vec3(0, radius, 0)).y);
    rest = game->MiniGameCamera()->WorldToScreen(*game->_toolRest).y;
  }
  ASSERT_LT(lowest, kInfinity);
  // Screen y grows upwards here: with the rest at 200 pixels, the bubble's lowest point over the
  // whole run has to stay above 300.
  EXPECT_GT(lowest, rest + 100);  // clear of the eraser's top
}

// `saved` is the key count written to the preferences and `lit` the number of slots that should
// light. The count is held between 0 and the three slots: -2 lights none, 2 lights two, 9 lights
// three.
struct KeysCase {
  int saved;
  int lit;
};

class KeySlotsTest : public ScreensInGameTest, public testing::WithParamInterface<KeysCase> {};

TEST_P(KeySlotsTest, LightNoMoreSlotsThanTheyHaveAndAKeyForNoSlotStillLands) {
  Start(R"({"CanShowKeySlotsOverlay": true})", fmt::format(R"({{"__REWARDEDKEYKEY__": {}}})", GetParam().saved));
  ReachPlay();
  auto& slots = OnlyOne<UI::Overlays::KeySlotsRect3DOverlayUI>();
  ASSERT_TRUE(GameManager::UIManager().IsOverlayOpen(Overlay::KeySlotsRect3DOverlayUI));
  int lit = 0;
  for (const auto& slot : slots._keySlots) lit += slot->_activeKey->IsActive() ? 1 : 0;
  EXPECT_EQ(lit, GetParam().lit);

  int landed = 0;
  // The valid slots are 0 to 2, so -1 and 3 lie just outside on either side. The callback still
  // has to run, or whoever waits for the key to land would wait forever. No frame is stepped
  // before the check, so it must run within PlaceKey itself.
  for (const int slot : {-1, 3}) slots.PlaceKey(slot, Vec3(0), Quat(1, 0, 0, 0), [&] { ++landed; });
  EXPECT_EQ(landed, 2);
  EXPECT_FALSE(slots._movingKey->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Counts, KeySlotsTest, testing::Values(KeysCase{-2, 0}, KeysCase{2, 2}, KeysCase{9, 3}));

TEST_F(ScreensInGameTest, TheHandGoesWithItsCameraAndAPhaseThatIsNotThereShowsNothing) {
  Start(R"({"LevelOrder": "\"Fb\"", "TutorialHandGames": "\"F\""})");
  ReachPlay();
  auto& hand = OnlyOne<UI::Overlays::TutorialHandOverlayUI>();
  Object& handObject = hand._handTransform->GetObject();
  // A camera made for this test can be destroyed later without taking away one that the game uses.
  // The same object also serves as both ends of the hand's drag.
  Object& cameraObject = Scene::Root().AddChild("Camera");
  auto& camera = cameraObject.Add<Camera>();

  auto& handler = Scene::Root().AddChild("Phases").Add<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
  handler._tutorialPhases.push_back({camera, Managers::TutorialManager::HandActionTypes::Drag, cameraObject,
                                     cameraObject, Managers::TutorialManager::LoopTypes::PingPong});
  // With a single phase only index 0 exists, so these are the nearest indices on either side of
  // it. The wait afterwards gives a wrongly started hand time to appear.
  for (const int index : {-1, 1}) handler.ShowTutorial(index, 0);
  _driver->Wait(.2);
  EXPECT_FALSE(handObject.IsActive());

  handler.ShowTutorial(0, 0);
  // Shows that the hand does appear for a valid phase, which gives the checks for a hidden hand
  // their meaning.
  ASSERT_TRUE(WaitUntil([&] { return handObject.IsActive(); }));
  cameraObject.Destroy();
  EXPECT_TRUE(WaitUntil([&] { return !handObject.IsActive(); }, .2));
  // A restart must not bring back a hand whose camera is gone.
  Managers::TutorialManager::RestartTutorialHand();
  _driver->Wait(.2);
  EXPECT_FALSE(handObject.IsActive());
}

TEST_F(ScreensInGameTest, TheNoConnectionPopupOpenedAndClosedInHasteEndsAsItWasLastAsked) {
  Start();
  ReachPlay();
  std::vector<std::string> sent;
  sdk::ZembrixSDK::AddListener(sdk::ZembrixEvent::InternalAnalytics::kEventOccured, &OnlyOne<SettingsPopUp>(),
                               [&](const sdk::AnalyticsRequest& request) {
                                 if (request.name.starts_with("NoConnection")) sent.push_back(request.name);
                               });
  auto& popup = OnlyOne<UI::NoConnectionPopupUI>();
  Object& content = *popup._popupParent;
  // A first unhurried opening records the scale the content reaches when fully open. Its events
  // are then cleared, so that only the hasty round is compared below.
  popup.Open();
  _driver->Wait(.5);
  const Vec3 grown = content.LocalScale();
  popup.Close();
  sent.clear();

  Time::SetScale(0);  // a pause must not hold it half-grown
  // The waits of .05 s interrupt the animation partway, and the doubled calls ask for a state
  // already asked for. Five calls (open, close, close, open, open) must report only the three
  // changes: open, close, open.
  popup.Open();
  _driver->Wait(.05);
  popup.Close();
  popup.Close();
  _driver->Wait(.05);
  popup.Open();
  popup.Open();
  _driver->Wait(.5);
  EXPECT_TRUE(popup.GetObject().IsActiveInHierarchy());
  EXPECT_EQ(content.LocalScale(), grown);
  EXPECT_THAT(sent,
              testing::ElementsAre("NoConnectionPopUp_Open", "NoConnectionPopUp_Close", "NoConnectionPopUp_Open"));

  popup.Close();
  _driver->Wait(.5);
  EXPECT_FALSE(popup.GetObject().IsActiveInHierarchy());
  Time::SetScale(1);
}

TEST_F(ScreensInGameTest, BothVibrationSwitchesShowTheSavedValueWhoeverTurnedIt) {
  Start();
  ReachPlay();
  auto& settings = OnlyOne<SettingsPopUp>();
  auto& hud = OnlyOne<UI::Panels::GamePanelUI>();
  // Checks the saved value and both pairs of icons together, after a frame in which the screens
  // can follow the change. The test turns the switch by the HUD's button, by the settings' own
  // handler and by the saved data directly, and each way must reach both screens.
  const auto expectShown = [&](bool isOn) {
    _driver->Step();
    EXPECT_EQ(GameDataManager::Vibration(), isOn);
    EXPECT_EQ(hud._vibrateOn->IsActive(), isOn);
    EXPECT_EQ(hud._vibrateOff->IsActive(), !isOn);
    EXPECT_EQ(settings._vibrateOn->IsActive(), isOn);
    EXPECT_EQ(settings._vibrateOff->IsActive(), !isOn);
  };
  expectShown(true);
  playtest::TapControl(*_driver, "Vibration");
  expectShown(false);
  settings.OnVibrationClicked();
  expectShown(true);
  GameDataManager::SetVibration(false);
  expectShown(false);
}

// Switched off and on again while open or closing, as the HUD is under a meta-game, the settings leave nothing over the
// game: before, their dimmer stayed, open or invisible, with no button that closed it.
TEST_F(ScreensInGameTest, TheSettingsSwitchedOffAndOnLeaveNothingOverTheGame) {
  Start();
  ReachPlay();
  auto& settings = OnlyOne<SettingsPopUp>();
  Object& hud = OnlyOne<UI::Panels::GamePanelUI>().GetObject();
  // The first round switches the HUD off with the settings fully open, the second .05 s after the
  // tap on close, while they are still closing.
  for (const bool isClosing : {false, true}) {
    playtest::TapControl(*_driver, "Settings");
    _driver->Wait(1);
    if (isClosing) {
      playtest::TapControl(*_driver, "CloseSettings");
      _driver->Wait(.05);
    }
    hud.SetActive(false);
    _driver->Step();
    hud.SetActive(true);
    _driver->Wait(1);
    // Asks what would receive a touch at the middle of the screen, so a dimmer that is invisible
    // but still catches touches is found too. Nothing at all being there is also fine.
    const Object* reached = Input::HandlerAt(Screen::Size() / 2.f);
    EXPECT_FALSE(reached && reached->IsUnder(settings.GetObject())) << isClosing;
  }
}

TEST_F(ScreensInGameTest, AfterAGrantedVideoTheItemCanNoLongerBeDeclined) {
  // The fill cases at the end go from 0.25 to 0.5 in one level, so 0.75 is one such step short of
  // a full reward, which brings up the item popup.
  Start("{}", R"({"__GAINEDPERCENTAGEKEY__": 0.75})");
  ReachPlay();
  int claimed = 0;
  int declined = 0;
  auto& hud = OnlyOne<UI::Panels::GamePanelUI>();
  UI::Popups::LevelCompletePopupUI::RewardedObjectClaimed.Add(&hud, [&](auto) { ++claimed; });
  UI::Popups::LevelCompletePopupUI::RewardedObjectNotClaimed.Add(&hud, [&] { ++declined; });

  GameManager::UIManager().ChangeToPopup(UIManager::PopupTypes::LevelCompletePopup, true);
  auto& item = *AllOf<ItemAcquiredPopupUI>()[0];
  // "No thanks" must have been on offer before the video's result, or the taps below would have
  // nothing to decline.
  ASSERT_TRUE(WaitUntil([&] { return item.GetObject().IsActiveInHierarchy() && playtest::FindControl("No thanks"); }));
  SendResult("GetRewardedItem", true);
  // Taps for about a second (20 times .05 s), looking the button up anew each time, so any moment
  // in which it can still be reached after the grant is caught.
  for (int i = 0; i < 20; ++i) {
    if (const auto decline = playtest::FindControl("No thanks")) _driver->Tap(*decline);
    _driver->Wait(.05);
  }
  EXPECT_EQ(claimed, 1);
  EXPECT_EQ(declined, 0);
  EXPECT_TRUE(WaitUntil([] { return !UIManager::ActivePopupType(); }));
}

TEST_F(ScreensInGameTest, TheNextLevelIsInPlayWithinFourSecondsOfAWinWithoutATap) {
  Start(R"({"LevelOrder": "\"Fb\",\"Fc\"", "InterstitialShowGap": 600, "AftRewIntShowGap": 600})");
  ReachPlay();
  Managers::MiniGameSystemManager::CurrentMiniGameManager()->FinishMiniGame(true);
  // The index counts from zero, so 1 is the second level. The index alone is not enough: the level
  // must also be playable within the four seconds.
  EXPECT_TRUE(WaitUntil(
      [] { return Managers::LevelManager::Session().CurrentLevelIndex() == 1 && playtest::IsLevelInPlay(); }, 4));
}

TEST_F(ScreensInGameTest, ATapOnNextAsThePopupGoesByItselfStaysOutOfTheNextLevel) {
  Start(R"({"LevelOrder": "\"Fb\",\"Fc\"", "InterstitialShowGap": 600, "AftRewIntShowGap": 600})");
  ReachPlay();
  Managers::MiniGameSystemManager::CurrentMiniGameManager()->FinishMiniGame(true);
  std::optional<Vec2> next;
  // The button's place is kept while it can still be found, because the press comes after the
  // popup has begun to leave.
  ASSERT_TRUE(WaitUntil([&] { return (next = playtest::FindControl("Next")).has_value(); }));
  bool advanced = false;
  UI::Popups::LevelEndPopupUI::NextLevelClicked.Add(&Scene::Root(), [&] { advanced = true; });
  ASSERT_TRUE(WaitUntil([&] { return advanced; }));
  _driver->Step();
  // Pressed and held instead of tapped, so that the object that took the touch can be asked for
  // while the finger is down.
  _driver->Press(*next);
  const Object* pressed = Input::PressedBy(Input::Touches().front());
  ASSERT_NE(pressed, nullptr);
  // The leaving popup must still take the touch itself; otherwise it would fall through to the
  // next level.
  EXPECT_TRUE(pressed->IsUnder(OnlyOne<UI::Popups::LevelEndPopupUI>().GetObject()));
  _driver->Lift();
  // The listener belongs to the scene root and writes to a local variable, so it is removed before
  // that variable goes out of scope.
  UI::Popups::LevelEndPopupUI::NextLevelClicked.RemoveAll(&Scene::Root());
}

TEST_F(ScreensInGameTest, PopupsOpenedWithoutTheirParametersStillShow) {
  Start();
  ReachPlay();
  UIManager& manager = GameManager::UIManager();
  // An int is not the parameter this popup expects. It has to log an error about its content
  // template and still show a "Retry" button, so that the player is not stuck.
  manager.ChangeToPopup(UIManager::PopupTypes::HeavenRewardedOptionPopup, 42);
  EXPECT_THAT(TakeLogged(LogType::Error), testing::Contains(testing::HasSubstr("content template")));
  EXPECT_TRUE(WaitUntil([] { return playtest::FindControl("Retry").has_value(); }));
  // Without its parameter the level-end popup opens with no heaven transition, and it must still
  // leave by itself so that play can go on.
  manager.ChangeToPopup(UIManager::PopupTypes::LevelEndPopup);
  EXPECT_FALSE(manager.Transitions().at(UIManager::TransitionParticleTypes::HeavenParticles)->IsOpen());
  EXPECT_TRUE(WaitUntil([] { return !UIManager::ActivePopupType(); }));
  playtest::ReachPlay(*_driver);
}

// `flag` is the parameter given to the popup and decides whether the heaven transition opens.
// `expectedFill` is the fill reported from a saved 0.25 under that remote config.
struct FillCase {
  const char* name;
  const char* remoteConfig;
  bool flag;
  float expectedFill;
};

class LevelCompleteTest : public ScreensInGameTest, public testing::WithParamInterface<FillCase> {};

TEST_P(LevelCompleteTest, OpensFromEitherFlagAndReportsAFillThatIsANumber) {
  Start(GetParam().remoteConfig, R"({"__GAINEDPERCENTAGEKEY__": 0.25})");
  ReachPlay();
  // Optional, because the last case expects a fill of 0, which must be told apart from no report
  // at all.
  std::optional<float> reported;
  auto& hud = OnlyOne<UI::Panels::GamePanelUI>();
  UI::Popups::LevelCompletePopupUI::RewardFillPercentageChanged.Add(&hud, [&](float fill) { reported = fill; });
  UIManager& manager = GameManager::UIManager();
  const auto& transition = *manager.Transitions().at(UIManager::TransitionParticleTypes::HeavenParticles);

  manager.ChangeToPopup(UIManager::PopupTypes::LevelCompletePopup, GetParam().flag);
  EXPECT_EQ(transition.IsOpen(), GetParam().flag);
  auto& popup = OnlyOne<UI::Popups::LevelCompletePopupUI>();
  EXPECT_THAT(popup.GetObject().GetAllInChildren<UI::Popups::LevelCompletePopupVariantUI>(), testing::SizeIs(1));
  ASSERT_TRUE(playtest::AnswerPromptsUntil(
      *_driver, [] { return !UIManager::ActivePopupType(); }, 20));
  ASSERT_TRUE(reported);
  EXPECT_FLOAT_EQ(*reported, GetParam().expectedFill);
}

// In the last case both reward settings are 0. A fill divided by such a requirement would be
// infinite or not a number, and EXPECT_FLOAT_EQ fails on either; the expected report is a plain 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelCompleteTest,
    testing::Values(FillCase{"WithTheTransition", "{}", true, .5f}, FillCase{"WithoutIt", "{}", false, .5f},
                    FillCase{"NothingRequired", R"({"FTRLCAFReward": 0, "RLCGAFReward": 0})", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
