// The saga map: which level reaches which stage, and the map met as a player meets it, every fifth level.
#include <gmock/gmock.h>

#include <fstream>

#include "engine/ui/ui_system.h"
#include "game/core/level_manager.h"
#include "game/core/mini_game_system_manager.h"
#include "game/meta/meta_game_events.h"
#include "game/meta/saga_map/saga_map_manager.h"
#include "game/meta/saga_map/saga_map_models.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/driver.h"
#include "tools/playtest/prompts.h"
#include "tools/playtest/winning.h"

namespace {

using namespace engine;
using GameMechBehaviours::MetaMiniGames::SagaMapEvents;
using Host = Managers::MiniGameSystemManager;
using Managers::LevelManager;

class SagaMapReadinessTest : public testing_support::EngineTest {};

TEST_F(SagaMapReadinessTest, EveryFifthLevelUpToTheLastStageIsReadyAndChoosesItsStage) {
  Object& root = Scene::Root().AddInactiveChild("Map");
  auto& map = root.Add<SagaMapManager>();
  // Four stages make 0 to 3 the valid indices, which puts the last ready level at 20.
  for (int i = 0; i < 4; ++i) map._states.push_back(root.AddInactiveChild("Stage").Add<SagaMapStates>());
  struct Case {
    int level;
    bool isReady;
    int stage;
  };
  // The stage is level / 5 - 1 in whole numbers, rounded towards zero: 12 gives 2 - 1 = 1, -3
  // gives 0 - 1 = -1 and -5 gives -1 - 1 = -2. The index is not clamped, so 25 gives 4, one past
  // the last stage, and only the readiness check keeps such a level out.
  for (const Case& test : {Case{0, false, -1},
                           {3, false, -1},
                           {5, true, 0},
                           {10, true, 1},
                           {12, false, 1},
                           {20, true, 3},
                           {25, false, 4},
                           {-5, false, -2},
                           {-3, false, -1}}) {
    EXPECT_EQ(map.CheckIfSagaMapReady(test.level), test.isReady) << "level " << test.level;
    EXPECT_EQ(map.CurrentStateIndex(), test.stage) << "level " << test.level;
  }
}

// The ground's hills and the props' places are shaped by this distance, so the quick search must find what a search of
// every stretch of the road finds, off the road's ends and far to the sides too.
TEST(SagaMapRoadTest, DistanceIsTheNearestOfAllItsStretches) {
  const SagaMap::Road road;
  const std::vector<Vec3>& points = road.Points();
  const auto slowDistance = [&](Vec2 at) {
    float nearest = kInfinity;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const Vec2 a(points[i].x, points[i].z), b(points[i + 1].x, points[i + 1].z);
      // Projects the point onto the stretch and clamps it to the ends. For a stretch from (0, 0)
      // to (0, 4), the point (3, 1) gives t = 4 / 16 = .25 and distance 3, while (0, -2) gives
      // -.5, clamped to 0, and distance 2. Neighbouring road points must differ in x or z, or this
      // divides by zero.
      const float t = Clamp01(glm::dot(at - a, b - a) / glm::dot(b - a, b - a));
      nearest = std::min(nearest, glm::distance(at, Lerp(a, b, t)));
    }
    return nearest;
  };
  // The uneven steps put the samples at many different offsets from the road's points. The first
  // miss ends the test, rather than thousands of samples each reporting one.
  for (float z = -12; z <= 36; z += .37f) {
    for (float x = -11; x <= 11; x += .53f) {
      const float expected = slowDistance({x, z});
      // The height of 5 must make no difference, as the distance is measured on the ground plane.
      ASSERT_NEAR(road.DistanceTo({x, 5, z}), expected, 1e-4f) << x << ", " << z;
      // The second argument caps the answer: 3.5 away reads as 2, while 1.2 away still reads as
      // 1.2.
      ASSERT_NEAR(road.DistanceTo({x, 0, z}, 2), std::min(expected, 2.f), 1e-4f) << x << ", " << z;
    }
  }
}

/// The shipped game, fresh, played by touches.
class SagaMapTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // Subscribed before any game starts, so no opening is missed. The level index counts from
    // zero, so index 4 is noted as level 5.
    SagaMapEvents::SagaMapOpened.Add(
        &_listener, [this](const auto&) { _openedAt.push_back(LevelManager::Session().CurrentLevelIndex() + 1); });
    SagaMapEvents::SagaMapClosed.Add(&_listener, [this] { ++_closings; });
  }
  void TearDown() override {
    _driver.reset();
    EngineTest::TearDown();
  }
  // Kept apart from `SetUp` so that a test can write its own configuration into the data folder
  // first.
  void Start() {
    _driver = std::make_unique<playtest::Driver>(playtest::Options{.data = _options.dataFolder}, Display::None);
    playtest::ReachPlay(*_driver);
  }
  SagaMapManager& Map() const { return *SagaMapManager::Instance(); }
  bool IsShown() const { return Map()._container->IsActive(); }

  Tracked _listener;
  std::vector<int> _openedAt;
  int _closings = 0;
  std::unique_ptr<playtest::Driver> _driver;
};

