/*
 * Tests a brush that a stick moves between height limits set by the stages of a ride, and then the
 * ride as the shipped level builds it. The small fixture wires the parts by hand and sets the
 * line's x to choose a stage; a drag goes from the input manager through the controller to the
 * brush, whose height is read back. The shipped fixture goes in by the screen instead, and its
 * result is the number of mud texels left.
 */
#include "game/minigames/tunnel_wash/tunnel_wash_game.h"

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/paint/paintable.h"
#include "engine/physics/collider.h"
#include "tests/game/minigames/haptics_owner.h"
#include "tests/game/minigames/shipped_game_test.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using namespace MiniGame::TunnelWashing_Minigame::TunnelWashing_Scripts;

/// The line, the brush with limits 0 to 3, and a camera rig with a finish state, as the scene wires them.
class TunnelWashTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    Launch();
    testing_support::AddHapticsOwner();
    // The root stays inactive while the references are set, so that its components start with all
    // of them in place.
    _root = Scene::Root().AddInactiveChild("Tunnel");
    _input = _root->AddChild("Input").Add<TunnelWashingInputManager>();
    _brush = _root->AddChild("Brush", {-1.9f, 2, 0});
    _controller = _root->Add<TunnelWashingJoystickController>();
    _controller->_inputManager = _input;
    _controller->_brush = _brush;
    _controller->MaxZ = 3;
    _controller->MinZ = 0;
    Object& rig = _root->AddChild("Rig");
    _animator = rig.Add<Animator>().AddTriggeredState("Finish", Clip(1));
    _follow = rig.Add<CameraFollow>();
    _line = _root->AddChild("Line").Add<ProcessLine>();
    _line->_controller = _controller;
    _line->_cameraFollow = _follow;
    _follow->TargetToFollow = _line->GetObject();
    _follow->_processLine = _line;
    _root->SetActive(true);
    RunFrames(1);
  }

  // The second gives the brush time to settle at its aim. A ratio of 1 is the stick fully up, -1
  // fully down.
  float BrushHeightAfter(float ratioY) {
    _input->OnDrag(Vec3(0, ratioY, 0));
    RunSeconds(1);
    return _brush->Position().y;
  }

  /// Lets the line take one frame's step from there, without moving.
  void PutLineAt(float x) {
    _line->GetObject().SetPosition({x, 0, 0});
    _line->Moving = true;
    _line->Speed = 0;
    RunFrames(1);
  }

  Ref<Object> _root;
  Ref<TunnelWashingInputManager> _input;
  Ref<Object> _brush;
  Ref<TunnelWashingJoystickController> _controller;
  Ref<Animator> _animator;
  Ref<CameraFollow> _follow;
  Ref<ProcessLine> _line;
};

TEST_F(TunnelWashTest, TheBrushRestsUntilDraggedThenReachesTheLimitsOfEachStage) {
  RunSeconds(1);
  EXPECT_FLOAT_EQ(_brush->Position().y, 2);
  // The cases follow the ride, with x falling, and share one brush. A straight map of -1 to 1 puts
  // -.5 a quarter of the way up the limits, so 1.35 over a floor of 1.2 means a ceiling of 1.8.
  const struct {
    float lineX, ratioY, height;
  } cases[] = {{0, 1, 3}, {0, -1, 0}, {-1.5f, -1, 1}, {-2, -1, 1.2f}, {-2, -.5f, 1.35f}, {-3.2f, -1, 1}, {-3.2f, 1, 3}};
  for (const auto& c : cases) {
    PutLineAt(c.lineX);
    EXPECT_NEAR(BrushHeightAfter(c.ratioY), c.height, 1e-3) << c.lineX << " " << c.ratioY;
    EXPECT_FLOAT_EQ(_brush->Position().x, -1.9f);
  }
}

// At each stage the brush aims again where the stick is: held down, it stays down on the new limits without a drag;
// left alone, it goes to the middle of the first limits.
TEST_F(TunnelWashTest, EachStageHoldsTheBrushWhereTheStickIs) {
  EXPECT_NEAR(BrushHeightAfter(-1), 0, 1e-3);
  for (const auto& [lineX, height] : {std::pair{-1.5f, 1.f}, {-2.f, 1.2f}, {-3.2f, 1.f}}) {
    PutLineAt(lineX);
    RunSeconds(1);
    EXPECT_NEAR(_brush->Position().y, height, 1e-3) << lineX;
  }
  // The line still stands at -3.2, where the limits are 1 to 3 with their middle at 2; 1.5 is the
  // middle of 0 and 3.
  EXPECT_NEAR(BrushHeightAfter(0), 1.5f, 1e-3);
}

TEST_F(TunnelWashTest, TheRideSlowsFinishesAndStopsAndThenTheBrushNoLongerFollows) {
  _line->Moving = true;
  _line->Speed = 4;
  ASSERT_TRUE(RunUntil([&] { return !_line->Moving; }));
  EXPECT_FLOAT_EQ(_line->Speed, 1);
  EXPECT_LE(_line->GetObject().Position().x, -4.7f);
  // At speed 1 a frame of 1/60 second moves the line by 1/60, so the bound allows two frames past
  // the stop.
  EXPECT_GT(_line->GetObject().Position().x, -4.7f - 1.f / 30);
  EXPECT_EQ(_animator->CurrentState(), "Finish");

  const float height = BrushHeightAfter(1);
  EXPECT_NEAR(height, 1.5f, 1e-3);  // the last stage's call, before the brush was let go
  // A drag to the other end, compared with the height before it, shows that the brush ignores the
  // stick and is not merely slow.
  _input->OnDrag(Vec3(0, -1, 0));
  RunSeconds(1);
  EXPECT_FLOAT_EQ(_brush->Position().y, height);
}

