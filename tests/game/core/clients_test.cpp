// The whole game with one of its outside clients failing or never answering: it must still be played through.
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/enum_names.h"
#include "game/core/level_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "sdk/clients/local/local_clients.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/prompts.h"

namespace {

using namespace com::zembrix::sdk::clients;
using Managers::LevelManager;

// One test case: the client that misbehaves and the way it does so.
struct Trouble {
  ClientKind client;
  Conduct conduct;
};

class ClientTroubleTest : public testing_support::EngineTest, public testing::WithParamInterface<Trouble> {
 protected:
  // Settings and conduct have to be in place before the test makes its driver, which reads the
  // same data folder.
  void SetUp() override {
    // Gaps short enough that an interstitial is due between the two levels.
    std::ofstream(_options.dataFolder / "remote-config.json") << R"({"InterstitialShowGap": 1, "AftRewIntShowGap": 1})";
    Local().Of(GetParam().client)._conduct = GetParam().conduct;
  }
  // The local clients outlive a single test, so the conduct is put back; otherwise the next case
  // would run with two clients in trouble.
  void TearDown() override {
    Local().Of(GetParam().client)._conduct = Conduct::Working;
    EngineTest::TearDown();
  }
};

TEST_P(ClientTroubleTest, LeavesTheGamePlayableFromLevelToLevel) {
  playtest::Driver driver(playtest::Options{.data = _options.dataFolder}, engine::Display::None);
  playtest::ReachPlay(driver);
  EXPECT_EQ(LevelManager::Session().CurrentLevelIndex(), 0);
  // Longer than the gaps of 1 written in SetUp.
  driver.Wait(2);
  Managers::MiniGameSystemManager::CurrentMiniGameManager()->FinishMiniGame(true);
  // Stops here on a timeout, since the second level could not be played anyway.
  ASSERT_TRUE(driver.WaitUntil([] { return LevelManager::Session().CurrentLevelIndex() == 1; }, 30));
  playtest::ReachPlay(driver);
}

// Pairs six clients with two kinds of trouble, twelve cases in all. The list is written by hand,
// so a new client is tested only once it is added here.
std::vector<Trouble> AllTroubles() {
  std::vector<Trouble> troubles;
  for (const ClientKind client : {ClientKind::Ads, ClientKind::AnalyticsA, ClientKind::AnalyticsB,
                                  ClientKind::RemoteConfig, ClientKind::Attribution, ClientKind::Country}) {
    for (const Conduct conduct : {Conduct::Failing, Conduct::Silent}) troubles.push_back({client, conduct});
  }
  return troubles;
}

// Names a case after its client and conduct, as in AdsFailing; googletest needs these names to be
// unique.
INSTANTIATE_TEST_SUITE_P(EachClient, ClientTroubleTest, testing::ValuesIn(AllTroubles()), [](const auto& info) {
  return fmt::format("{}{}", engine::EnumName(info.param.client), engine::EnumName(info.param.conduct));
});

}  // namespace
