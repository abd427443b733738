/*
 * Drags a mall cleaner through a real camera and checks the velocity it is given, the cap on it,
 * rays that run along the finger plane, and the finish once enough texels are clean. World points
 * are projected to the screen first, so the tests can state finger moves in world units. SetUp
 * wires the parts under an inactive root, switches it on and then calls OnInitialize. The painted
 * surfaces put the count exactly on the limit, which leaves one texel to decide the finish.
 */
#include "game/minigames/shared/finger_follow_mover.h"

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "game/core/mini_game_scene.h"
#include "game/minigames/mall/mall_game.h"
#include "tests/game/minigames/haptics_owner.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using namespace MiniGame::MallCleaning_Minigame::MallCleaning_Scripts;

constexpr float kY = FingerFollowMover::kFingerPlaneY;
// The share of a wanted velocity that one physics step gives. With a step of .02 seconds it is 1 -
// e^-.2, about .18, so a wanted 50 comes out near 9.06.
const float kDamped = 1 - std::exp(-10 * Time::kPhysicsStep);

/// A mall cleaner on the finger plane, under a camera that looks down at it, with nothing drawn.
class FingerFollowMoverTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    Launch();
    testing_support::AddHapticsOwner();
    Object& root = Scene::Root().AddInactiveChild("Mall");
    _game = root.Add<MallCleaningMinigameManager>();
    _game->_finishAnimation = root.AddChild("Finish").Add<Animator>();
    _game->_finishAnimation->SetEnabled(false);
    // From 20 above the plane, pitched down by 60 degrees, the view's middle meets the plane 11.5
    // units ahead, at about z -.45, close to the tool.
    _camera = root.AddChild("Camera", {0, kY + 20, -12}).SetEulerAngles({60, 0, 0}).Add<Camera>();
    _game->_camera = _camera;

    _cleaner = root.AddChild("Cleaner", {0, kY, 0}).Add<MallCleanerController>();
    _cleaner->_rigidbody = _cleaner->GetObject().Add<Rigidbody>();
    _cleaner->_rigidbody->_useGravity = false;
    _cleaner->_camera = _camera;
    _cleaner->_inputManager = GameMechBehaviours::MiniGames::AddTouchSurface(*_game).Add<MallCleanerInputManager>();
    _floor = root.AddChild("Floor").Add<Paintable>();
    // 523 by 500 gives 261500 texels, filled with 0 and so counted as clean. That equals the
    // limit, and the game ends only past it.
    _floor->MapPlanar({523, 500}, {5, 5}, 1);
    _floor->Fill(0.f);
    _lastTexel = root.AddChild("Corner").Add<Paintable>();
    // A single texel, filled with 1 and so not yet clean. Clearing it takes the count one past the
    // limit.
    _lastTexel->MapPlanar({1, 1}, {1, 1}, 1);
    _lastTexel->Fill(1.f);
    _cleaner->ChangeCounter = root.Add<ColorCounter>();
    _cleaner->ChangeCounter->_surfaces = {_floor, _lastTexel};
    _game->Scored.Add(&*_game, [this](int points, auto) { _points.push_back(points); });
    _game->OnBeginningFinished.Add(&*_game, [this] { ++_finishes; });
    // Switched on last, when the references between the parts are set.
    root.SetActive(true);
    _cleaner->OnInitialize();
    RunFrames();
  }

  Vec2 ScreenOf(Vec3 world) const { return Vec2(_camera->WorldToScreen(world)); }
  Vec3 Tool() const { return _cleaner->GetObject().Position(); }

  Ref<MallCleaningMinigameManager> _game;
  Ref<Camera> _camera;
  Ref<MallCleanerController> _cleaner;
  Ref<Paintable> _floor, _lastTexel;
  std::vector<int> _points;
  int _finishes = 0;
};

