#include <gtest/gtest.h>

#include "engine/core/enum_names.h"
#include "game/core/level_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "tools/playtest/game_under_test.h"
#include "tools/playtest/prompts.h"
#include "tools/playtest/stand_ins.h"
#include "tools/playtest/winning.h"

namespace playtest {
namespace {

using namespace engine;
using Managers::LevelManager;
using Managers::MiniGameSystemManager;

constexpr double kAfterSeconds = 8;  // longer than any game's own delays between its last score and its end

class EveryGame : public testing::TestWithParam<MiniGameTypes> {};

// Whatever keeps happening in a won level (the player touching on, a count still past its mark, a piece arriving
// again, a late animation event, a second completion), its game finishes once, scores nothing more, and its level ends
// once.
TEST_P(EveryGame, WonByItsPlayerFinishesOnce) {
  const LevelIDs level = MakeLevelID(GetParam(), 0);
  ServeLevelOrder({level});
  Driver driver(Options{.size = {270, 480}}, Display::None);
  ReachPlay(driver);
  const Ref game = MiniGameSystemManager::CurrentMiniGameManager();
  int beginnings = 0, finishes = 0, completions = 0, lateScores = 0;
  std::optional<Attempt> touchingOn;
  const Tracked listener;
  game->OnBeginningFinished.Add(&listener, [&] {
    // A second completion while the first is under way, as a late event or timer of the game's would bring.
    if (++beginnings == 1) game->FinishMiniGame(true);
  });
  game->Finished.Add(&listener, [&] {
    ++finishes;
    touchingOn.reset();  // the game is about to go
  });
  game->Scored.Add(&listener, [&] {
    if (game->IsFinished()) ++lateScores;
  });
  LevelManager::LevelSessionCompleted.Add(&listener, [&] { ++completions; });

  ASSERT_TRUE(PlayToFinish(driver)) << LevelName(level) << " was not won";
  if (finishes == 0) touchingOn.emplace(GetParam());  // the player goes on touching the won level
  driver.Wait(kAfterSeconds);
  EXPECT_EQ(beginnings, 1);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(lateScores, 0) << "no money once the finish has begun";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryGame, testing::ValuesIn(RecordedGames()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace playtest
