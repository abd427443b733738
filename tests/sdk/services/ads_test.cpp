/*
 * Runs the whole SDK over its local ad client and checks which interstitial, rewarded and banner
 * requests are served, refused or retried, mostly through the events written to the client files.
 * Tests switch `_conduct` on that client to make it work, fail or stay silent, then run frames so
 * that the SDK can react. `IdleAd` adds a controller that asks for an interstitial after a stretch
 * without touches. The user id test needs no engine and calls its function directly.
 */
#include "sdk/services/ads/ad_user_id.h"
#include "sdk/services/ads/no_touch_interstitial_controller.h"
#include "tests/sdk/services/services_test.h"

namespace testing_support {
namespace {

using engine::Time;

class Ads : public ServicesTest {
 protected:
  void StartWithVideoReady() {
    Start();
    // The listener is added after `Start`, so `_results` holds the answers to the test's own
    // requests, in the order they arrive.
    ZembrixSDK::AddListener("MediationRVHandle_OnRewardedResulted", &_owner, [this](const RewardedResult& result) {
      _results.push_back(fmt::format("{} {}", result.placement, result.isRewarded));
    });
    RunSeconds(1.1);
  }
  // The tap goes to the presenter, and three more frames let the SDK handle it. A tap that comes
  // too early leaves the ad open, so callers check `Showing` where it matters.
  void CloseAfter(double seconds) {
    RunSeconds(seconds);
    _ads.CloseTapped();
    RunFrames(3);
  }

