/*
 * Drives a mop with a simulated finger and checks how it follows, and what finishing the game
 * scores and reports. The fixture builds the camera, input and mop by hand, wires them into the
 * manager and then activates it. World points become screen points through the same camera, so a
 * press can be aimed at the mop wherever it stands.
 */
#include "game/minigames/mopping/mopping_game.h"

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/paint/paintable.h"
#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using namespace MopUp;

constexpr float kY = FingerFollowMover::kFingerPlaneY;

/// A mop on the floor under a camera that looks down at it.
class MoppingTest : public testing_support::MiniGameTest<MopUpMiniGameManager> {
 protected:
  // The base SetUp must come first, because it creates _root and _game. Activation comes after the
  // wiring, so the manager starts with its camera, input and mop in place.
  void SetUp() override {
    MiniGameTest::SetUp();
    Object& root = *_root;
    _game->_camera = root.AddChild("Camera", {0, kY + 20, -12}).SetEulerAngles({60, 0, 0}).Add<Camera>();
    _game->_inputManager = AddInput<MopUpInput>();
    Object& body = root.AddChild("Mop", {0, kY, 0});
    _mop = body.Add<MopMover>();
    _mop->_rigidbody = body.Add<Rigidbody>();
    _mop->_rigidbody->_useGravity = false;
    _game->_mopMover = _mop;
    _game->ActivateMiniGame(0);
    RunFrames(2);
  }

  Vec2 ScreenOf(Vec3 world) const { return Vec2(_game->_camera->WorldToScreen(world)); }

  Ref<MopMover> _mop;
};

TEST_F(MoppingTest, TheMopFollowsTippedBackAndNeverEndsTheLevelByItself) {
  const Vec3 start = _mop->GetObject().Position();
  Press(ScreenOf(start));
  for (int i = 1; i <= 20; ++i) {
    MoveFinger(ScreenOf(start + Vec3(.1f * i, 0, .05f * i)));
    RunFrames();
  }
  RunSeconds(.5);
  EXPECT_GT(_mop->GetObject().Position().x, 1);
  // A tilt of -30 may read back as 330, so the signed difference from 0 is compared.
  EXPECT_NEAR(DeltaAngle(0, _mop->GetObject().EulerAngles().x), -30, .5f);
  Lift();
  RunSeconds(5);
  EXPECT_TRUE(_scores.empty());
  EXPECT_EQ(_finishes, 0);
}

TEST_F(MoppingTest, EachFinishScoresButTheGameEndsOnceAndTheMopLetsGo) {
  _game->FinishGame();
  _game->FinishGame();
  EXPECT_THAT(_scores, testing::ElementsAre(120, 120));
  RunSeconds(1.2);
  EXPECT_EQ(_finishes, 0);
  // 1.2 + .1 brackets the end between 1.2 and 1.3 seconds after the calls.
  RunSeconds(.1);
  EXPECT_EQ(_finishes, 1);
  RunSeconds(2);
  EXPECT_EQ(_finishes, 1);

  const Vec3 at = _mop->GetObject().Position();
  Press(ScreenOf(at));
  MoveFinger(ScreenOf(at + Vec3(2, 0, 0)));
  RunSeconds(.3);
  EXPECT_EQ(_mop->GetObject().Position(), at);
}

}  // namespace
