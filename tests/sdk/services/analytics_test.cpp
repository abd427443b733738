/*
 * Sends events, ad revenue and level calls through the SDK, then compares what the two analytics
 * clients and the attribution client wrote to their files. `Tracking` hooks the game's level to
 * `_level`, so a test changes level by assigning it. Values put in `_stored` before `Start` stand
 * for an earlier run and decide which revenue milestones are still to be sent. Several tests delay
 * or silence a client to see that events are kept until it can take them.
 */
#include "engine/ui/button.h"
#include "sdk/core/sdk_config.h"
#include "sdk/services/ads/ad_records.h"
#include "sdk/services/analytics/in_game_analytics_provider.h"
#include "tests/sdk/services/services_test.h"

namespace testing_support {
namespace {

class Tracking : public ServicesTest {
 protected:
  Tracking() {
    // The hooks read `_level` at the moment they are called, so an assignment in a test takes
    // effect at the next event.
    InGameAnalyticsProvider::SetGameHooks({[this] { return _level; }, [this] { return _level ? "Fb" : _noTag; }});
  }

  // Sends the event of an interstitial's start straight onto the bus, so no ad has to load or be
  // shown and the revenue can be any value, even none.
  static void Earn(std::optional<double> revenue) {
    ZembrixSDK::SendSDKEvent("InternalAnalytic_OnAdIntStart",
                             ZembrixAdInfo{.AdType = ZembrixAdType::INTERSTITIAL, .Revenue = revenue});
  }