  std::vector<std::string> _results;
};

TEST_F(Ads, BeforeTheClientIsReadyNothingIsOfferedAndTheSwitchesOnlySetTheirFlags) {
  // Has to be set before `Start`; otherwise the client would be ready within the frames that
  // `Start` runs.
  Local().ads._conduct = Conduct::Silent;
  Start();
  EXPECT_FALSE(ZembrixSDK::IsRewardedAdReady());
  EXPECT_THAT(TakeLogged(LogType::Error), Contains("Called Before SDK Initialization : IsRewardedAdReady"));
  ZembrixSDK::DisableInterstitial();
  ZembrixSDK::EnableInterstitial();
  ZembrixSDK::DisableBanner();
  ZembrixSDK::EnableBanner();
  // The last switch counts: the banner is still hidden once the client is ready, until
  // `EnableBanner` is called again.
  ZembrixSDK::DisableBanner();
  EXPECT_THAT(Names(kFileA, "AD_"), IsEmpty());

  Local().ads._conduct = Conduct::Working;
  RunFrames(5);
  EXPECT_TRUE(ZembrixSDK::IsInterstitialAdReady());
  EXPECT_FALSE(_ads.isBannerVisible);
  EXPECT_EQ(ZembrixSDK::GetBannerHeight(false), -1);
  ZembrixSDK::EnableBanner();
  RunFrames(3);
  EXPECT_TRUE(_ads.isBannerVisible);
  EXPECT_GT(ZembrixSDK::GetBannerHeight(false), 0);
  ZembrixSDK::HideBanner();
  EXPECT_FALSE(_ads.isBannerVisible);
}

TEST_F(Ads, AnInterstitialWaitsForItsGapStopsGameTimeAndStartsTheGapAgain) {
  Start();
  ZembrixSDK::ShowInterstitialAd();
  EXPECT_FALSE(Local().ads.Showing());
  // A refused request is still reported, with the reason as its status.
  EXPECT_EQ(Last(kFileA, "AD_INT_OPP")["status"], "gapNotReached");

  RunSeconds(30);
  ZembrixSDK::ShowInterstitialAd();
  CloseAfter(.5);
  ASSERT_TRUE(Local().ads.Showing()) << "too early to close";
  // The scale is changed while the ad holds game time still. Delta has to stay 0 now and be half a
  // frame after closing, so the new scale is neither applied early nor lost.
  Time::SetScale(.5f);
  RunFrames();
  EXPECT_EQ(Time::Delta(), 0);
  CloseAfter(.6);
  EXPECT_NEAR(Time::Delta(), kFrame / 2, 1e-5);
  EXPECT_TRUE(ZembrixSDK::IsInterstitialInGap());
  // The first AD_INT_OPP belongs to the refused request. The next ad is requested while the
  // current one is still open, so that line stands before AD_INT_HIDDEN.
  EXPECT_THAT(Names(kFileA, "AD_INT_"),
              ElementsAre("AD_INT_LOAD_REQUESTED", "AD_INT_LOADED", "AD_INT_OPP", "AD_INT_GOPP", "AD_INT_MOPP",
                          "AD_INT_OPP", "AD_INT_START_IronSource", "AD_INT_DISPLAYED", "AD_INT_REVENUE_PAID",
                          "AD_INT_LOAD_REQUESTED", "AD_INT_HIDDEN", "AD_INT_LOADED"));
  EXPECT_EQ(Last(kAttributionFile, "ad_revenue")["placement"], "NOT-SET");

  // The running gap was started by an interstitial, so the duration for rewarded videos does not
  // end it; only the interstitial's own duration does.
  ZembrixSDK::SetInterstitialGapDurationAfterRewarded(0);
  RunFrames();
  EXPECT_TRUE(ZembrixSDK::IsInterstitialInGap());
  ZembrixSDK::SetInterstitialGapDuration(0);
  RunFrames();
  EXPECT_FALSE(ZembrixSDK::IsInterstitialInGap());
}

TEST_F(Ads, ARequestWhileDisabledIsAnsweredAtOnce) {
  Start();
  std::vector<std::string> hidden;
  Collect("MediationInt_OnAdHiddenEvent", hidden);
  ZembrixSDK::DisableInterstitial();
  ZembrixSDK::ShowInterstitialAdGapless();
  // No frame runs between the request and this check, so the answer has to arrive within the call
  // itself.
  EXPECT_THAT(hidden, ElementsAre(""));
  EXPECT_FALSE(Local().ads.Showing());
}

TEST_F(Ads, EachVideoHasOneResultAndPaysOnlyWhenWatchedToItsEnd) {
  StartWithVideoReady();
  ZembrixSDK::ShowRewardedAd("whole");
  CloseAfter(3.2);
  // A second tap after the video has closed must not produce a second result.
  _ads.CloseTapped();
  ZembrixSDK::ShowRewardedAd("cut");
  CloseAfter(2);
  ZembrixSDK::ShowRewardedAd("away");
  RunFrames(3);
  engine::Application::SetBackground(true);
  // The minute in the background does not count as watching: about 1.5 s in the foreground are too
  // few for the reward.
  _clock.Advance(60);
  engine::Application::SetBackground(false);
  CloseAfter(1.5);
  Local().ads._conduct = Conduct::Failing;
  ZembrixSDK::ShowRewardedAd("broken");
  RunFrames(3);
  EXPECT_THAT(_results, ElementsAre("whole true", "cut false", "away false", "broken false"));
  EXPECT_EQ(Last(kFileA, "AD_REW_SHOW_ERROR")["adNetwork"], "house");
}

TEST_F(Ads, TheGuardAnswersARefusedRequestWithoutRobbingTheVideoThatPlays) {
  StartWithVideoReady();
  // The first "chest" starts the video. The second one gets no answer, since a "chest false" would
  // read as the result of the video that is playing; "wheel" is refused at once.
  for (const char* placement : {"chest", "chest", "wheel"}) {
    FunctionBinder::Run(SDKQuery::Mediation::kShowRewardedAd, placement);
  }
  CloseAfter(3.2);
  EXPECT_THAT(_results, ElementsAre("wheel false", "chest true"));
}

TEST_F(Ads, FailedLoadsWaitLongerEachTimeAndOnlyTheBannerNeverForgets) {
  Local().ads._conduct = Conduct::Failing;
  Start();
  RunSeconds(7.5);
  EXPECT_EQ(Lines(kFileA, "AD_REW_NO_FILL").size(), 4u) << "at 0, 1, 3 and 7 s";
  Local().ads._conduct = Conduct::Working;
  // The waits double: 1, 2, 4, then 8 s. The fifth attempt comes at 15 s, and this run ends at
  // 15.5 s.
  RunSeconds(8);
  ASSERT_TRUE(_ads.isBannerVisible);

  Local().ads._conduct = Conduct::Failing;
  ZembrixSDK::DisableBanner();
  ZembrixSDK::EnableBanner();
  ZembrixSDK::ShowInterstitialAdGapless();
  RunFrames(5);
  Local().ads._conduct = Conduct::Working;
  // The interstitial loaded successfully before, so its wait is back at 1 s.
  RunSeconds(1.2);
  EXPECT_TRUE(ZembrixSDK::IsInterstitialAdReady());
  // The banner's wait went on doubling from 8 to 16 s in spite of its success: a little over 15 s
  // have passed here, and the last second takes it past 16.
  RunSeconds(14);
  EXPECT_FALSE(_ads.isBannerVisible);
  RunSeconds(1);
  EXPECT_TRUE(_ads.isBannerVisible);
}

TEST(AdUserId, IsSixtyFourLettersAndLeavesOutNamesTheSystemDoesNotGive) {
  const uint64_t ticks = 639'000'000'000'000'000 | uint64_t{1} << 62;
  const std::string named[] = {"player", "com.zembrix.glimwash", "81234", "box", "com.zembrix.glimwash", "0.25"};
  const std::string unnamed[] = {"", "com.zembrix.glimwash", "81234", "", "com.zembrix.glimwash", "0.25"};
  const std::string id = MixAdUserId(ticks, unnamed);
  EXPECT_THAT(id, testing::MatchesRegex("[A-Za-y]{64}"));
  // Dropping the empty first name leaves the id unchanged, so an empty name adds nothing to the
  // mix.
  EXPECT_EQ(id, MixAdUserId(ticks, std::span(unnamed).subspan(1)));
  EXPECT_NE(id, MixAdUserId(ticks, named));
}

class IdleAd : public Ads {
 protected:
  // `Start` already runs here, so anything the SDK reads at start-up, such as `_stored`, is too
  // late to set in a test's body.
  void SetUp() override {
    Ads::SetUp();
    Start();
    _controller = engine::Scene::Root().AddChild("Idle").Add<NoTouchInterstitialController>();
    _controller->Enable();
  }

