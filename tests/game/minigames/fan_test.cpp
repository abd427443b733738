/*
 * Runs the fan by motor calls and by touches, and checks when the smell clouds leave, how the
 * speed falls and when points, shine and finish follow. SetUp wires fan, room, clouds and gameplay
 * together before it activates the game. The speed decides which clouds set off; a large cloud
 * that gets outside brings the score, and the finish is timed from there.
 */
#include "game/minigames/fan/fan_game.h"

#include <gmock/gmock.h>

#include "game/core/mini_game_scene.h"
#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using Minigame::FanCleaning::FC_MiniGameManager;
using Size = FC_SmellParticleBehaviour::Size;

/// A room with one cloud of each size, a fan of acceleration 2 and top speed 10, and nothing drawn.
class FanTest : public testing_support::MiniGameTest<FC_MiniGameManager> {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Object& root = *_root;
    auto& play = root.AddChild("Play").Add<MiniGame::KeyboardCleaning::FC_Gameplay>();
    _game->_gamePlay = play;
    play._cleanParticle = root.AddChild("Shine");
    _fan = root.AddChild("Fan").Add<FC_FanBehaviour>();
    _fan->_body = _fan->GetObject().Add<Rigidbody>();
    _fan->_body->_useGravity = false;
    // Without damping the body keeps the spin it is given, so its angular velocity can be compared
    // with the fan's speed.
    _fan->_body->_angularDrag = 0;
    _fan->_input = GameMechBehaviours::MiniGames::AddTouchSurface(*_game).Add<FC_InputManager>();
    _fan->_cleaner = root.AddChild("Room").Add<FC_RoomCleanerBehaviour>();
    play._fan = _fan;
    Object& outside = root.AddChild("Outside", {20, 0, 0});
    // The largest size comes twice, so that a second large cloud getting out can show that it
    // brings no second score.
    for (const Size size : {Size::Level1, Size::Level2, Size::Level3, Size::Level3}) {
      auto& cloud = _fan->_cleaner->GetObject().AddChild("Cloud").Add<FC_SmellParticleBehaviour>();
      cloud.size = size;
      cloud._object = cloud.GetObject().AddChild("Puff");
      cloud._outSideTransform = outside;
      _fan->_cleaner->_particles.push_back(cloud);
    }
    _game->Scored.Add(&*_game, [this](int points, auto) { _points.push_back(points); });
    _game->OnBeginningFinished.Add(&*_game, [this] { _finishedAt = Time::Now(); });
    _game->ActivateMiniGame(0);
    RunFrames();
  }

  FC_SmellParticleBehaviour& Cloud(int index) const { return *_fan->_cleaner->_particles[index]; }
  /// The speed share, in the units of the cloud sizes.
  float Share() const { return _fan->CurrentSpeed() * 10; }

  Ref<FC_FanBehaviour> _fan;
  std::vector<int> _points;
  double _finishedAt = -1;
};

TEST_F(FanTest, HoldingSpinsUpAndTheCloudsLeaveOnlyOnceTheShareIsPastTheirSize) {
  _fan->StartMotor();
  // -1 marks a cloud that has not left yet, so that just the first frame of its motion is
  // recorded.
  std::vector<float> leftAt(3, -1);
  const double start = Time::Now();
  // At 2 per second the speed passes 2.5, 4 and 6 after 1.25, 2 and 3 seconds, which are shares of
  // 25, 40 and 60. The loop therefore sees three departures and ends near a share of 70.
  while (Time::Now() - start < 3.5) {
    RunFrames();
    for (int i = 0; i < 3; ++i) {
      if (leftAt[i] < 0 && Cloud(i).IsMoving()) leftAt[i] = Share();
    }
    // A share of exactly a cloud's size does not move it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Cloud(i).IsMoving(), Share() > static_cast<float>(Cloud(i).size)) << i;
  }
  EXPECT_THAT(leftAt,
              testing::ElementsAre(testing::FloatNear(25, 1), testing::FloatNear(40, 1), testing::FloatNear(60, 1)));
  EXPECT_NEAR(_fan->_body->AngularVelocity().y, _fan->CurrentSpeed(), 1e-3f);
}

TEST_F(FanTest, LettingGoRunsDownAndHoldingAgainGoesOnFromThere) {
  _fan->StartMotor();
  RunSeconds(2.5);  // past 40, short of 60
  _fan->StopMotor();
  RunSeconds(.5);
  const float slowed = _fan->CurrentSpeed();
  // The motor had reached about 5, and half a second without it must take off more than .9.
  EXPECT_LT(slowed, 5 - .9f);
  EXPECT_TRUE(Cloud(1).IsMoving());  // leaving clouds keep going
  EXPECT_FALSE(Cloud(2).IsMoving());
  _fan->StartMotor();
  RunSeconds(.1);
  EXPECT_GT(_fan->CurrentSpeed(), slowed);
  _fan->StopMotor();
  RunSeconds(5);
  EXPECT_TRUE(_fan->IsFullyStopped());
  EXPECT_EQ(_fan->CurrentSpeed(), 0);
  EXPECT_EQ(_fan->_body->AngularVelocity(), Vec3(0));
  // The large clouds stayed where they were, and the smaller ones bring no points.
  EXPECT_TRUE(_points.empty());
}

// The order is: share past 60, score .75 to .95 seconds later, shine about a second after the
// score, finish 1.75 seconds after the score.
TEST_F(FanTest, TheFirstLargeCloudOutsideScoresOnceThenShinesAndFinishes) {
  _fan->StartMotor();
  ASSERT_TRUE(RunUntil([&] { return Share() > 60; }));
  const double passed = Time::Now();
  ASSERT_TRUE(RunUntil([&] { return !_points.empty(); }));
  const double scored = Time::Now();
  // RunUntil notices a change at a frame's end, so both bounds give way by two frames.
  EXPECT_GE(scored - passed, .75 - 2 * kFrame);
  EXPECT_LE(scored - passed, .95 + 2 * kFrame);
  EXPECT_FALSE(_game->_gamePlay->_cleanParticle->IsActive());
  RunSeconds(1.05);
  EXPECT_TRUE(_game->_gamePlay->_cleanParticle->IsActive());
  ASSERT_TRUE(RunUntil([&] { return _finishedAt >= 0; }));
  EXPECT_NEAR(_finishedAt - scored, 1.75, 2 * kFrame);
  RunSeconds(2);  // both large clouds are out by now
  EXPECT_THAT(_points, testing::ElementsAre(50));
}

// Finger 1 still holds when finger 0 lifts, so half a second at 2 per second reaches about 1.
// Lifting finger 1 then lets the speed drop.
TEST_F(FanTest, ATouchAnywhereHoldsTheFanOnUntilTheLastFingerLifts) {
  Press({300, 500}, 0);
  Press({700, 900}, 1);
  Lift(0);
  RunSeconds(.5);
  EXPECT_GT(_fan->CurrentSpeed(), .9f);
  Lift(1);
  RunSeconds(.5);
  EXPECT_LT(_fan->CurrentSpeed(), .5f);
}

}  // namespace