  std::optional<int> _level;
  // A named empty optional gives the conditional in the hook its type: "Fb" converts to it,
  // whereas "Fb" and `std::nullopt` have no common type.
  const std::optional<std::string> _noTag;
};

TEST_F(Tracking, ClientAGetsItsQueueInOrderWithClientBsFieldsAndItsOwnTypes) {
  // `Start` runs only ten frames, so client A is not up yet and the first two events have to wait
  // in its queue.
  Local().analyticsA._latencySeconds = 1;
  Start();
  ZembrixSDK::SendAnalyticEvent("T_first", {{"m_time", 12.5}, {"Level", 7}, {"Won", true}, {"Empty", nullptr}});
  // The platform list keeps this event out of client B's file.
  ZembrixSDK::SendAnalyticEvent("T_onlyA", {}, {{"SelectedPlatforms", std::vector<std::string>{"FIREBASE"}}});
  RunSeconds(1);
  ZembrixSDK::SendAnalyticEvent("T_late");

  EXPECT_THAT(Names(kFileA, "T_"), ElementsAre("T_first", "T_onlyA", "T_late"));
  EXPECT_THAT(Names(kFileB, "T_"), ElementsAre("T_first", "T_late"));
  Json a = Last(kFileA, "T_first");
  EXPECT_EQ(a["m_time"], 12.5);
  // Client A gets the level as text but `m_time` as a number; client B gets the number 7 and the
  // flag as the text "True".
  EXPECT_EQ(a["Level"], "7");
  EXPECT_EQ(a["event_name"], "T_first");
  EXPECT_FALSE(a.contains("Empty"));
  Json b = Last(kFileB, "T_first");
  EXPECT_EQ(b["Level"], 7);
  EXPECT_EQ(b["Won"], "True");
  // Both hooks return nothing here: the tag falls back to "-1", while the index is left out.
  EXPECT_EQ(b["LevelTag"], "-1");
  EXPECT_FALSE(b.contains("LevelIndex"));
  // The number is shared by both clients: T_onlyA comes right after T_first, though client B never
  // receives it.
  EXPECT_EQ(Last(kFileA, "T_onlyA")["sequence_id"], std::to_string(b["sequence_id"].get<int>() + 1));
}

TEST_F(Tracking, ProgressNamesTheControlTouchedLast) {
  Start();
  engine::Object& page = engine::Scene::Root().AddChild("P");
  page.Add<engine::ui::Canvas>();
  engine::ui::AddRect(page, "B", {.size = {200, 200}}).Add<engine::ui::Button>();
  const auto trigger = [] {
    return InGameAnalyticsProvider::GetGameProgressTracingParameters().Get("TriggerAction").ToString();
  };
  EXPECT_EQ(trigger(), "[NO_CLICKS_YET]");
  // The finger stays down, so the first reading is taken during the touch. After the lift the path
  // is a remembered one, which the prefix tells, and a tap beside the button empties it.
  Press({540, 960});
  EXPECT_EQ(trigger(), "P/B");
  Lift();
  RunFrames();
  EXPECT_EQ(trigger(), "[CachedTrack(Up)]P/B");
  Tap({50, 1500});
  EXPECT_EQ(trigger(), "");
}

TEST_F(Tracking, RevenueBeforeClientAStartsIsKeptAndRepeatsNoMilestone) {
  _stored = {{"USER_CONSENT", true}, {"TL_estLTV_INT", 0.046}, {"_lastSentEstLTV", 0.046}};
  Local().analyticsA._latencySeconds = 1;
  Local().attribution._conduct = Conduct::Silent;
  Start();
  // Only the first two amounts count: 0.046 + 0.004 + 0.0035 = 0.0535. NAN, the negative amount
  // and the missing one leave the sum alone, but all five raise the count.
  for (const std::optional<double> revenue : {std::optional(.004), {.0035}, {NAN}, {-1.}, {}}) Earn(revenue);
  ZembrixSDK::SendSDKEvent("MediationBan_OnAdRevenuePaidEvent", ZembrixAdInfo{.Revenue = INFINITY});
  RunSeconds(1);
  EXPECT_TRUE(std::isfinite(UserData::Load("TL_estLTV_ALL", 0.)));
  EXPECT_DOUBLE_EQ(UserData::Load("TL_estLTV_INT", 0.), .0535);
  EXPECT_EQ(UserData::Load("TL_count_INT", 0), 5);
  // Starts after the stored 0.046. Steps are 0.001 up to 0.050 and 0.002 from there; 0.0535 counts
  // as 0.054, so that milestone is reached.
  EXPECT_THAT(Names(kFileA, "TL_conv"), ElementsAre("TL_conv_est_0f047", "TL_conv_est_0f048", "TL_conv_est_0f049",
                                                    "TL_conv_est_0f050", "TL_conv_est_0f052", "TL_conv_est_0f054"));
  EXPECT_EQ(Last(kFileA, "AD_INT_START")["adjust_ad_id"], "NOT-SET");
}

TEST_F(Tracking, ANegativeAdCountIsDamagedAndCountsOnFromZero) {
  _stored = {{"USER_CONSENT", true}, {"TL_count_INT", -1}};
  Start();
  Earn(.002);
  // The damaged count is taken as 0 before this ad is added; adding to the stored -1 would give 0.
  EXPECT_EQ(UserData::Load("TL_count_INT", 0), 1);
  EXPECT_THAT(TakeLogged(LogType::Error), Contains(HasSubstr("TL_count_INT is damaged")));
}

TEST_F(Tracking, OneLargeRevenuePassesEveryMilestoneAndGoalOnItsWay) {
  Start();
  Earn(.734);
  Earn(.001);
  const std::vector<std::string> milestones = Names(kFileA, "TL_conv");
  // 0 to 0.050 in steps of 0.001 makes 51, up to 0.100 by 0.002 another 25, up to 0.600 by 0.005
  // another 100, and 0.61 to 0.73 by 0.01 the last 13. The second ad brings 0.735, still below
  // 0.74.
  EXPECT_EQ(milestones.size(), 51u + 25 + 100 + 13);
  EXPECT_EQ(milestones.back(), "TL_conv_est_0f730");
  // The second ad must not send a goal again that the first one has already passed.
  EXPECT_EQ(Lines(kAttributionFile, "s4mk8d").size(), 1u);
  EXPECT_EQ(Lines(kAttributionFile, "v6qc2n").size(), 1u);
  EXPECT_EQ(Last(kAttributionFile, "m4rt8c")["ShowOrder"], "2");
  // The impression carries the revenue of its own ad, not the running total.
  EXPECT_EQ(Last(kFileA, "ad_impression")["value"], .001);
}

// One entry of the user data as an earlier run might have left it, with the number of milestones
// it should lead to.
struct StoredLtv {
  const char* key;
  double amount;
  size_t milestones;  ///< Sent by a start in which an interstitial earns 0.002.
};

class DamagedLtv : public Tracking, public testing::WithParamInterface<StoredLtv> {};

// No start sends more than a handful of milestones, whatever the file holds.
TEST_P(DamagedLtv, StartsWithAHandfulOfMilestonesAtMost) {
  _stored = {{"USER_CONSENT", true}, {GetParam().key, GetParam().amount}};
  Start();
  Earn(.002);
  EXPECT_EQ(Names(kFileA, "TL_conv").size(), GetParam().milestones);
  EXPECT_LE(std::abs(UserData::Load("TL_estLTV_ALL", 0.)), 100);
  TakeLogged(LogType::Error);
}

// The rows lie on both sides of the accepted range: 50 is used as it stands, while -5 and 1000 are
// treated as damaged, and so are the extremes. A damaged amount starts again from zero, which
// gives three milestones after earning 0.002.
INSTANTIATE_TEST_SUITE_P(Stored, DamagedLtv,
                         testing::Values(StoredLtv{"_lastSentEstLTV", -1e308, 3},  // damaged: 0, 0.001 and 0.002
                                         StoredLtv{"_lastSentEstLTV", 0x1p63, 3}, StoredLtv{"_lastSentEstLTV", -5, 3},
                                         StoredLtv{"TL_estLTV_Banner", 1000, 3}, StoredLtv{"TL_estLTV_Banner", 1e6, 3},
                                         StoredLtv{"TL_estLTV_Banner", 50, 5}));  // sound, but its milestones lost

TEST_F(Tracking, LevelGoalsAheadAreSentOneAtATimeAndAMalformedListHasNone) {
  // One bad entry discards the whole list, so "good" is not sent either, although the revenue
  // below passes 0.1. The list is set in `prepare`, before the services' hooks run.
  Start([] { SDKConfig::SetConfig(SDKConfigKeys::STR_SPECIAL_FORMATTED_ROAS_GOAL_POINTS, "good=0.1&bad"); });
  EXPECT_THAT(TakeLogged(LogType::Error), Contains(HasSubstr("is not a list of goals")));
  Earn(1);
  EXPECT_THAT(Lines(kAttributionFile, "good"), IsEmpty());

  // The list is deliberately out of order. Starting at level 25 leaves L20 behind; the jump to 45
  // makes L30 and L40 due, and L60 stays ahead.
  SDKConfig::SetConfig(SDKConfigKeys::STR_SPECIAL_FORMATTED_LEVEL_COMPLETE_GOAL_POINTS, "L40=40&L20=20&L30=30&L60=60");
  _level = 25;
  ZembrixSDK::TrackLevelStart();
  _level = 45;
  // The result is not needed: asking for the level is what sends the next due goal, one for each
  // call.
  InGameAnalyticsProvider::GetCurrentLevelIndex();
  EXPECT_THAT(Names(kAttributionFile, "L"), ElementsAre("L30"));
  ZembrixSDK::TrackLevelEnd();
  EXPECT_THAT(Names(kAttributionFile, "L"), ElementsAre("L30", "L40"));
}

TEST_F(Tracking, AttributionDropsAnEventWithAnEmptyParameterAndReportsARejection) {
  Start();
  _level = 5;
  ZembrixSDK::SendAppTrackingEvent("empty", {{"key", nullptr}});
  ZembrixSDK::SendIAPTrackingEvent("buy", "t1", 2.5, "EUR", {}, InGameAnalyticsProvider::WithGameProgress());
  // One null parameter drops the whole event, and the failure is logged as an error rather than
  // thrown at the caller.
  EXPECT_THAT(Lines(kAttributionFile, "empty"), IsEmpty());
  EXPECT_THAT(TakeLogged(LogType::Error), Contains(HasSubstr("Exception in ZembrixAdjust.TrackEvent -> ")));
  EXPECT_EQ(Last(kAttributionFile, "buy")["revenue"], 2.5);
  EXPECT_EQ(Last(kAttributionFile, "buy")["LevelIndex"], "5");
  EXPECT_EQ(UserData::Load("TL_Campaign", ""), "NULL_CAMPAIGN");
  EXPECT_EQ(UserData::Load("TL_CGI", 0), 1);

  Local().attribution._conduct = Conduct::Failing;
  ZembrixSDK::SendAppTrackingEvent("refused");
  // The refusal comes back through a callback and is then reported to client A, which takes a few
  // frames.
  RunFrames(2);
  EXPECT_EQ(Last(kFileA, "ZembrixAdjust.OnEventFailure")["EventToken"], "refused");
}

TEST_F(Tracking, ALevelIsTimedWithoutTheBackgroundAndSampledWhileTimeStands) {
  Start();
  ZembrixSDK::TrackLevelStart();
  ZembrixSDK::TrackLevelEnd();
  // No frame ran during this level, so there is no rate to take a median of, and -1 is sent.
  EXPECT_EQ(Last(kFileB, "SDK_Health_FPS")["median_fps"], -1);

  ZembrixSDK::TrackLevelStart();
  // Game time stands still from here on, so durations and frame rates have to come from real time.
  engine::Time::SetScale(0);
  RunSeconds(2.1);
  Tap({500, 900});
  for (int frame = 0; frame < 90; ++frame) {
    // Together with the step in `RunFrames` each frame lasts two frame times, so 90 of them take 3
    // s at 30 fps. With the 126 frames at 60 fps before, the lower quartile is 30 and the upper
    // one 60.
    _clock.Advance(kFrame);
    RunFrames();
  }
  engine::Application::SetBackground(true);
  // These 40 s must not show up in the level's duration, which stays at 2 + 3 = 5 s.
  _clock.Advance(40);
  engine::Application::SetBackground(false);
  ZembrixSDK::TrackLevelEnd();

  EXPECT_EQ(Lines(kFileB, "SDK_LevelFirstTouch").size(), 1u);
  Json level = Last(kFileB, "SDK_LevelComplete");
  EXPECT_EQ(level["m_LevelDurationInSeconds"], 5);
  EXPECT_EQ(level["m_LevelFirstTouchDelayInSeconds"], 2);
  EXPECT_EQ(level["m_LevelDurationFromFirstTouch"], 3);
  Json rate = Last(kFileB, "SDK_Health_FPS");
  EXPECT_EQ(rate["max_fps"], 60);
  EXPECT_EQ(rate["third_quartile_fps"], 60);
  EXPECT_EQ(rate["first_quartile_fps"], 30);
}

TEST_F(Tracking, StartUpIsTimedToTheFirstTouchAfterTheReadyReport) {
  Start();
  // This tap comes before the ready report and must not count. Of the two later taps only the
  // first does, 2 s after the report.
  Tap({500, 900});
  ZembrixSDK::TrackAppBecameAvailableToInteract();
  RunSeconds(2);
  Tap({500, 900});
  Tap({500, 900});
  ASSERT_EQ(Lines(kFileA, "FirstUserInteraction").size(), 1u);
  EXPECT_NEAR(Last(kFileA, "FirstUserInteraction")["m_duration_AppOpenToTouch"],
              Last(kFileA, "AppIsReadyToInteract")["m_duration_AppOpenToInteractable"].get<double>() + 2, .05);
}

}  // namespace
}  // namespace testing_support