  engine::Ref<NoTouchInterstitialController> _controller;
};

TEST_F(IdleAd, ATouchOrTheLevelsEndCancelsTheCountdown) {
  // Eight seconds fall just short of the idle wait, while 8.5 s are enough in the next test.
  // Without the tap, the second stretch would bring up an ad.
  RunSeconds(8);
  Tap({500, 900});
  RunSeconds(8);
  _controller->Disable();
  RunSeconds(20);
  EXPECT_THAT(Lines(kFileA, "AD_INT_OPP"), IsEmpty());
}

TEST_F(IdleAd, ReportsOneShowEvenAfterRequestsThatShowedNothing) {
  ZembrixSDK::DisableInterstitial();
  // Long enough for the controller to ask while interstitials are disabled. That request shows
  // nothing and must not add to the count of shown ads checked at the end.
  RunSeconds(9);
  ZembrixSDK::EnableInterstitial();
  Tap({500, 900});
  RunSeconds(8.5);
  EXPECT_EQ(Local().ads.Showing(), HouseAd::Interstitial);
  EXPECT_EQ(Last(kFileA, "AD_INT_START")["impSource"], "NoTouch");
  EXPECT_EQ(Lines(kFileA, "AD_INT_SHOWN_NT").size(), 1u);
}

TEST_F(IdleAd, AnAdAfterTheLevelIsNotCountedAsAnIdleOne) {
  ZembrixSDK::DisableInterstitial();
  RunSeconds(9);  // asked for one, and none showed
  _controller->Disable();
  ZembrixSDK::EnableInterstitial();
  RunFrames(3);
  // The controller is already disabled, so this ad must not be credited to its earlier request
  // that went unanswered.
  ZembrixSDK::ShowInterstitialAdGapless("LevelEnd");
  RunFrames(3);
  ASSERT_EQ(Local().ads.Showing(), HouseAd::Interstitial);
  EXPECT_THAT(Lines(kFileA, "AD_INT_SHOWN_NT"), IsEmpty());
}

}  // namespace
}  // namespace testing_support
