#include "sdk/clients/local/local_clients.h"
#include "tests/support/engine_test.h"

namespace testing_support {
namespace {

using namespace com::zembrix::sdk::clients;

/// One call of a client that is answered later; the answer runs `done`.
struct Call {
  const char* name;
  ClientKind kind;
  std::function<void(engine::Tracked& owner, engine::Action done)> start;
};

void PrintTo(const Call& call, std::ostream* stream) { *stream << call.name; }

const Call kCalls[] = {
    {"AdsInitialize", ClientKind::Ads,
     [](engine::Tracked& owner, engine::Action done) {
       Local().ads.Initialized.RemoveAll(&owner);
       Local().ads.Initialized.Add(&owner, std::move(done));
       Local().ads.Initialize("key", {"interstitial"});
     }},
    {"AnalyticsCheck", ClientKind::AnalyticsA,
     [](engine::Tracked&, engine::Action done) {
       Local().analyticsA.CheckDependencies([done](DependencyStatus) { done(); });
     }},
    {"RemoteFetch", ClientKind::RemoteConfig,
     [](engine::Tracked&, engine::Action done) { Local().remoteConfig.Fetch(0, done); }},
    {"AdvertisingId", ClientKind::Attribution,
     [](engine::Tracked&, engine::Action done) {
       Local().attribution.RequestAdvertisingId([done](const std::string&) { done(); });
     }},
    {"CountryWithoutHost", ClientKind::Country,
     [](engine::Tracked&, engine::Action done) {
       Local().country.Lookup("", [done](const engine::HttpResponse&) { done(); });
     }},
};

class LocalClientAnswer : public EngineTest, public testing::WithParamInterface<Call> {
 protected:
  /// How many answers have come.
  int Ask() {
    GetParam().start(_owner, [this] { ++_answers; });
    return _answers;
  }

  LocalClient& Client() const { return Local().Of(GetParam().kind); }

  engine::Tracked _owner;
  int _answers = 0;
};

TEST_P(LocalClientAnswer, ComesOnALaterFrameAfterItsDelayAndNotWhileSilent) {
  EXPECT_EQ(Ask(), 0) << "answered inside the call";
  RunFrames();
  EXPECT_EQ(_answers, 1);

  Client()._latencySeconds = 2;
  Ask();
  RunSeconds(1.5);
  EXPECT_EQ(_answers, 1) << "too soon";
  RunSeconds(1);
  EXPECT_EQ(_answers, 2);

  Client()._latencySeconds = 0;
  Client()._conduct = Conduct::Silent;
  Ask();
  RunSeconds(30);
  EXPECT_EQ(_answers, 2) << "silent, yet it answered";
  Client()._conduct = Conduct::Working;
  RunFrames(2);
  EXPECT_EQ(_answers, 3);
}

INSTANTIATE_TEST_SUITE_P(Each, LocalClientAnswer, testing::ValuesIn(kCalls),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing_support