TEST_F(TunnelWashTest, TheCameraCatchesUpByItsMethod) {
  const struct {
    FollowType method;
    // Speed 6 times a frame of 1/60 second is .1, which takes the camera from z 0 to -1 of the
    // -10.
    float share;  // of the way, in one frame at speed 6
  } cases[] = {{FollowType::Rigid, 1}, {FollowType::Lerp, .1f}, {FollowType::Slerp, .1f}};
  for (const auto& c : cases) {
    Object& camera = Scene::Root().AddInactiveChild("Camera");
    auto& follow = camera.Add<CameraFollow>();
    follow.TargetToFollow = _line->GetObject();
    follow.FollowOffset = {0, 0, -10};
    follow.FollowSpeed = 6;
    follow.FollowMethod = c.method;
    camera.SetActive(true);
    RunFrames(1);
    EXPECT_NEAR(camera.Position().z, -10 * c.share, .05f) << static_cast<int>(c.method);
    camera.Destroy();
  }

  Object& lost = Scene::Root().AddChild("Lost", {1, 2, 3});
  lost.Add<CameraFollow>();
  // Two frames but one message: a camera without a target reports it once and stays put.
  RunFrames(2);
  EXPECT_THAT(TakeLogged(LogType::Error), testing::ElementsAre("TargetToFollow is null"));
  EXPECT_EQ(lost.Position(), Vec3(1, 2, 3));
}

TEST_F(TunnelWashTest, ASprayRunsWhileTheCarIsInItsTrigger) {
  Object& station = _root->AddChild("Station", {-2, 1, 0});
  station.Add<BoxCollider>(Vec3(.3f, 2, 2))._isTrigger = true;
  auto& spray = station.AddChild("Spray").Add<Particles>();
  station.Add<ParticleTriggerEvent>().ParticleSystem = spray;
  Object& bucket = _root->AddChild("Bucket", {5, 1, 0});
  bucket.Add<BoxCollider>(Vec3(1));
  Object& car = _root->AddChild("Car", {5, 1, 0}).SetTag("Player");
  car.Add<BoxCollider>(Vec3(1));
  RunFrames(3);

  bucket.SetPosition({-2, 1, 0});
  // The bucket has a collider but no Player tag, so its entry starts nothing. It stays inside, so
  // the spray must end when the car leaves, not when the trigger is empty.
  RunFrames(3);
  EXPECT_EQ(spray._rate, 0);
  car.SetPosition({-2, 1, 0});
  RunFrames(3);
  EXPECT_EQ(spray._rate, ParticleTriggerEvent::kSprayRate);
  car.SetPosition({5, 1, 0});
  RunFrames(3);
  EXPECT_EQ(spray._rate, 0);
}

TEST_F(TunnelWashTest, TheGameScoresAndFinishesOnceHoweverOftenTheCarArrives) {
  Object& gameObject = Scene::Root().AddInactiveChild("Game");
  auto& game = gameObject.Add<TunnelWashingMinigameManager>();
  std::vector<int> scores;
  int finishes = 0;
  game.Scored.Add(&game, [&](int score, auto) { scores.push_back(score); });
  game.Finished.Add(&game, [&](bool, const auto&) { ++finishes; });
  gameObject.SetActive(true);
  auto& car = gameObject.AddChild("Car").Add<TunnelCar>();  // a part of its game
  car.FinishGame();
  RunSeconds(.4);
  // The score falls due between .4 and .6 seconds after the first call, so this second call
  // neither restarts that wait nor adds a score.
  car.FinishGame();
  EXPECT_TRUE(scores.empty());
  RunSeconds(.2);
  EXPECT_THAT(scores, testing::ElementsAre(140));
  EXPECT_EQ(finishes, 0);
  ASSERT_TRUE(RunUntil([&] { return finishes > 0; }, 2));
  RunSeconds(2);
  EXPECT_THAT(scores, testing::ElementsAre(140));
  EXPECT_EQ(finishes, 1);
}

/// The level as the scene builds it, played by a stick held down and kept still, or left alone.
class TunnelRideTest : public testing_support::ShippedGameTest<> {
 protected:
  void SetUp() override {
    ShippedGameTest::SetUp();
    Start(BuildTunnelWashGame, 0);
    _game->Finished.Add(&*_game, [this](bool, const auto&) { _isFinished = true; });
    for (Paintable* coat : _root->GetAllInChildren<Paintable>()) {
      if (coat->GetObject().Name() == "Mud") _mud = coat;
    }
    _untouched = _mud->CoatedTexels();
  }

  /// The coated texels left at the end.
  int Ride(bool isHeld) {
    if (isHeld) {
      // Ten steps of 45 take the finger 450 down from the middle. It is not lifted, so the stick
      // stays down to the end of the ride.
      const Vec2 middle = Screen::Size() / 2.f;
      Press(middle);
      for (int step = 1; step <= 10; ++step) MoveFinger(middle - Vec2(0, 45.f * static_cast<float>(step)));
    }
    EXPECT_TRUE(RunUntil([this] { return _isFinished; }, 30));
    return _mud->CoatedTexels();
  }

  Ref<Paintable> _mud;
  int _untouched = 0;
  bool _isFinished = false;
};

TEST_F(TunnelRideTest, AHeldBrushBringsOutACleanCar) {
  // Without this check a level that starts with no mud would pass, as it ends at 0 too.
  ASSERT_GT(_untouched, 1000);
  EXPECT_EQ(Ride(true), 0);
}

TEST_F(TunnelRideTest, AnUntouchedRideLeavesAllTheMud) { EXPECT_EQ(Ride(false), _untouched); }

}  // namespace
