// Cotton candy: how a cloud's particles follow its growing time, and the machine's two clouds its slider.
#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "game/minigames/cotton_candy/cotton_candy.h"
#include "game/minigames/cotton_candy/cotton_candy_scene.h"
#include "tests/support/engine_test.h"
#include "tests/support/seen_on_screen.h"

namespace {

using namespace engine;

class CottonCandyTest : public testing_support::EngineTest {
 protected:
  // The two second life matters to the machine test: trail length is set as a share of it, so a
  // share of .0305 is expected as .061 seconds.
  Particles& AddCloud(Object& parent) {
    auto& cloud = parent.AddChild("Cloud").Add<Particles>();
    cloud._lifetime = 2;
    return cloud;
  }
};

// The slider's value is the emission rate, and value / max is the share grown: 5 / 1000 = .005.
// The other expected numbers follow from that share: scale z is .5 + .005 / .8 = .50625 and speed
// is 1.2 - .005 = 1.195. Both clouds must show the same values, because one slider drives them.
TEST_F(CottonCandyTest, TheMachineGrowsBothCloudsFromItsSliderAndKeepsTheirSpeedOnceItReachedTheEnd) {
  Object& root = Scene::Root().AddInactiveChild("Machine");
  auto& machine = root.Add<CottonCandyMachine>();
  machine.FirstCotton = AddCloud(root);
  machine.SecondCotton = AddCloud(root);
  auto& slider = root.AddChild("Slider").Add<ui::Slider>();
  slider._min = 5;
  slider._max = 1000;
  slider.SetValue(5);
  machine.Slider = slider;
  root.SetActive(true);
  RunFrames();

  for (const Particles* cloud : {machine.FirstCotton.Get(), machine.SecondCotton.Get()}) {
    EXPECT_FLOAT_EQ(cloud->_rate, 5);
    EXPECT_EQ(cloud->GetObject().LocalScale(), Vec3(.01f, .01f, .50625f));
    EXPECT_FLOAT_EQ(cloud->_trail.seconds, .0305f * 2);  // a share of the particles' life
    EXPECT_NEAR(cloud->_trail.width, .4008f, 1e-4);
    EXPECT_FLOAT_EQ(cloud->_simulationSpeed, 1.195f);
  }

  // At 900 the share is .9, so the speed is 1.2 - .9 = .3. This is the last speed set before the
  // end is reached.
  slider.SetValue(900);
  RunFrames();
  const float speedBeforeTheEnd = machine.FirstCotton->_simulationSpeed;
  EXPECT_FLOAT_EQ(speedBeforeTheEnd, .3f);
  slider.SetValue(1000);
  RunFrames();
  EXPECT_TRUE(machine.IsFinished());
  // Moving the slider back does not undo the finish. The rate still follows it down to 200, but
  // the speed stays at .3, where the earlier line would give 1.2 - .2 = 1.
  slider.SetValue(200);
  RunFrames();
  EXPECT_TRUE(machine.IsFinished());
  EXPECT_FLOAT_EQ(machine.SecondCotton->_rate, 200);
  EXPECT_FLOAT_EQ(machine.SecondCotton->_simulationSpeed, speedBeforeTheEnd);
}

TEST_F(CottonCandyTest, ACloudTakesItsLookWhenCreatedGrowsOnlyWhileProcessingAndStopsWhole) {
  // The parent stays inactive until every field is filled in, because the cloud copies its shape
  // and colours to the particles when it is activated.
  Object& object = Scene::Root().AddInactiveChild("Cloud");
  Particles& particles = AddCloud(object);
  auto& candy = particles.GetObject().Add<CottonCandy>();
  const Color pink{1, .5f, .8f, 1}, deep{1, .2f, .6f, 1}, pale{1, .9f, .95f, 1};
  candy._colors = {.StartColor = pink, .TrailColors = {.Min = deep, .Max = pale}};
  candy.ShapeType = EmitterShape::Kind::Box;
  candy.MaxCapacity = 2;
  candy._values = {.InitialZValue = .5f, .TrailLifeTime = .1f, .TrailWidth = .2f};
  candy._multiplierCoefficients = {.PositionZ = 2, .TrailLifeTime = 4, .TrailWidth = 5, .SimulationSpeed = 1};
  object.SetActive(true);
  EXPECT_EQ(particles._shape.kind, EmitterShape::Kind::Box);
  EXPECT_THAT(particles._colors, testing::ElementsAre(pink));
  EXPECT_EQ(particles._trail.color, deep);
  EXPECT_EQ(particles._trail.otherColor, pale);

  // A rate set by hand shows whether the cloud writes to its particles. After a second without
  // Processing it must still be 3.
  particles._rate = 3;
  RunSeconds(1);
  EXPECT_EQ(candy.GrowingTime(), 0);
  EXPECT_EQ(particles._rate, 3);

  candy.Processing = true;
  while (!candy.IsFinished()) {
    RunFrames();
    // Growth runs at ten per second, so a capacity of 2 is reached in about .2 seconds. The bound
    // ends the loop if the cloud never finishes.
    ASSERT_LT(candy.GrowingTime(), 10);
  }
  // The finishing frame still grows the cloud, but leaves the speed as the frame before set it.
  const float time = candy.GrowingTime();
  EXPECT_GE(time, candy.MaxCapacity);
  // One frame adds 10 * kFrame to the growing time, so subtracting that gives the time of the
  // frame before, whose speed the particles must still have.
  const CottonGrowth last = candy.GrowthAt(time), before = candy.GrowthAt(time - 10 * static_cast<float>(kFrame));
  EXPECT_FLOAT_EQ(particles._rate, time);
  EXPECT_EQ(particles.GetObject().LocalScale(), last.shapeScale);
  EXPECT_FLOAT_EQ(particles._trail.width, last.trailWidth);
  EXPECT_NEAR(particles._simulationSpeed, before.simulationSpeed, 1e-4);

  // A finished cloud no longer advances, even though Processing was left on.
  RunSeconds(1);
  EXPECT_EQ(candy.GrowingTime(), time);
  EXPECT_FLOAT_EQ(particles._rate, time);
}

// Half the capacity, 50 of 100, gives a share of .5. Each multiplier divides that share before it
// is added to the starting value: z is .5 + .5 / 2 = .75, trail life .03 + .5 / 10 = .08, trail
// width .4 + .5 / 5 = .5. Speed falls instead: 1.2 - .5 / 1.25 = .8.
TEST_F(CottonCandyTest, GrowthFollowsTheTimeThroughTheMultipliers) {
  Object& object = Scene::Root().AddInactiveChild("Cloud");
  auto& candy = AddCloud(object).GetObject().Add<CottonCandy>();
  candy.MaxCapacity = 100;
  candy._values = {.InitialZValue = .5f, .TrailLifeTime = .03f, .TrailWidth = .4f};
  candy._multiplierCoefficients = {.PositionZ = 2, .TrailLifeTime = 10, .TrailWidth = 5, .SimulationSpeed = 1.25f};
  const CottonGrowth growth = candy.GrowthAt(50);
  EXPECT_FLOAT_EQ(growth.emissionRate, 50);
  EXPECT_EQ(growth.shapeScale, Vec3(.5f, .5f, .75f));
  EXPECT_FLOAT_EQ(growth.trailLifetime, .08f);
  EXPECT_FLOAT_EQ(growth.trailWidth, .5f);
  EXPECT_FLOAT_EQ(growth.simulationSpeed, .8f);
}

TEST_F(CottonCandyTest, TheCloudsStandAndSugarJarAreWholeOnEveryShape) {
  for (const IVec2& window : {IVec2(540, 960), IVec2(540, 1200), IVec2(540, 1260), IVec2(720, 960)}) {
    Screen::FitToWindow(window);
    Object& root = Scene::Root().AddChild("Scene");
    CottonCandyScene::BuildCottonCandyCloud(root);
    RunFrames(1);
    for (const char* part : {"Jar", "Stand"}) {
      const Area seen = testing_support::SeenOnScreen(*root.FindChild("CottonCandy")->FindChild(part));
      // Only the left and right edges are checked, since the windows differ in how much width they
      // leave for the same scene.
      EXPECT_GE(seen.min.x, 0) << part << " at " << window.x << "x" << window.y;
      EXPECT_LE(seen.max.x, Screen::kWidth) << part << " at " << window.x << "x" << window.y;
    }
    // Each shape gets a fresh scene, built after the window is fitted. The old one is destroyed
    // and a frame run before the next is built.
    root.Destroy();
    RunFrames(1);
  }
}

}  // namespace
