/*
 * Follows the SDK's start-up through the consent alert and the remote configuration. `ConsentGate`
 * taps the alert's buttons as a player would and checks what is held back until consent is given.
 * `RemoteConfiguration` writes the configuration and cache files before the start and records each
 * completion in `_completions`, where true stands for a fresh fetch and false for falling back to
 * the cache or the defaults. `WithoutClientA` repeats one such start with an analytics client that
 * fails or never answers.
 */
#include "engine/core/device.h"
#include "engine/ui/alert.h"
#include "engine/ui/ui_system.h"
#include "sdk/clients/clients.h"
#include "tests/sdk/services/services_test.h"

namespace testing_support {
namespace {

using engine::ui::Alert;

class ConsentGate : public ServicesTest {
 protected:
  // Waits half a second, then taps the centre of the first visible control with this label. It
  // returns right after the tap, which may change the controls being walked through. `FAIL` ends
  // only this helper, so the test goes on after a missing button.
  void Choose(std::string_view label) {
    RunSeconds(.5);
    for (const auto& control : engine::ui::System::VisibleControls()) {
      if (control.label == label) return Tap(control.area.Center());
    }
    FAIL() << "No button " << label;
  }
};

TEST_F(ConsentGate, ComesBackUntilAcceptedAndOnlyThenStartsAdsAndAttribution) {
  // An empty store makes this a first run; with the fixture's default, the alert would not come
  // up.
  _stored.clear();
  int visits = 0;
  engine::Device::UrlOpened.Add(&_owner, [&] { ++visits; });
  Start();
  // Dismissing the alert is not an answer, and neither is reading the policy: each time the alert
  // has to be back for the next choice.
  Alert::Dismiss();
  Choose("Privacy Policy");
  RunSeconds(1);
  EXPECT_EQ(visits, 1);
  EXPECT_TRUE(Alert::IsShowing());
  // Neither the tracking result nor a line from attribution may exist before the player accepts.
  EXPECT_FALSE(ZembrixSDK::IsEventEmitted("AppTracking_ATTResulted"));
  EXPECT_THAT(Lines(kAttributionFile, ""), IsEmpty());
  EXPECT_THAT(Lines(kFileA, "collection_enabled"), IsEmpty());

  Choose("Continue");
  RunSeconds(1);
  EXPECT_FALSE(Alert::IsShowing());
  EXPECT_TRUE(UserData::Load("USER_CONSENT", false));
  EXPECT_TRUE(ZembrixSDK::IsEventEmitted("OnSDKReady"));
  EXPECT_THAT(Names(kFileA, "CONSENT"), ElementsAre("CONSENT_PP_OPEN", "CONSENT_ACCEPTED"));
  EXPECT_EQ(Last(kAttributionFile, "k3vb7n")["CT"], "Failed") << "held until the client had started";
  EXPECT_THAT(UserData::Load("USER_APP_WISE_UID", ""), testing::MatchesRegex("[A-Za-y]{64}"));
}

TEST_F(ConsentGate, StoredConsentSkipsTheAlertAndReachesALateClientA) {
  // The stored key alone skips the alert, even with the value false. The second entry is broken
  // JSON, which must not stop the start-up.
  _stored = {{"USER_CONSENT", false}, {"IronSrcWorkAround_LastLoadedAdInfo", "{broken"}};
  Local().analyticsA._latencySeconds = 1;
  Start();
  RunSeconds(2);
  EXPECT_FALSE(Alert::IsShowing());
  EXPECT_TRUE(ZembrixSDK::IsEventEmitted("OnSDKReady"));
  // Client A starts a second late, so the consent has to be kept for it and handed over exactly
  // once.
  EXPECT_EQ(Lines(kFileA, "collection_enabled").size(), 1u);
  EXPECT_EQ(Last(kAttributionFile, "t6yq1m")["consent_status"], "1");
}

class RemoteConfiguration : public ServicesTest {
 protected:
  void StartListening() {
    // Subscribes in `prepare`, before the services' hooks, so a completion during the frames of
    // `Start` is recorded too.
    Start([this] { Collect("RConf_FetchingCompleted", _completions); });
  }

