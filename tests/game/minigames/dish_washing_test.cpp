/*
 * Drives the dish washing game with simulated presses and finger moves. A dish travels under the
 * tap, holding the finger opens the water, and moving it spins the dish while the water's painter
 * removes the dirt. A washed dish goes to its clean place and the next one comes, until the last
 * brings the score and, later, the finish. The painter is shared: the fixture makes it first, and
 * each dish built adds its dirt to the painter's targets.
 */
#include "game/minigames/dish_washing/dish_washing_game.h"

#include "engine/paint/painter.h"
#include "engine/render/mesh_renderer.h"
#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using namespace MiniGame::WashingDishes_Minigame::WashingDishes_Scripts;

constexpr Vec3 kUnderTap{0, 1, 0};
constexpr Vec2 kMiddle{540, 900};

/// Dishes whose dirt is 48 x 48 texels over a unit square, in a row along x; their clean places are up in y.
WashingDishesLevelManager& BuildLevel(Object& root, int dishes, Painter& water) {
  auto& level = root.Add<WashingDishesLevelManager>();
  for (int i = 0; i < dishes; ++i) {
    Object& dish = root.AddChild("Dish", {2.f + static_cast<float>(i), 0, 0});
    auto& behaviour = dish.Add<DishBehaviour>();
    behaviour._dirtyPlane = dish.AddChild("Dirty");
    auto& dirt = behaviour._dirtyPlane->Add<Paintable>();
    // The dirt covers a unit square with 48 x 48 = 2304 texels.
    dirt.MapPlanar({48, 48}, Vec2(1), .5f);
    dirt.Fill(1);
    behaviour._dirtyPlane->Add<MeshRenderer>()._coats = {dirt};
    // The water only reaches surfaces on this list, so each dish has to register its dirt here.
    water._targets.push_back(dirt);
    auto& counter = dish.Add<ChangeCounter>();
    counter._surfaces = {dirt};
    behaviour.ChangeCounter = counter;
    behaviour._cleanParticle = dish.AddInactiveChild("Shine");
    level._dishBehaviours.push_back(behaviour);
    // Filled in step with _dishBehaviours: the clean place at index i belongs to the dish at index
    // i.
    level._cleanDishTransforms.push_back(root.AddChild("Clean", {static_cast<float>(i), 5, 0}));
  }
  return level;
}

class DishWashingTest : public testing_support::MiniGameTest<WashingDishesMinigameManager> {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    _game->_inputManager = AddInput<WashingDishesInputManager>();
    _game->_dishPlaceHolder = _root->AddChild("UnderTap", kUnderTap);
    // A child of the place under the tap, so it sits where the dishes are brought. It is inactive
    // at first, and its activity is what IsRunning reports.
    Object& water = _game->_dishPlaceHolder->AddInactiveChild("Water");
    _water = water.Add<Painter>();
    // From the middle of a unit square a corner is about .71 away, so a radius of 1 covers it all.
    _water->_radius = 1;  // the whole dish at once
    _game->_painterFaucet = water;
    _game->_faucetHolder = _root->AddChild("Lever");
    _game->_fauncetBehaviour = _root->AddChild("Tap").Add<WashingDishesFauncetBehaviour>();
    _game->_fauncetBehaviour->_waterParticle = _root->AddChild("Stream").Add<Particles>();
    _game->_fauncetBehaviour->_defaultWaterRateOverTime = 50;
    // Template 0 has two dishes, and template 1 has none for the test of the empty level.
    for (const int dishes : {2, 0}) {
      _game->_levelPrefabs.push_back(
          [this, dishes](Object& level) -> WashingDishesLevelManager& { return BuildLevel(level, dishes, *_water); });
    }
  }

  WashingDishesLevelManager& Level() const { return *_game->CurrentLevel(); }
  DishBehaviour& Dish(int index) const { return *Level()._dishBehaviours[index]; }
  // Euler angle about z, the axis the dish turns on when the finger moves.
  float Spin(int index) const { return Dish(index).GetObject().LocalEulerAngles().z; }
  bool IsRunning() const { return _game->_painterFaucet->IsActive(); }
  float WaterRate() const { return _game->_fauncetBehaviour->_waterParticle->_rate; }

  Ref<Painter> _water;
};

