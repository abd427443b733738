#include "game/minigames/mall/mall_game.h"

#include "engine/paint/paintable.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using namespace MiniGame::MallCleaning_Minigame::MallCleaning_Scripts;

using MallTest = testing_support::EngineTest;

// The finish count is fixed, so the floor's texels decide how much dirt a player must take off: about nine tenths.
TEST_F(MallTest, TheFinishCountLeavesAboutATenthOfTheDirt) {
  Object& root = Scene::Root().AddInactiveChild("Mall");
  auto& game = static_cast<MallCleaningMinigameManager&>(BuildMallGame(root));
  const ColorCounter& counter = *game._mallCleanerController->ChangeCounter;
  ASSERT_EQ(counter._surfaces.size(), 1u);
  const Paintable& floor = *counter._surfaces[0];
  EXPECT_EQ(floor.CoatedTexels(), floor.SurfaceTexels());  // nothing is clean to begin with
  const float share = static_cast<float>(MallCleanerController::kCleanTexelsToFinish) / counter.Total();
  EXPECT_GT(share, .86f);
  EXPECT_LT(share, .92f);
}

}  // namespace
