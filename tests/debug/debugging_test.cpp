/*
 * Exercises the debug menu through a running engine: config pages, popups, resolution steps, the
 * analytics window, overlays and the stored test-suite flag. The tests call the static debug
 * functions, let frames pass, then read the outcome back from the scene, the log or the stored
 * user data. Popups are found by a scene search and worked through their own buttons, so a popup
 * test needs RunFrames between a click and the check that follows it. Analytics events and frame
 * updates are sent over the SDK's event channel, not handed to the window or the counter directly.
 */
#include "debug/sdk/debugging.h"

#include <gmock/gmock.h>

#include "debug/popups/in_game_popups.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "sdk/core/payloads.h"
#include "sdk/core/sdk_config.h"
#include "sdk/core/user_data.h"
#include "sdk/core/zembrix_sdk.h"
#include "sdk/services/stored_keys.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using namespace com::zembrix::sdk;
using namespace com::zembrix::sdk::Internal;
using com::zembrix::ingamepopups::InGamePopup;
using com::zembrix::ingamepopups::InGamePopups;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DebuggingTest : public testing_support::EngineTest {
 protected:
  /// The open popups, oldest first, by title.
  std::vector<InGamePopup*> Popups() { return Scene::FindAll<InGamePopup>(); }

  // Buttons that are switched off are left out, so the result is what the popup offers now, in
  // child order.
  std::vector<std::string> Buttons(const InGamePopup& popup) {
    std::vector<std::string> labels;
    for (Object* button : popup._buttonsField->Children()) {
      if (button->IsActive()) labels.push_back(button->GetInChildren<ui::Text>()->_text);
    }
    return labels;
  }

  // Raises the button's click directly, without a touch or a raycast, and takes the first button
  // whose label matches. FAIL leaves only this helper; the calling test goes on after a missing
  // label.
  void Click(const InGamePopup& popup, std::string_view label) {
    for (Object* button : popup._buttonsField->Children()) {
      if (button->GetInChildren<ui::Text>()->_text == label) return button->Get<ui::Button>()->Clicked();
    }
    FAIL() << "No button " << label;
  }
};

TEST_F(DebuggingTest, ConfigValuesPageByFourAndHideSecrets) {
  SDKConfig::SetConfig(SDKConfigKeys::STR_GAMEANALYTICS_SECRET_KEY_ANDROID, "do-not-show");
  const std::vector<std::string> pages = Debugging::ConfigPages();
  // The page count also stands in the titles and in the loop bound below, so config values that
  // add a page change all of them. The ASSERT guards pages[7].
  ASSERT_EQ(pages.size(), 11u);
  EXPECT_THAT(pages.front(), testing::StartsWith("STR_IRON_SRC_APP_KEY_IOS :\n"));
  // The secret must be absent from the whole listing; the next check shows that its key is still
  // listed, with stars for the value.
  for (const std::string& page : pages) EXPECT_THAT(page, Not(HasSubstr("do-not-show")));
  EXPECT_THAT(pages[7], HasSubstr("STR_GAMEANALYTICS_SECRET_KEY_ANDROID :\n********"));

  Debugging::ShowConfigValues();
  RunFrames();
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(Popups()[0]->_titleText->_text, "SDK Configuration[1/11]");
  EXPECT_THAT(Buttons(*Popups()[0]), ElementsAre("Next", "Close"));

  Click(*Popups()[0], "Next");
  RunFrames();
  // An ASSERT, because the lines below index the first popup and would read past an empty list.
  ASSERT_EQ(Popups().size(), 1u) << "Next closes the page it was on";
  EXPECT_EQ(Popups()[0]->_titleText->_text, "SDK Configuration[2/11]");
  EXPECT_THAT(Buttons(*Popups()[0]), ElementsAre("Next", "Prev", "Close"));
  // Page 2 is open here, so nine clicks (page = 2 to 10) lead to page 11, where Next is no longer
  // offered.
  for (int page = 2; page < 11; ++page) {
    Click(*Popups()[0], "Next");
    RunFrames();
  }
  EXPECT_THAT(Buttons(*Popups()[0]), ElementsAre("Prev", "Close"));
  Click(*Popups()[0], "Close");
  RunFrames();
  EXPECT_TRUE(Popups().empty());
}

