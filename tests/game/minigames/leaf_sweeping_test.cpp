#include "game/minigames/leaf_sweeping/leaf_sweeping_game.h"

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "game/core/progress/game_data_manager.h"
#include "tests/game/minigames/mini_game_test.h"
#include "tests/game/minigames/shipped_game_test.h"

namespace {

using namespace engine;
using namespace CollectGarbage;

constexpr Vec3 kBin{6, 0, 0};

/// A broom at the origin, a bin to its right, and three weightless level templates of one, two and three leaves far
/// from both.
class LeafSweepingTest : public testing_support::MiniGameTest<CollectLeavesMiniGameManager> {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Object& root = *_root;
    _game->_camera = root.AddChild("Camera", {0, 20, -10}).SetEulerAngles({60, 0, 0}).Add<Camera>();
    _game->ToolSetHandler = root.AddChild("Tools").Add<GameMechBehaviours::RewardedObject::ToolSetHandler>();

    Object& broom = root.AddChild("Broom");
    _broom = broom.Add<CollectLeavesBroomMover>();
    _broom->_rigidbody = broom.Add<Rigidbody>();
    _broom->_rigidbody->_useGravity = false;
    _broom->_camera = _game->_camera;
    _broom->_collectHairsInputManager = AddInput<GameMechBehaviours::GameItems::DragInputHandler>();
    broom.Add<SphereCollider>(2.5f)._isTrigger = true;
    _game->_broomMagnet = broom.Add<CollectLeavesBroomMagnet>();
    _game->_characterMover = _broom;

    Object& bin = root.AddChild("Bin", kBin);
    bin.Add<SphereCollider>(3.f)._isTrigger = true;
    _game->_baseMagnet = bin.Add<CollectLeavesBaseMagnet>();
    _broom->_baseMagnet = _game->_baseMagnet;

    for (int count = 1; count <= 3; ++count) {
      _game->_levelPrefabs.push_back([count](Object& level) -> Object& {
        for (int i = 0; i < count; ++i) {
          Object& leaf = level.AddChild("Leaf", {-20 - 2.f * static_cast<float>(i), 0, 0});
          leaf.Add<Rigidbody>()._useGravity = false;
          leaf.Add<BoxCollider>(Vec3(.5f, .1f, .5f));
          leaf.Add<Collectibles>();
        }
        return level;
      });
    }
  }

  void Start(int levelIndex) {
    _game->ActivateMiniGame(levelIndex);
    RunFrames(2);
  }

  void PressAndLift() {
    Press(Screen::Size() / 2.f);
    Lift();
  }

  Ref<CollectLeavesBroomMover> _broom;
};

TEST_F(LeafSweepingTest, TheLevelIndexWrapsOverTheTemplates) {
  Start(7);
  EXPECT_EQ(_game->AllCollectibles().size(), 2u);
}

TEST_F(LeafSweepingTest, TheBinPullsOnlyOnceTheBroomHasBeenPressed) {
  Start(0);
  Object& leaf = _game->AllCollectibles()[0]->GetObject();
  leaf.SetPosition(kBin + Vec3(0, 0, 2.8f));  // in the bin's trigger, short of its centre
  RunFrames(30);
  EXPECT_EQ(leaf.Position(), kBin + Vec3(0, 0, 2.8f));
  EXPECT_TRUE(_scores.empty());
  PressAndLift();
  RunFrames(30);
  EXPECT_LT(glm::distance(leaf.Position(), kBin), 2.5f);
}

// Both leaves come in together, so the bin tells of all of them twice.
TEST_F(LeafSweepingTest, AllTheLeavesInScoreOnceAndFinishASecondLater) {
  Start(1);
  int alls = 0;
  _game->_baseMagnet->AllCollected.Add(&*_game, [&alls] { ++alls; });
  PressAndLift();
  for (const auto& leaf : _game->AllCollectibles()) leaf->GetObject().SetPosition(kBin + Vec3(0, 0, 1));
  RunFrames(10);
  EXPECT_EQ(alls, 2);
  EXPECT_TRUE(_game->IsGameFinished());
  EXPECT_THAT(_scores, testing::ElementsAre(CollectLeavesMiniGameManager::kScore));
  EXPECT_EQ(_finishes, 0);
  RunSeconds(CollectLeavesMiniGameManager::kFinishDelay);
  EXPECT_EQ(_finishes, 1);
  // The broom has let go of the finger.
  const Vec3 at = _broom->GetObject().Position();
  Press(Screen::Size() / 2.f);
  MoveFinger(Screen::Size() / 2.f + Vec2(200, 0));
  RunFrames(10);
  EXPECT_EQ(_broom->GetObject().Position(), at);
  EXPECT_THAT(_scores, testing::ElementsAre(CollectLeavesMiniGameManager::kScore));
}

/// The yard as the scene builds it, its second level in play.
class LeafYardTest : public testing_support::ShippedGameTest<CollectLeavesMiniGameManager> {
 protected:
  void SetUp() override {
    ShippedGameTest::SetUp();
    Start(BuildLeafSweepingGame, 1);
    Tap(Screen::Size() / 2.f);  // the bin pulls once the broom has been touched
  }
};

// The bin's pull throws leaves high, some against the back edge three units up: such a leaf comes down in the yard and
// on into the bin, rather than coming to rest on top of the edge, where no broom reaches it.
TEST_F(LeafYardTest, ALeafThrownAgainstAnEdgeStillReachesTheBin) {
  Object& leaf = _game->AllCollectibles()[0]->GetObject();
  const float floor = leaf.Position().y;
  leaf.SetPosition({.72f, floor + 3.1f, 5.4f});
  EXPECT_TRUE(RunUntil([&] { return !leaf.IsActiveInHierarchy(); }, 20)) << leaf.Position().y - floor;
}

}  // namespace