TEST_F(FingerFollowMoverTest, APressTakesTheOffsetAndOnlyADragMovesTheTool) {
  const Vec3 start = Tool();
  Press(ScreenOf(start + Vec3(1, 0, 1)));  // off the tool: the offset is kept, not jumped
  RunSeconds(.2);
  EXPECT_EQ(Tool(), start);
  // One unit to the right of the press point, so the tool is asked to go 1 along x and nothing
  // along z.
  MoveFinger(ScreenOf(start + Vec3(2, 0, 1)));
  RunSeconds(.05);
  EXPECT_GT(_cleaner->_rigidbody->Velocity().x, 0);
  // A finger that rests sets nothing more: the body keeps its last velocity.
  const Vec3 kept = _cleaner->_rigidbody->Velocity();
  RunFrames(3);
  EXPECT_EQ(_cleaner->_rigidbody->Velocity(), kept);
  Lift();
  // No finger is down now, so this move must not reach the tool.
  MoveFinger(ScreenOf(start));
  EXPECT_EQ(_cleaner->_rigidbody->Velocity(), kept);
}

TEST_F(FingerFollowMoverTest, EachLevelAxisIsCappedKeepingTheDirection) {
  struct Case {
    Vec3 gap;
    Vec3 velocity;  // before damping
  };
  // A gap is divided by the step of .02 seconds. The gap {100, 0, 20} asks for {5000, 0, 1000};
  // bringing x down to 750 scales z by the same .15, to 150.
  const Case cases[] = {
      {{1, 0, .5f}, {50, 0, 25}},       // under the cap: closes the gap in one step
      {{100, 0, 20}, {750, 0, 150}},    // x over it
      {{-20, 0, 100}, {-150, 0, 750}},  // z over it
      {{0, 0, -30}, {0, 0, -750}},
  };
  for (const Case& c : cases) {
    _cleaner->GetObject().SetPosition({0, kY, 0});
    // Pressing right on the tool makes the kept offset zero, so the gap below is the whole
    // distance asked for.
    Press(ScreenOf({0, kY, 0}));
    // Called directly, so that the velocity read next comes from a single step.
    _cleaner->Move(ScreenOf(c.gap + Vec3(0, kY, 0)));
    const Vec3 v = _cleaner->_rigidbody->Velocity();
    EXPECT_NEAR(v.x, c.velocity.x * kDamped, .05f) << c.gap.x << "," << c.gap.z;
    EXPECT_NEAR(v.z, c.velocity.z * kDamped, .05f) << c.gap.x << "," << c.gap.z;
    // It turns to face its way at once, by default.
    EXPECT_NEAR(DeltaAngle(_cleaner->GetObject().EulerAngles().y, glm::degrees(std::atan2(c.gap.x, c.gap.z))), 0, .5f);
    Lift();
  }
}

TEST_F(FingerFollowMoverTest, ARayAlongThePlaneChangesNothing) {
  // At the plane's own height and looking level, the ray through the screen's middle runs parallel
  // to the plane and never meets it.
  _camera->GetObject().SetPosition({0, kY, -12}).SetEulerAngles({0, 0, 0});
  Press(Screen::Size() / 2.f);
  // A ray this close to parallel may meet the plane extremely far away, and the velocity must
  // still be finite.
  _cleaner->Move(Screen::Size() / 2.f + Vec2(0, 1e-3f));
  _cleaner->Move(Screen::Size() / 2.f + Vec2(300, 0));
  const Vec3 v = _cleaner->_rigidbody->Velocity();
  EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
  EXPECT_TRUE(std::isfinite(_cleaner->GetObject().EulerAngles().y));
}

// Standing on the limit is not enough. The last texel starts the finish animation, the finish
// comes more than a tenth of a second later, and the points are read late enough to show a second
// score.
TEST_F(FingerFollowMoverTest, TheMallFinishesPastTheCountOnceAndStopsFollowing) {
  RunSeconds(.2);
  EXPECT_EQ(_cleaner->ChangeCounter->Count(), MallCleanerController::kCleanTexelsToFinish);
  EXPECT_TRUE(_points.empty());
  _lastTexel->Fill(0.f);
  RunSeconds(.1);
  EXPECT_TRUE(_cleaner->IsGameFinished());
  EXPECT_TRUE(_game->_finishAnimation->IsEnabled());
  EXPECT_EQ(_finishes, 0);
  RunSeconds(1.25);
  EXPECT_EQ(_finishes, 1);
  RunSeconds(1);
  EXPECT_THAT(_points, testing::ElementsAre(120));

  // After the end a drag of 2 units must leave the tool where it is.
  const Vec3 at = Tool();
  Press(ScreenOf(at));
  MoveFinger(ScreenOf(at + Vec3(2, 0, 0)));
  RunSeconds(.2);
  EXPECT_EQ(Tool(), at);
}

}  // namespace
