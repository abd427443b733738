#include "sdk/core/rating_system.h"
#include "tests/sdk/core/sdk_core_test.h"

namespace {

using namespace engine;
using namespace sdk;
using namespace testing;
using testing_support::SdkCoreTest;

using Facade = SdkCoreTest;

TEST_F(Facade, TheRegistryKeepsShapesApartAndTypesExact) {
  FunctionBinder::Bind("k", Note('a'));
  FunctionBinder::Bind("k", Note('b'));
  FunctionBinder::Bind("k", [](const sdk::Value& value) { return value; });
  FunctionBinder::Bind("empty", engine::Action());
  FunctionBinder::Run("k");
  EXPECT_EQ(_trace, "b");
  EXPECT_FALSE(FunctionBinder::SafeRun("k", 1));
  EXPECT_TRUE(FunctionBinder::SafeRun("empty"));
  EXPECT_THROW(FunctionBinder::Run("k", 1), std::out_of_range);
  EXPECT_EQ(FunctionBinder::Get<int>("k", 7), 7);
  EXPECT_THROW(FunctionBinder::Get<int>("k", int64_t{7}), InvalidCastError);
  EXPECT_THROW(FunctionBinder::Get<int>("k", nullptr), NullValueError);
  EXPECT_EQ(FunctionBinder::Get<std::string>("k", nullptr), "");
}

TEST_F(Facade, AdRequestsFallBackUntilTheServiceIsBound) {
  using namespace ZembrixEvent::Advertisement;
  ZembrixSDK::AddListener(Interstitial::kOnAdHiddenEvent, &_owner,
                          [&](const std::string& text) { _trace += "hidden" + text; });
  ZembrixSDK::AddListener(RewardHandling::kOnRewardedResulted, &_owner, [&](const RewardedResult& result) {
    _trace += result.placement + (result.isRewarded ? "+" : "-");
  });
  ZembrixSDK::ShowInterstitialAd("level");
  EXPECT_EQ(TakeTrace(), "hidden");
  FunctionBinder::Bind(SDKQuery::Mediation::kShowInterstitialAd, [&](std::string_view source) { _trace += source; });
  ZembrixSDK::ShowInterstitialAd();
  EXPECT_EQ(TakeTrace(), "NOT-SET");

  for (const bool isReady : {false, true}) {
    FunctionBinder::Bind(SDKQuery::Mediation::kIsRewardedAdReady, [=] { return isReady; });
    ZembrixSDK::ShowRewardedAd("chest");
    EXPECT_EQ(TakeTrace(), isReady ? "chest-" : "");
  }
}

TEST_F(Facade, AnActionThatNeedsConsentRunsOnce) {
  ZembrixSDK::DoConsentRequiringAction(Note('a'));
  ZembrixSDK::DoConsentRequiringAction(Note('x'), Tracked());
  ZembrixSDK::DoConsentRequiringAction([&](bool isGiven) { _trace += isGiven ? 'b' : '?'; });
  EXPECT_EQ(_trace, "");
  for (int i = 0; i < 2; ++i) ZembrixSDK::SendSDKEvent(ZembrixEvent::Consent::kAccepted);
  EXPECT_EQ(_trace, "ab");
}

TEST_F(Facade, ConsentThatNobodyEverWaitedForRaisesNothing) {
  ZembrixSDK::SendSDKEvent(ZembrixEvent::Consent::kAccepted);
  ZembrixSDK::DoConsentRequiringAction(Note('a'));
  EXPECT_EQ(_trace, "a");
  EXPECT_THAT(TakeLogged(LogType::Error), IsEmpty());
}

TEST_F(Facade, SplitsRemoteLists) {
  EXPECT_THAT(ZembrixSDK::CsvToStringArray(R"("a","","b,c")"), ElementsAre("a", "", "b,c"));
  EXPECT_THAT(ZembrixSDK::CsvToStringArray(""), ElementsAre(""));
}

TEST_F(Facade, APipelineDecidesOnceUnlessItRepeats) {
  bool isVetoed = true;
  Pipeline pipeline;
  pipeline.AddFailCondition([&] { return isVetoed; }).AddSuccessCallback(Note('s')).AddFailCallback(Note('f'));
  pipeline.Evaluate();
  isVetoed = false;
  pipeline.Evaluate();
  EXPECT_EQ(_trace, "f");
  pipeline.SetRunRepeatedly().Evaluate();
  EXPECT_EQ(_trace, "fs");
}

TEST_F(Facade, ReadinessIsAnnouncedOnceWhenAllFourServicesAreUp) {
  ZembrixSDK::AddListener("OnSDKReady", &_owner, Note('r'));
  for (const char* name : {"OnMediationSdkInitializedEvent", "RConf_FetchingCompleted",
                           "InternalAppTracking_AppTrackerInitialized", "Analytics_ANALYTICS_INITIALIZED"}) {
    EXPECT_EQ(_trace, "");
    ZembrixSDK::SendSDKEvent(name);
    RunFrames(3);
  }
  EXPECT_EQ(_trace, "r");
}

TEST_F(Facade, TheRunnerTellsGameTimeFromRealTime) {
  ICoroutineRunner& runner = ZembrixSDK::CoroutineRunner();
  Time::SetScale(0);
  runner.DoAfterSeconds(1, Note('g'));
  runner.DoAfterSecondsRealtime(1, Note('r'));
  runner.DoAfterSecondsRealtime(1, nullptr);
  runner.DoAfterCondition([&] { return !_trace.empty(); }, Note('c'));
  runner.StopCoroutine(runner.DoAfterSecondsRealtime(1, Note('x')));
  RunSeconds(2);
  EXPECT_EQ(_trace, "rc");
}

struct ScriptedStore : ReviewClient {
  void RequestReviewFlow(Done done) override { answer = std::move(done); }
  void LaunchReviewFlow(const std::string& reviewInfo, Done done) override {
    launched.push_back(reviewInfo);
    done({});
  }
  Done answer;
  std::vector<std::string> launched;
};

TEST_F(Facade, TheReviewDialogOpensOnlyAfterASuccessfulRequest) {
  auto client = std::make_unique<ScriptedStore>();
  ScriptedStore& store = *client;
  RatingSystem::UseClient(std::move(client));
  RatingSystem::RatingSystemInit();
  TakeLogged(LogType::Log);
  for (const ReviewClient::Result& result : {ReviewClient::Result{.error = "Busy"}, {.reviewInfo = "ticket"}}) {
    ZembrixSDK::ShowRateUs();
    RunFrames(2);
    store.answer(result);
    RunFrames(2);
  }
  EXPECT_THAT(store.launched, ElementsAre("ticket"));
  EXPECT_THAT(TakeLogged(LogType::Log), ElementsAre("[ZembrixSDK] - [RatingSystem] -> Busy"));
}

}  // namespace