TEST_F(SagaMapTest, ShowsAtLevelsFiveTenAndFifteenAndATapLeavesEach) {
  Start();
  // Going on to level 16 makes sure the map after level 15 has also been left, with the next stage
  // at 20 still out of reach.
  for (int level = 1; level <= 16; ++level) {
    ASSERT_TRUE(playtest::PlayToFinish(*_driver)) << "level " << level;
    const auto isNextInPlay = [level] {
      // `level` counts from one and the index from zero, so after finishing level 5 the next one
      // in play has index 5.
      return LevelManager::Session().CurrentLevelIndex() == level && playtest::IsLevelInPlay();
    };
    ASSERT_TRUE(playtest::AnswerPromptsUntil(*_driver, isNextInPlay)) << "after level " << level;
  }
  EXPECT_THAT(_openedAt, testing::ElementsAre(5, 10, 15));
  EXPECT_EQ(_closings, 3);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SagaMapTest, ATapClosesOnceAfterTheStageHasArrivedAndTheFinishRunsLast) {
  Start();
  bool isFinished = false;
  // The checks sit inside the callback because the order matters: the map must be hidden and time
  // running again by the time the finish is called.
  Map().CheckAndOpenSagaMap(10, [&] {
    EXPECT_FALSE(IsShown());
    EXPECT_EQ(Time::Scale(), 1);
    isFinished = true;
  });
  ASSERT_TRUE(IsShown());
  const Object& levelCamera = Host::CurrentMiniGameManager()->MiniGameCamera()->GetObject();
  EXPECT_FALSE(levelCamera.IsActive());  // the map's own camera covers the screen
  // Level 10 is the second stage: 10 / 5 - 1 = 1.
  EXPECT_EQ(Map().CurrentState(), Map()._states[1].Get());
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(Map()._tapToContinue->GetObject().IsActiveInHierarchy());
  // Game time stands still at scale 0, yet the prompt has to appear, so the stage's arrival cannot
  // depend on scaled time.
  ASSERT_TRUE(_driver->WaitUntil([&] { return playtest::FindControl("Tap to continue").has_value(); }, 5));

  // The second tap comes before another frame is stepped, while the first is still closing the
  // map. It must not count as another closing.
  Map()._tapToContinue->Clicked();
  Map()._tapToContinue->Clicked();
  _driver->Wait(1);
  EXPECT_TRUE(isFinished);
  EXPECT_TRUE(levelCamera.IsActive());
  EXPECT_EQ(_closings, 1);
  EXPECT_FALSE(Map()._states[1]->GetObject().IsActive());
}

// From its first frame on, the ribbon names the stage shown, on the first visit and on a later one.
TEST_F(SagaMapTest, EveryFrameOfAStageShowsItsOwnTitle) {
  Start();
  // Both visits happen in one game. A title left over from level 10 would put "Stage 2" beside
  // "Stage 3" in the second set.
  for (const int level : {10, 15}) {
    Map().CheckAndOpenSagaMap(level, {});
    std::set<std::string> titles;
    // Steps frame by frame for one second and reads the texts after each step, so a wrong title
    // that lasts a single frame is still caught.
    for (double shown = 0; shown < 1; shown += _driver->kFrame) {
      _driver->Step();
      for (const auto& text : ui::System::VisibleTexts()) {
        if (text.text.starts_with("Stage")) titles.insert(text.text);
      }
    }
    EXPECT_THAT(titles, testing::ElementsAre(fmt::format("Stage {}", level / 5))) << "level " << level;
    ASSERT_TRUE(_driver->WaitUntil([&] { return playtest::FindControl("Tap to continue").has_value(); }, 5));
    Map()._tapToContinue->Clicked();
    ASSERT_TRUE(_driver->WaitUntil([&] { return !IsShown(); }, 2));
  }
}

TEST_F(SagaMapTest, SwitchedOffItNeverShowsAndFinishesAtOnce) {
  // Must be written before `Start`, which launches the game on this folder.
  std::ofstream(_options.dataFolder / "remote-config.json") << R"({"LevelOrder": "\"Fb\"", "CanShowSagaMap": false})";
  Start();
  int finishes = 0;
  Map().CheckAndOpenSagaMap(5, [&] { ++finishes; });
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(IsShown());
  EXPECT_TRUE(_openedAt.empty());
}

TEST_F(SagaMapTest, ALevelBetweenStagesFinishesAtOnce) {
  Start();
  int finishes = 0;
  // 0, 3 and 12 are not stage levels. 65 is a multiple of five, but its index, 65 / 5 - 1 = 12,
  // has to lie beyond the last stage of the shipped map.
  for (const int level : {0, 3, 12, 65}) Map().CheckAndOpenSagaMap(level, [&] { ++finishes; });
  EXPECT_EQ(finishes, 4);
  EXPECT_FALSE(IsShown());
  // Time was not left paused by a map that did not open.
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