  std::vector<bool> _completions;
};

TEST_F(RemoteConfiguration, ConvertsWhatFitsAndAnswersTheDefaultForTheRest) {
  Write("remote-config.json", R"({"InterstitialShowGap": 45, "Text": "x", "Big": 5000000000, "Huge": 1e300,
                                  "Rate": "1.5", "On": true, "ConfigID": "b"})");
  StartListening();
  EXPECT_THAT(_completions, ElementsAre(true));
  EXPECT_EQ(ZembrixSDK::GetInterstitialGapDuration(), 45);
  // The file has no value for this gap, so the default applies.
  EXPECT_EQ(ZembrixSDK::GetInterstitialGapDurationAfterRewarded(), 30);
  EXPECT_EQ(ZembrixSDK::RC_GetLong("Big", 1), 5000000000);
  EXPECT_EQ(ZembrixSDK::RC_GetFloat("Rate", 1), 1.5f);
  EXPECT_TRUE(ZembrixSDK::RC_GetBool("On", false));
  // 5000000000 fits 64 bits but not an int, and "1.5" reads as a float but not as a whole number;
  // both give the default rather than a cut-off value. In the same way 1e300 is beyond the range
  // of a float.
  for (const char* key : {"Text", "Big", "Rate", "Absent"}) EXPECT_EQ(ZembrixSDK::RC_GetInt(key, 7), 7) << key;
  EXPECT_EQ(ZembrixSDK::RC_GetFloat("Huge", 7), 7);
  EXPECT_TRUE(ZembrixSDK::RC_GetBool("Text", true));
  EXPECT_EQ(Last(kFileA, "ConfigTag")["InCacheConfig"], "LOCAL_CONFIG");
  // The id of the fetched configuration is stored, so the next start can tell which one its cache
  // holds.
  EXPECT_EQ(UserData::Load("TL_ConfigInCache", ""), "b");
  EXPECT_EQ(Lines(kFileA, "RC_ResponseTime").size(), 1u);
}

TEST_F(RemoteConfiguration, ASlowFetchGivesTheCacheAfterTwelveSecondsAndThenTheFreshValues) {
  Write("remote-config-cache.json", R"({"ConfigID": "old"})");
  Write("remote-config.json", R"({"ConfigID": "new"})");
  Local().remoteConfig._latencySeconds = 15;
  StartListening();
  RunSeconds(11.5);
  // Just short of twelve seconds nothing is available, not even the cache: the caller gets its own
  // default, and the early call is logged.
  EXPECT_EQ(ZembrixSDK::RC_GetString("ConfigID", "none"), "none");
  EXPECT_THAT(TakeLogged(LogType::Error), Contains("Called Before RC Callback : RC_GetString:ConfigID"));
  RunSeconds(1);
  EXPECT_EQ(ZembrixSDK::RC_GetString("ConfigID", ""), "old");
  RunSeconds(10);
  EXPECT_EQ(ZembrixSDK::RC_GetString("ConfigID", ""), "new");
  // Listeners hear of the configuration twice, first for the cache and then for the fetched
  // values, so they have to cope with a second completion.
  EXPECT_THAT(_completions, ElementsAre(false, true));
  EXPECT_THAT(*engine::Files::Read(_options.dataFolder / "remote-config-cache.json"), HasSubstr("new"));
}

TEST_F(RemoteConfiguration, AMalformedFileIsAFailedFetch) {
  Write("remote-config-cache.json", R"({"ConfigID": "old"})");
  // The trailing comma makes the file invalid as a whole; the readable "new" in it must not be
  // used.
  Write("remote-config.json", R"({"ConfigID": "new",)");
  StartListening();
  EXPECT_THAT(_completions, ElementsAre(false));
  EXPECT_EQ(ZembrixSDK::RC_GetString("ConfigID", ""), "old");
  EXPECT_THAT(TakeLogged(LogType::Error), Contains(HasSubstr("remote-config.json")));
}

TEST_F(RemoteConfiguration, CompletesWhenEvenTheActivationNeverAnswers) {
  // Static because the installed pointer stays in use after the test's body ends, through the
  // shutdown in `TearDown`.
  static struct : LocalRemoteConfig {
    // Drops the callback, so the caller waits for an answer that never comes and has to give up by
    // itself.
    void Activate(std::function<void(Activation)>) override {}
  } stuck;
  Installed().remoteConfig = &stuck;
  StartListening();
  RunSeconds(4);
  EXPECT_THAT(_completions, ElementsAre(false));
}

class WithoutClientA : public RemoteConfiguration, public testing::WithParamInterface<Conduct> {};

TEST_P(WithoutClientA, TheConfigurationCompletesOnceWithDefaults) {
  Write("remote-config.json", R"({"Key": 1})");
  Local().analyticsA._conduct = GetParam();
  StartListening();
  RunSeconds(20);
  EXPECT_THAT(_completions, ElementsAre(false));
  // The file says 1, but it is never applied without client A, so the caller's default comes back.
  EXPECT_EQ(ZembrixSDK::RC_GetInt("Key", 7), 7);
  // Client B still works, so the failure can be read from its file.
  EXPECT_EQ(Last(kFileB, "ConfigTag")["AppliedConfig"], "Failed");
  EXPECT_THAT(TakeLogged(LogType::Error), testing::Each(testing::Not(HasSubstr("while sending"))))
      << "a listener broke down";
}

INSTANTIATE_TEST_SUITE_P(Each, WithoutClientA, testing::Values(Conduct::Failing, Conduct::Silent));

}  // namespace
}  // namespace testing_support