TEST_F(DishWashingTest, TheTapAnswersOnlyOnceTheDishHasArrivedAndLiftingShutsItAtOnce) {
  _game->ActivateMiniGame(0);
  RunSeconds(.15);  // the dish is on its way
  Press(kMiddle);
  // Holding for .3 seconds is enough to open the tap once a dish is ready, as the second press
  // shows, so here only the missing dish keeps it shut.
  RunSeconds(.3);
  EXPECT_FALSE(IsRunning());
  EXPECT_EQ(WaterRate(), 0);
  Lift();
  ASSERT_TRUE(RunUntil([&] { return Dish(0).Enable; }, 1));
  EXPECT_NEAR(glm::distance(Dish(0).GetObject().Position(), kUnderTap), 0, 1e-3f);

  Press(kMiddle);
  RunSeconds(.3);
  EXPECT_TRUE(IsRunning());
  EXPECT_NEAR(WaterRate(), 50, 1e-3f);
  // The lever turns by -15 degrees, which reads as 345 in a range of 0 to 360.
  EXPECT_NEAR(_game->_faucetHolder->LocalEulerAngles().z, 345, .1f);
  Lift();
  // No frame is run after the lift, so the water has to stop within the lift itself.
  EXPECT_FALSE(IsRunning());

  // A lift before the tap has opened leaves it shut.
  Press(kMiddle);
  RunFrames(1);
  Lift();
  // Longer than the tap needs to open, so an opening still under way after the lift would show up
  // here.
  RunSeconds(.5);
  EXPECT_FALSE(IsRunning());
  EXPECT_EQ(WaterRate(), 0);
}

TEST_F(DishWashingTest, TheFirstWayOfADragHoldsUntilTheFingerLifts) {
  // With the usual radius the dish would soon be clean and leave, and there would be nothing left
  // to spin.
  _water->_radius = .01f;  // the dish stays dirty
  _game->ActivateMiniGame(0);
  ASSERT_TRUE(RunUntil([&] { return Dish(0).Enable; }, 1));
  Press(kMiddle);
  MoveFinger(kMiddle + Vec2(100, 100));  // away from the corner: right
  const float afterOut = Spin(0);
  EXPECT_GT(afterOut, 0);
  MoveFinger(kMiddle - Vec2(100, 100));
  // The finger now goes the opposite way, yet the angle keeps rising, because the direction was
  // fixed by the first move of this press.
  EXPECT_GT(Spin(0), afterOut);
  Lift();
  Press(kMiddle);
  MoveFinger(kMiddle - Vec2(100, 100));  // toward it: left
  EXPECT_LT(Spin(0), afterOut * 3);
  // The sign of the speed carries the direction: negative after a first move toward the corner.
  EXPECT_LT(Dish(0)._washingSpeed, 0);
}

TEST_F(DishWashingTest, EachDishIsCountedOnceAndTheLastScoresAndFinishesLate) {
  std::vector<int> washed;
  _game->ActivateMiniGame(0);
  // Added after activation, since the level exists only from then on.
  Level().OnDishWashed.Add(_game.Get(), [&] { washed.push_back(Level().TotalWashedDishes); });
  ASSERT_TRUE(RunUntil([&] { return Dish(0).Enable; }, 1));
  Press(kMiddle);
  RunSeconds(.2);
  // Rubbing on while the first dish leaves, and until the second has come and gone.
  double scoredAt = -1;
  // Rubs between two points 80 apart. It stops at the finish, or after 120 moves if that does not
  // come.
  for (int move = 0; move < 120 && _finishes == 0; ++move) {
    MoveFinger(kMiddle + Vec2(move % 2 ? 0 : 80, 0));
    // Keeps only the first moment at which a score is seen; -1 stands for none yet.
    if (!_scores.empty() && scoredAt < 0) scoredAt = Time::Now();
  }
  Lift();
  ASSERT_TRUE(RunUntil([&] { return _finishes > 0; }, 2));
  EXPECT_EQ(washed, (std::vector<int>{0, 1}));  // raised before the count goes up
  EXPECT_EQ(_scores, std::vector<int>{150});
  EXPECT_NEAR(Time::Now() - scoredAt, .7, .05);
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(Dish(i)._dirtyPlane->IsActive());
    EXPECT_TRUE(Dish(i)._cleanParticle->IsActive());
    EXPECT_NEAR(glm::distance(Dish(i).GetObject().Position(), Level()._cleanDishTransforms[i]->Position()), 0, 1e-3f);
  }
  EXPECT_FALSE(IsRunning());
}

TEST_F(DishWashingTest, TheIndexWrapsAndALevelWithoutDishesFinishesAtOnce) {
  // With two templates, 3 % 2 = 1 picks the level without dishes. It has nothing to wash, so it
  // scores without a touch and finishes within the second after.
  _game->ActivateMiniGame(3);
  EXPECT_TRUE(Level()._dishBehaviours.empty());
  RunSeconds(.15);
  EXPECT_EQ(_scores, std::vector<int>{150});
  RunSeconds(1);
  EXPECT_EQ(_finishes, 1);
}

}  // namespace
