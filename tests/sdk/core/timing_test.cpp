#include "sdk/core/timer.h"
#include "tests/sdk/core/sdk_core_test.h"

namespace {

using namespace engine;
using namespace sdk;
using namespace testing;
using testing_support::SdkCoreTest;

class Timing : public SdkCoreTest {
 protected:
  double SecondsUntil(const std::function<bool()>& condition) {
    const double start = _clock.Seconds();
    EXPECT_TRUE(RunUntil(condition));
    return _clock.Seconds() - start;
  }
  void ExpectDoneIn(double seconds) {
    EXPECT_NEAR(SecondsUntil([&] { return _timer.IsDone(); }), seconds, 2 * kFrame);
  }

  sdk::Timer _timer;
};

TEST_F(Timing, ATimerLeavesOutTheBackgroundOnceAndPauses) {
  _timer.SetDuration(5).Start().Restart();
  RunSeconds(1);
  StayInBackground(60);
  RunSeconds(1);
  _timer.PauseTimer();
  RunSeconds(9);
  _timer.PauseTimer().ResumeTimer();
  ExpectDoneIn(3);
  _timer.AlterDuration(7).PauseTimer().ResumeTimer();
  ExpectDoneIn(2);
}

TEST_F(Timing, ATimerStartedInTheBackgroundCountsFromTheReturn) {
  _clock.Advance(1000);
  Application::SetBackground(true);
  _timer.PauseTimer().SetDuration(2).Restart();
  _clock.Advance(30);
  Application::SetBackground(false);
  ExpectDoneIn(2);
}

TEST_F(Timing, RetriesGoRoundTheIntervalsFromTheSecond) {
  _timer.SetRetryDurationsOnFail({1, 2, 4}).SetOnComplete([&] { return (_trace += 'x').empty(); }).Start();
  for (const double seconds : {0, 2, 4, 1, 2}) {
    EXPECT_NEAR(SecondsUntil([&] { return !TakeTrace().empty(); }), seconds, 2 * kFrame);
  }
}

TEST_F(Timing, OnlyAnAbsenceOfOverTwoMinutesStartsASession) {
  ZembrixSDK::AddListener(ZembrixEvent::InternalAnalytics::kEventOccured, &_owner,
                          [&](const AnalyticsRequest& request) { _trace += request.name + ' '; });
  RunFrames(6);  // a time that sums of sixtieths miss
  StayInBackground(120);
  EXPECT_EQ(UserData::Load("SDK_USER_SESSION_COUNT", -1), 0);
  StayInBackground(121);
  EXPECT_EQ(UserData::Load("SDK_USER_SESSION_COUNT", -1), 1);
  EXPECT_EQ(_trace, "SDK_APP_WENT_BG SDK_APP_CAME_FG SDK_APP_WENT_BG SDK_NEW_SESSION_AFTER_BG SDK_APP_CAME_FG ");
}

}  // namespace
