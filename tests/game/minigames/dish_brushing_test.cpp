/*
 * Exercises the dish brushing game on a hand-built level, from the dish sliding in to the finish.
 * Drags are ignored until the dish is in place, then move the brush inside its box, and the first
 * drag that finds the coat clean ends the brushing. The dish is then carried away and back, and
 * plays its Clean animation. The event at the end of that clip leads to the score and the finish,
 * so a clip without it leaves the game open.
 */
#include "game/minigames/dish_brushing/dish_brushing_game.h"

#include "engine/paint/counters.h"
#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using namespace MiniGame::BrushingDishes_Minigame::BrushingDishes_Scripts;

/// The wait and the dish's slide before the brush answers.
constexpr double kDishInSeconds = .1 + .2;

/// A dish of 256 dirty texels that slides in, a brush above it, and a "Clean" state that ends when asked.
BrushingDishesLevelManager& BuildLevel(Object& root, int index, bool endsClean) {
  root.SetName("Level" + std::to_string(index));
  auto& level = root.Add<BrushingDishesLevelManager>();
  level.dishTransform = root.AddChild("Place");
  level._bubbles = root.AddInactiveChild("Bubbles");
  level._detailCleaner = root.AddInactiveChild("Detail");

  // Starts three units to the side of Place, which is at the origin, so x near 0 means the dish
  // has arrived.
  auto& dish = root.AddChild("Dish", {3, 0, 0}).Add<DishBehaviour>();
  dish._levelManager = level;
  dish._targetTransform = root.AddChild("Away", {0, 0, 5});
  auto& coat = dish.GetObject().AddChild("Dirt").Add<Paintable>();
  coat.MapPlanar({16, 16}, {1, 1}, 1);
  coat.Fill(1);
  dish._paintables = {coat};
  Clip clean(.5f);
  // The clip reports its own end by calling OnFinish at .5 seconds, its full length. The lambda
  // refers to the component itself, which lives on in the scene after this function returns.
  if (endsClean) clean.Event(.5f, [&dish] { dish.OnFinish(); });
  dish._animator = dish.GetObject().Add<Animator>().AddTriggeredState(std::string(DishBehaviour::Clean), clean);
  level._dishBehaviour = dish;

  auto& counter = root.Add<ChangeCounter>();
  counter._surfaces = {coat};
  auto& brush = root.AddChild("Brush", {0, 1, 0}).Add<BrushController>();
  brush.Color = counter;
  // A full coat of 256 texels is above this and a cleared one is below, so the tests can go from
  // unfinished to finished with a single Fill.
  brush._paintBias = 100;
  brush._stepSize = .01f;
  brush._smooth = 60;
  // The brush moves over x and z only; its height has no range because a drag leaves it unchanged.
  brush.MinX = -1, brush.MaxX = 1, brush.MinZ = -1, brush.MaxZ = 1;
  brush.FinishGamePosition = {0, 3, 0};
  brush._paintObject = brush.GetObject().AddInactiveChild("Scrub");
  brush._brushingEffect = brush.GetObject().AddInactiveChild("Lather");
  brush._dishBehaviour = dish;
  level._brushController = brush;
  return level;
}

class DishBrushingTest : public testing_support::MiniGameTest<BrushingDishesMinigameManager> {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    _game->_gameType = MiniGameTypes::BrushingDishes;
    _game->_camera = _root->AddChild("Camera").Add<Camera>();
    _game->_inputManager = AddInput<BrushingDishesInputManager>();
    _game->_toolSetHandler = _root->AddChild("Tools").Add<GameMechBehaviours::RewardedObject::ToolSetHandler>();
  }

  // Adds that many templates, named Level0 upwards, then activates one and returns the level built
  // from it. It does not wait for the dish, so each test decides how much of the slide to let
  // pass.
  BrushingDishesLevelManager& Start(int levels, int levelIndex = 0, bool endsClean = true) {
    for (int i = 0; i < levels; ++i) {
      _game->_levelPrefabs.push_back(
          [i, endsClean](Object& root) -> BrushingDishesLevelManager& { return BuildLevel(root, i, endsClean); });
    }
    _game->ActivateMiniGame(levelIndex);
    RunFrames();
    return *_game->CurrentLevel();
  }

  BrushController& Brush() const { return *_game->CurrentLevel()->_brushController; }
  DishBehaviour& Dish() const { return *_game->CurrentLevel()->_dishBehaviour; }
  BrushingDishesInputManager& Input() const { return *_game->_inputManager; }
  void Drag(Vec3 movement) { Input().OnDrag(movement); }
};