TEST_F(DebuggingTest, PopupsAreIndependentAndAPlainCloseButtonSaysOk) {
  int taps = 0;
  InGamePopups::ShowPopup({"One", nullptr}, {"first", nullptr}, {}, {});
  // The last argument, false, keeps the popup open after a tap: once Stay has run, both popups are
  // still there.
  const InGamePopup::ButtonInfo stay(
      "Stay", [&] { ++taps; }, nullptr, false);
  std::string styledBefore;
  // The callback notes what the title holds at the moment it is styled. No OK button is passed
  // here either, yet the popup shows one after Stay.
  InGamePopups::ShowPopup({"Two", [&](ui::Text& text) { styledBefore = text._text; }}, {"second", nullptr}, {},
                          std::span(&stay, 1));
  RunFrames();
  ASSERT_EQ(Popups().size(), 2u);
  EXPECT_EQ(styledBefore, "") << "Styling comes before the text";
  EXPECT_THAT(Buttons(*Popups()[0]), ElementsAre("OK"));
  EXPECT_THAT(Buttons(*Popups()[1]), ElementsAre("Stay", "OK"));
  Click(*Popups()[1], "Stay");
  RunFrames();
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(Popups().size(), 2u);
  Click(*Popups()[0], "OK");
  RunFrames();
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(Popups()[0]->_titleText->_text, "Two");
}

TEST_F(DebuggingTest, ResolutionStepsKeepToWhatCanBeDrawn) {
  Graphics::SetResolution({1080, 1920});
  Debugging::IncrResolution();
  const IVec2 larger = Graphics::Resolution();
  // A full step up is a quarter more: 1080 x 1920 becomes 1350 x 2400. A smaller growth also
  // passes, for a device whose limit lies below that.
  EXPECT_TRUE(larger == IVec2(1350, 2400) || (larger.x < 1350 && larger.x > 1080)) << Debugging::Resolution();
  Graphics::SetResolution({1080, 1920});
  Debugging::DecrResolution();
  // A step down takes a quarter off: 1080 * .75 = 810 and 1920 * .75 = 1440.
  EXPECT_EQ(Debugging::Resolution(), "810 x 1440");
  Graphics::SetResolution({1, 1});
  Debugging::DecrResolution();
  // Three quarters of 1 would be cut to 0, which is no size to draw at, so the step has to stop at
  // 1.
  EXPECT_EQ(Graphics::Resolution(), IVec2(1, 1));
  // Growth has to start from 1, where a quarter more is cut back to 1 again; without rounding up,
  // the size would be stuck there.
  for (int i = 0; i < 60; ++i) Debugging::IncrResolution();
  EXPECT_GT(Graphics::Resolution().x, 1);
  EXPECT_LT(Graphics::Resolution().x, 1 << 20) << "Stays within what a driver can allocate";
}

