#include "game/minigames/pool/pool_game.h"

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using namespace MiniGame::PoolCleaning::PoolCleaning_Scripts;
using MiniGame::MallCleaning_Minigame::MallCleaning_Scripts::MallCleanerInputManager;

constexpr float kWaterY = 11.2f;
constexpr Vec3 kNetStart{0, CollectorLeanController::kReleasedHeight, 0};
constexpr int kPieces = 41;

/// A net over open water under a camera looking straight down, and a row of floating pieces far to its side.
class PoolTest : public testing_support::MiniGameTest<PoolCleaningMinigameManager> {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Object& root = *_root;
    _camera = root.AddChild("Camera", {0, 40, 0}).SetEulerAngles({90, 0, 0}).Add<Camera>();
    _camera->_isOrthographic = true;
    _game->_camera = _camera;

    Object& body = root.AddChild("Net", kNetStart);
    _net = body.Add<CollectorLeanController>();
    _net->_rigidbody = body.Add<Rigidbody>();
    _net->_rigidbody->_useGravity = false;
    _net->_rigidbody->_lockedPosition = {false, true, false};
    _net->_camera = _camera;
    _net->Dampening = 10;  // as in the pool: it eases up to the finger, from one side
    _net->_inputManager = AddInput<MallCleanerInputManager>();
    Object& mouth = body.AddChild("Mouth");
    mouth.Add<SphereCollider>(1)._isTrigger = true;
    _game->_collectorMagnet = mouth.Add<CollectorMagnet>();
    auto& bag = body.AddChild("Bag").Add<GarbageCollectionBehaviour>();
    for (int i = 0; i < 3; ++i) bag.NetPointPositions.push_back(bag.GetObject().AddChild("Point", {i * .1f, -.3f, 0}));
    _game->_collectorMagnet->_garbageCollection = bag;
    _game->_collector = _net;
    _game->_finishTransform = root.AddChild("Rest", {3, 12, -2}).SetEulerAngles({0, 90, 0});
    _game->_cleanParticle = root.AddInactiveChild("Clean");

    auto& floating = root.Add<PoolGarbageManager>();
    for (int i = 0; i < kPieces; ++i) {
      Object& piece = root.AddChild("Piece", {20 + i, kWaterY, 0});
      piece.Add<SphereCollider>(.3f)._isTrigger = true;
      piece.Add<CollectableGarbage>();
      floating._garbageItems.push_back(piece);
      _pieces.push_back(piece);
    }
    _game->ActivateMiniGame(0);
    RunFrames(2);
  }

  /// Floats piece `i` under the dipped net.
  void Catch(int i) {
    _pieces[static_cast<size_t>(i)]->SetPosition(_net->GetObject().Position() * Vec3(1, 0, 1) + Vec3(0, kWaterY, 0));
    RunFrames(2);
  }

  Vec2 ScreenOf(Vec3 world) const { return Vec2(_camera->WorldToScreen(world)); }
  float Pitch() const { return _net->GetObject().EulerAngles().x; }

  Ref<Camera> _camera;
  Ref<CollectorLeanController> _net;
  std::vector<Ref<Object>> _pieces;
};

TEST_F(PoolTest, EachPieceIsCaughtOnceAndTheThirtyNinthFinishesOnTime) {
  Press(ScreenOf(kNetStart));
  RunSeconds(.2);
  EXPECT_FLOAT_EQ(_net->GetObject().Position().y, CollectorLeanController::kPressedHeight);

  Catch(0);
  EXPECT_EQ(_game->GarbageCollected, 1);
  EXPECT_EQ(_pieces[0]->Parent(), &_game->_collectorMagnet->_garbageCollection->GetObject());
  RunSeconds(.3);  // it has flown to a point in the bag, and bobs no more
  const Vec3 inBag = _pieces[0]->LocalPosition();
  EXPECT_FLOAT_EQ(inBag.y, -.3f);
  // Out of the trigger and back in: still one.
  _pieces[0]->SetPosition({30, kWaterY, 30});
  RunFrames(2);
  Catch(0);
  EXPECT_EQ(_game->GarbageCollected, 1);

  for (int i = 1; i < 38; ++i) Catch(i);
  EXPECT_EQ(_game->GarbageCollected, 38);
  RunSeconds(2);
  EXPECT_TRUE(_scores.empty());
  EXPECT_FALSE(_game->_cleanParticle->IsActive());

  Catch(38);
  RunSeconds(.9);
  EXPECT_FALSE(_game->_cleanParticle->IsActive());
  Catch(39);  // counted, but starts nothing more
  EXPECT_EQ(_game->GarbageCollected, 40);
  RunSeconds(.15);
  EXPECT_TRUE(_game->_cleanParticle->IsActive());
  EXPECT_THAT(_scores, testing::ElementsAre(150));
  EXPECT_EQ(_finishes, 0);
  RunSeconds(.6);
  EXPECT_EQ(_finishes, 1);
  EXPECT_NEAR(glm::distance(_net->GetObject().Position(), _game->_finishTransform->Position()), 0, 1e-3f);
  RunSeconds(3);
  EXPECT_THAT(_scores, testing::ElementsAre(150));
  EXPECT_EQ(_finishes, 1);

  // The net has let go of the finger.
  const Vec3 at = _net->GetObject().Position();
  MoveFinger(ScreenOf(kNetStart + Vec3(2, 0, 2)));
  RunSeconds(.2);
  EXPECT_EQ(_net->GetObject().Position(), at);
}

TEST_F(PoolTest, TheNetFollowsLeaningForwardAndLeansBackWhenLetGo) {
  Press(ScreenOf(kNetStart));
  for (int i = 1; i <= 10; ++i) {
    MoveFinger(ScreenOf(kNetStart + Vec3(.2f * i, 0, 0)));
    RunFrames();
  }
  RunSeconds(.3);
  // The first drag takes the grab, so the net goes as far as the finger did after it.
  EXPECT_NEAR(_net->GetObject().Position().x, 1.8f, .05f);
  EXPECT_LT(_net->GetObject().Position().x, 1.8f);
  EXPECT_NEAR(_net->GetObject().Position().z, 0, .05f);
  const float dragged = Pitch();
  Lift();
  RunSeconds(.2);
  EXPECT_FLOAT_EQ(_net->GetObject().Position().y, CollectorLeanController::kReleasedHeight);
  RunSeconds(2);
  // -200 and -260 about x, facing along +x where it went.
  const Quat resting = Euler(CollectorLeanController::kRestingPitch, 90, 0);
  const Quat now = _net->GetObject().Rotation();
  EXPECT_NEAR(glm::distance(now * kForward, resting * kForward), 0, .02f);
  EXPECT_NEAR(glm::distance(now * kUp, resting * kUp), 0, .02f);
  EXPECT_NE(Pitch(), dragged);
  for (const float value : {Pitch(), _net->GetObject().EulerAngles().y}) EXPECT_TRUE(std::isfinite(value));
}

}  // namespace