// Index 4 with three templates gives 4 % 3 = 1.
TEST_F(DishBrushingTest, TheLevelIndexWraps) { EXPECT_EQ(Start(3, 4).GetObject().Name(), "Level1"); }

TEST_F(DishBrushingTest, DragsDoNothingUntilTheDishHasArrivedThenStepInsideTheBox) {
  Start(1);
  // .1 seconds short of the dish's arrival, so this drag must leave the brush exactly where it is.
  RunSeconds(kDishInSeconds - .1);
  const Vec3 start = Brush().GetObject().Position();
  Drag({50, 0, 0});
  EXPECT_EQ(Brush().GetObject().Position(), start);

  RunSeconds(.15);
  EXPECT_NEAR(Dish().GetObject().Position().x, 0, 1e-4f) << "the dish is in its place";
  struct Case {
    Vec3 movement;
    float x, z;  ///< Where the brush heads.
  };
  // With .01 units per step, 30 gives x = .3. The second drag asks for 5 more, which is held at
  // MaxX = 1, while its -20 of vertical movement becomes z = -.2.
  for (const auto& [movement, x, z] : {Case{{30, 0, 0}, .3f, 0}, Case{{500, -20, 0}, 1, -.2f}}) {
    Drag(movement);  // with the whole share in a frame, the damped step starts on the target
    const Vec3 at = Brush().GetObject().Position();
    EXPECT_NEAR(at.x, x, .02f) << movement.x;
    EXPECT_NEAR(at.z, z, .02f) << movement.x;
    EXPECT_EQ(at.y, start.y);
  }
}

TEST_F(DishBrushingTest, ACleanDishIsCarriedOffAndBackAndItsAnimationEndScoresOnce) {
  BrushingDishesLevelManager& level = Start(1);
  RunSeconds(kDishInSeconds + .05);
  Input().OnSelected(Vec3(0));
  EXPECT_TRUE(Brush()._paintObject->IsActive());
  Drag({10, 0, 0});
  RunFrames();
  EXPECT_FALSE(Dish().IsCleaned()) << "256 texels are still dirty";

  Dish()._paintables[0]->Fill(0);
  // A frame passes after the coat is cleared; the drag that follows then ends the brushing within
  // its own call.
  RunFrames();
  Drag({10, 0, 0});
  EXPECT_TRUE(Brush().IsGameFinished());
  EXPECT_TRUE(Dish().IsCleaned());
  Dish().CleanIt();  // a second time changes nothing
  const Vec3 brushAfter = Brush().GetObject().Position();
  Drag({10, 0, 0});
  EXPECT_EQ(Brush().GetObject().Position(), brushAfter) << "later drags are ignored";

  // The dish is at its far point, and the bubbles are still off. They come on during the next .4
  // seconds, when the dirt is hidden too.
  RunSeconds(1.05);
  EXPECT_NEAR(Dish().GetObject().Position().z, 5, 1e-3f);
  EXPECT_FALSE(level._bubbles->IsActive());
  RunSeconds(.4);
  EXPECT_TRUE(level._bubbles->IsActive());
  EXPECT_TRUE(level._detailCleaner->IsActive());
  EXPECT_FALSE(Dish()._paintables[0]->GetObject().IsActive());
  EXPECT_NEAR(Brush().GetObject().Position().x, 15, 1e-3f) << "the brush has left";
  EXPECT_TRUE(_scores.empty());
  // The three steps take .2 + .1 + .5 = .8 seconds, so .9 covers them and reaches the score but
  // not the finish.
  RunSeconds(.9);  // back in 0.2 s, 0.1 s, then the half-second animation
  EXPECT_EQ(_scores, std::vector<int>{160});
  EXPECT_EQ(_finishes, 0);
  RunSeconds(.35);
  EXPECT_EQ(_finishes, 1);
  EXPECT_EQ(_scores, std::vector<int>{160});
}

TEST_F(DishBrushingTest, WithoutTheEventAtTheEndOfCleanTheGameNeverFinishes) {
  Start(1, 0, false);
  RunSeconds(kDishInSeconds + .05);
  Dish()._paintables[0]->Fill(0);
  RunFrames();
  Drag({10, 0, 0});
  // Far longer than the 2.7 seconds or so in which the complete sequence scores and finishes, so
  // silence here means the game is still waiting for the event.
  RunSeconds(5);
  EXPECT_TRUE(_scores.empty());
  EXPECT_EQ(_finishes, 0);
}

}  // namespace
