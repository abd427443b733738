// The small pieces of the game core that stand on their own: weighted picks, the loading screen and the 3D picture's
// resolution.
#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "game/core/level_manager.h"
#include "game/core/loading/loading_scene.h"
#include "game/core/loading/loading_screen_controller.h"
#include "game/core/screen_fitting/resolution_optimizer.h"
#include "game/core/utilities/extensions.h"
#include "game/core/utilities/replaceable.h"
#include "sdk/core/event_bus.h"
#include "sdk/core/zembrix_event.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using Utilities::Extensions;

// A share from 0 to 1 is taken of the weights' sum, and the index is the one whose running sum
// first reaches it. With {0, 3, 0, 2}, .6 of 5 is 3, still index 1, while .61 is 3.05 and falls to
// index 3. A share of 0 must skip leading zero weights.
struct ShareCase {
  std::vector<float> weights;
  float share;
  int index;
};

TEST(ExtensionsTest, AWeightedPickNeverLandsOnAWeightOfZeroWhileAnyIsPositive) {
  const ShareCase cases[] = {
      {{0, 0, 5}, 0, 2},           {{0, 0, 5}, 1, 2},      {{5, 0}, 1, 0},          {{5, 0}, 0, 0},
      {{0, 3, 0, 2}, 0, 1},        {{0, 3, 0, 2}, .6f, 1}, {{0, 3, 0, 2}, .61f, 3}, {{0, 3, 0, 2}, 1, 3},
      {{.1f, .2f, 0}, 1.0001f, 1},  // rounding leaves the share past the last sum
      {{0, 0, 0, 0}, .5f, 2},       // all zero: uniform
  };
  for (const auto& [weights, share, index] : cases) {
    EXPECT_EQ(Extensions::IndexAtShare(weights, share), index) << share;
  }
}

TEST(ExtensionsTest, PicksWithoutRepeatOrFromNothing) {
  const std::vector<int> all{1, 2, 3};
  std::vector<int> left;
  std::vector<int> picked;
  // The list of what is left starts empty and is carried from draw to draw, so three draws must
  // give each value once. The order is random, hence the sort before comparing.
  for (int i = 0; i < 3; ++i) picked.push_back(Extensions::PickRandomNoRepeat(all, left));
  std::ranges::sort(picked);
  EXPECT_THAT(picked, ElementsAre(1, 2, 3));
  // With 2 excluded only two values may be drawn, so four draws also check that the exclusion
  // outlasts one pass over them.
  for (int i = 0; i < 4; ++i) EXPECT_NE(Extensions::PickRandomNoRepeat(all, left, {2}), 2);

  std::vector<int> none;
  EXPECT_EQ(Extensions::PickRandom(none, true), 0);
  // An empty string is skipped and not read as 0, so the result can be shorter than the input.
  EXPECT_THAT(Extensions::ParseStringListValuesToInts({"3", "", "7"}), ElementsAre(3, 7));
}

class ReplaceableTest : public testing_support::EngineTest {};

// In each group the first name of the list that the group has, in the list's order; the first variation without one.
TEST_F(ReplaceableTest, EachGroupOpensTheFirstListedNameItHasOrElseItsFirst) {
  struct Case {
    std::vector<std::string> names;
    std::vector<bool> shown;  ///< Brush, Sponge | Cloth, Sponge
  };
  // In the first case the first group has no Cloth and opens Sponge, while the second opens Cloth.
  // Swapping the two names makes both groups open Sponge, which shows that the order of the list
  // decides and not that of the group.
  const Case cases[] = {
      {{"Cloth", "Sponge"}, {false, true, true, false}},
      {{"Sponge", "Cloth"}, {false, true, false, true}},
      {{"Soap"}, {true, false, true, false}},
      {{}, {true, false, true, false}},
  };
  for (const Case& c : cases) {
    auto& manager = Scene::Root().AddChild("Tools").Add<ReplaceableManager>();
    std::vector<Ref<Object>> meshes;
    for (const auto& group : {std::vector<std::string>{"Brush", "Sponge"}, {"Cloth", "Sponge"}}) {
      ReplaceableGroups& set = manager._replaceableToolSets.emplace_back();
      for (const std::string& name : group) {
        auto& tool = manager.GetObject().AddChild(name).Add<Replaceable>();
        tool._toolName = name;
        // Each mesh starts inactive, so one found active was opened by the manager. The references
        // are kept in creation order, which is the order of the four expected flags.
        tool._toolMesh = meshes.emplace_back(tool.GetObject().AddInactiveChild("Mesh"));
        set._variations.push_back(tool);
      }
    }
    manager.SetReplaceableTools(c.names);
    std::vector<bool> shown;
    for (const auto& mesh : meshes) shown.push_back(mesh->IsActive());
    EXPECT_EQ(shown, c.shown) << testing::PrintToString(c.names);
    manager.GetObject().Destroy();
  }
}

class LoadingScreenTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    Launch();
    // The reference tests false once the object is destroyed, which is how the tests see that the
    // screen has gone.
    _screen = BuildLoadingScreen(Scene::Root()).GetObject();
  }

  static void Send(std::string_view event) { com::zembrix::sdk::EventBus::SendSDKEvent(event); }

  Ref<Object> _screen;
};

TEST_F(LoadingScreenTest, WaitsForTheTrackingAnswerThenForRemoteConfiguration) {
  // The configuration arrives first and is not sent again. The screen must stay through the five
  // seconds without a tracking answer, and then go soon after that answer comes.
  Send(sdk::ZembrixEvent::RemoteConfig::kFetchingCompleted);
  RunSeconds(5);
  EXPECT_TRUE(_screen);
  Send(sdk::ZembrixEvent::AppTracking::kATTResulted);
  EXPECT_TRUE(RunUntil([&] { return !_screen; }, 2.5));
}

TEST_F(LoadingScreenTest, ItsCreepingBarEndsWithIt) {
  RunSeconds(3.1);
  // The screen is destroyed while its bar is still moving, and the second that follows gives
  // anything still driving the bar frames in which to touch what is gone.
  _screen->Destroy();
  RunSeconds(1);
  EXPECT_FALSE(_screen);
}

class ResolutionTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    Launch();
    Scene::Root().AddChild("Optimizer").Add<Utilities::ResolutionOptimizer>();
    // Both ratios are static and outlive a test, so a value left by an earlier one would change
    // the first measurement here.
    Utilities::ResolutionOptimizer::AverageRatio = 0;
    Utilities::ResolutionOptimizer::CurrentSetRatio = 1;
    RunFrames();
  }

  /// A level played for that long at that rate, then the start of the next.
  void PlayLevel(double framesPerSecond, double seconds) {
    Managers::LevelManager::LevelSessionStarted();
    for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
      // The clock moves by one frame's length before each frame, so the measured rate is the one
      // asked for, however fast the test machine is.
      _clock.Advance(1 / framesPerSecond);
      Application::RunFrame(false);
    }
    Managers::LevelManager::LevelSessionCompleted({true, false});
  }

  // The rendered width as a part of the screen's width in pixels: 1 is full resolution.
  static float Share() {
    return static_cast<float>(Graphics::Resolution().x) / static_cast<float>(Screen::PixelSize().x);
  }
};

TEST_F(ResolutionTest, NoMeasurementLeavesTheResolutionAlone) {
  Managers::LevelManager::LevelSessionStarted();
  // The second start follows the first with no frame between them, so there is no rate to work
  // from, and the resolution must become neither zero nor smaller.
  Managers::LevelManager::LevelSessionStarted();
  RunSeconds(.5);
  EXPECT_GT(Graphics::Resolution().x, 0);
  EXPECT_EQ(Graphics::Resolution(), Screen::PixelSize());
}

// With the frame rate fixed, as here, each measurement after a change suggests less again.
TEST_F(ResolutionTest, ShrinksToTheRateMeasuredAndNeverGrowsAgain) {
  PlayLevel(45, 1.6);
  EXPECT_NEAR(Share(), .75f, .01f) << "from the first level's first second";
  PlayLevel(120, 3);
  EXPECT_NEAR(Share(), .75f, .01f);
  PlayLevel(20, 6);
  EXPECT_NEAR(Share(), .75f, .01f) << "however fast the last level ran";
  // The level at 20 frames per second left the share at .75 when it ended. Its measurement takes
  // effect only here, as the next level starts.
  Managers::LevelManager::LevelSessionStarted();
  EXPECT_LT(Share(), .74f);
  EXPECT_GE(Share(), .5f) << "no less than the least ratio";
}

}  // namespace