TEST_F(DebuggingTest, TheEventsWindowStampsAndFiltersByWhatANameContains) {
  // 3725 s = 3600 + 2 * 60 + 5, so one hour, two minutes and five seconds.
  EXPECT_EQ(EventTimeText(3725), "01:02:05");
  Debugging::ShowAnalyticEvents();
  Debugging::ShowAnalyticEvents();  // already open
  AnalyticEventsWindow& window = *Debugging::EventsWindow();
  auto send = [](std::string name) {
    ZembrixSDK::SendSDKEvent(ZembrixEvent::InternalAnalytics::kEventOccuredForAllPlatforms,
                             AnalyticsEvent{std::move(name), std::make_shared<Dictionary>(Dictionary{{"n", 1}})});
  };
  auto names = [&] {
    std::vector<std::string> shown;
    for (const auto& entry : window.Shown()) shown.push_back(entry.name);
    return shown;
  };
  send("GD_Start");
  send("UI_Tap");
  // A payload of another type must be passed over: the full list below holds four entries and none
  // comes from this line.
  ZembrixSDK::SendSDKEvent(ZembrixEvent::InternalAnalytics::kEventOccuredForAllPlatforms, Value("not an event"));
  window.SetFilter("GD_");
  EXPECT_THAT(names(), ElementsAre("GD_Start"));
  send("GD_LevelComplete");
  send("UI_Close");
  // The newest comes first. UI_Close arrived while the filter hid it, yet it appears once the
  // filter is cleared, so filtering affects what is shown and not what is kept.
  EXPECT_THAT(names(), ElementsAre("GD_LevelComplete", "GD_Start"));
  window.SetFilter("");
  EXPECT_THAT(names(), ElementsAre("UI_Close", "GD_LevelComplete", "UI_Tap", "GD_Start"));
  EXPECT_THAT(window.Shown().front().parameters, ElementsAre(std::pair<std::string, std::string>("n", "1")));

  Debugging::CloseAnalyticEvents();
  RunFrames(2);
  EXPECT_FALSE(Debugging::IsAnalyticsOpen());
  EXPECT_EQ(Scene::Root().FindChild("~BlockerCanvas"), nullptr);
}

TEST_F(DebuggingTest, OverlaysToggleAndTheFrameRateCountsRealFrames) {
  Debugging::TimeScale();
  Debugging::TimeScale();
  // Each call flips the overlay: two calls leave it off, the third leaves it on.
  EXPECT_FALSE(Debugging::IsTimeScaleShown());
  Debugging::TimeScale();
  EXPECT_TRUE(Debugging::IsTimeScaleShown());
  EXPECT_TRUE(ScreenDrawer::Exists("TimeScaleDrawer"));

  FpsSampler sampler;
  // The average stays 0 until the tenth sample completes a batch: 10 frames in 10/60 s give 60.
  for (int i = 0; i < 9; ++i) sampler.Sample(1.f / 60);
  EXPECT_EQ(sampler.average, 0);
  sampler.Sample(1.f / 60);
  EXPECT_NEAR(sampler.average, 60, 1e-3);

  Debugging::ToggleFPSCounter();
  // With time stopped the scaled frame time is 0 and gives no rate, so the counter has to measure
  // real time.
  Time::SetScale(0);
  for (int frame = 0; frame < 12; ++frame) {
    RunFrames();
    // The update event is sent by hand after each frame. Twelve rounds are more than the ten
    // samples that the sampler above needed.
    ZembrixSDK::SendSDKEvent(ZembrixEvent::Engine::kOnUpdate);
  }
  EXPECT_TRUE(ScreenDrawer::Exists("FPS Counter"));
  EXPECT_NEAR(Debugging::ShownFrameRate(), 60, .5) << "Frames count by real time at time scale 0";
  Debugging::ToggleFPSCounter();
  EXPECT_FALSE(ScreenDrawer::Exists("FPS Counter"));
}

TEST_F(DebuggingTest, TheTestSuiteIsArmedForTheNextRunWithOneNotice) {
  EXPECT_EQ(Debugging::CopyUserId(), "");
  Debugging::ShowMediationDebugger();
  EXPECT_TRUE(UserData::Load(StoredKey::kAdTestSuite, false));
  EXPECT_TRUE(ScreenDrawer::Exists("__PleaseRestartApp"));
  // The second request finds the notice by its name, logs that and adds no other, so one drawer
  // host is left.
  Debugging::ShowMediationDebugger();
  EXPECT_THAT(TakeLogged(LogType::Log), testing::Contains(HasSubstr("already exists: __PleaseRestartApp")));
  RunFrames(2);
  EXPECT_EQ(Scene::FindAll<ScreenDrawer::ScreenDrawerHost>().size(), 1u);
}

TEST_F(DebuggingTest, AppVersionAndTheCrashTest) {
  EXPECT_THAT(Debugging::AppVersion(), testing::MatchesRegex(".*\\(.*\\)"));
  EXPECT_THROW(Debugging::FakeCrash(), std::runtime_error);
}

}  // namespace
