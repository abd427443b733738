#include "game/minigames/shared/magnet.h"

#include <gmock/gmock.h>

#include "tests/game/minigames/haptics_owner.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using namespace CollectGarbage;

/// A dust piece that only notes that it was told to go.
class FakeDust : public FadingEntry {
 public:
  void Disappear() override { ++disappeared; }
  bool IsDisappearing() const override { return disappeared > 0; }
  int disappeared = 0;
};

/// Magnets at the origin with a trigger of radius 4, and weightless loose bodies put about them.
class MagnetTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    Launch();
    testing_support::AddHapticsOwner();
  }

  template <class M>
  M& AddMagnet() {
    Object& object = Scene::Root().AddChild("Magnet");
    object.Add<SphereCollider>(4.f)._isTrigger = true;
    return object.Add<M>();
  }

  template <class Entry = Collectibles>
  Entry& AddLoose(Vec3 at, bool isActive = true) {
    Object& object = isActive ? Scene::Root().AddChild("Loose", at) : Scene::Root().AddInactiveChild("Loose", at);
    object.Add<Rigidbody>()._useGravity = false;
    object.Add<SphereCollider>(.2f);
    auto& entry = object.Add<Entry>();
    entry.Initialize();
    return entry;
  }
};

TEST_F(MagnetTest, TheForceFollowsTheFlags) {
  auto& magnet = AddMagnet<CollectLeavesBroomMagnet>();  // 50, radii .75 and 1.9
  struct Case {
    bool attract;
    bool realism;
    float distance;  // along +x from the centre
    Vec3 force;
  };
  const Case cases[] = {
      {true, false, 3, {-50, 25, 0}},
      {false, false, 3, {50, 25, 0}},  // pushed away and lifted
      {true, true, 1.9f, {-50 * .789f, 25, 0}},
      {true, true, .8f, {-50 * 1.368f, 25, 0}},
      {false, true, 1.9f, {50 * .789f, -25, 0}},  // the lift points down too
      {true, false, .75f, {0, 0, 0}},             // within the inner radius
  };
  for (const Case& c : cases) {
    magnet._attract = c.attract;
    magnet._realismMode = c.realism;
    const Vec3 force = magnet.ForceAt(Vec3(0), {c.distance, 0, 0});
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(force[axis], c.force[axis], .05f) << c.attract << c.realism << " at " << c.distance;
    }
  }
}

TEST_F(MagnetTest, ForcesActOnlyInEveryThirdFrame) {
  AddMagnet<CollectLeavesBroomMagnet>().Initialize();
  Rigidbody& body = AddLoose({3, 0, 0}).Rigidbody();
  int pushes = 0;
  for (int frame = 0; frame < 12; ++frame) {
    const Vec3 before = body.Velocity();
    RunFrames(1);
    if (body.Velocity() == before) continue;
    ++pushes;
    EXPECT_EQ(Time::FrameCount() % Magnet::kFramesPerPass, 0) << Time::FrameCount();
  }
  EXPECT_GE(pushes, 3);
  EXPECT_LT(body.Velocity().x, 0);
}

TEST_F(MagnetTest, TheBroomTakesOnlyLeavesBeyondItsReach) {
  auto& broom = AddMagnet<CollectLeavesBroomMagnet>();
  broom.Initialize();
  AddLoose({1.5f, 0, 0});
  Collectibles& far = AddLoose({3, 0, 0});
  RunFrames(2);
  ASSERT_EQ(broom.Entries().size(), 1u);
  EXPECT_EQ(broom.Entries()[0].Get(), &far);
  broom.RemoveHairFromList(far);
  EXPECT_TRUE(broom.Entries().empty());
}

// A leaf that the broom came near is let go; it is pulled again once the broom has drawn back, though it never left
// the trigger, or a leaf by an edge would lie out of reach for good.
TEST_F(MagnetTest, TheBroomTakesALeafAgainOnceItHasDrawnBack) {
  auto& broom = AddMagnet<CollectLeavesBroomMagnet>();
  broom.Initialize();
  Collectibles& leaf = AddLoose({1.5f, 0, 0});
  RunFrames(3);
  ASSERT_TRUE(broom.Entries().empty());
  broom.GetObject().SetPosition({-1.5f, 0, 0});
  RunFrames(6);
  ASSERT_EQ(broom.Entries().size(), 1u);
  EXPECT_EQ(broom.Entries()[0].Get(), &leaf);
  EXPECT_LT(leaf.GetObject().Position().x, 1.5f);
}

// Each leaf arrives at the centre as soon as it comes in: the counter is then its place in the order.
TEST_F(MagnetTest, TheBinCountsEachLeafOnceAndTellsOfTheLastFiveAndOfAll) {
  auto& bin = AddMagnet<CollectLeavesBaseMagnet>();
  std::vector<Ref<Collectibles>> leaves;
  for (int i = 0; i < 12; ++i) leaves.emplace_back(AddLoose<>({1, 0, 0}, false));
  bin.Initialize(12);
  bin._enable = true;
  std::vector<std::string> heard;
  bin.LeafCollected.Add(&bin, [&] { heard.push_back("leaf"); });
  bin.LastFiveCollected.Add(&bin, [&] { heard.push_back("five"); });
  bin.AllCollected.Add(&bin, [&] { heard.push_back("all"); });
  std::vector<std::string> last;
  for (int i = 0; i < 12; ++i) {
    heard.clear();
    leaves[static_cast<size_t>(i)]->GetObject().SetActive(true);
    RunFrames(7);
    last = heard;
    const int place = i + 1;
    const std::vector<std::string> expected = place == 12  ? std::vector<std::string>{"leaf", "all"}
                                              : place >= 7 ? std::vector<std::string>{"leaf", "five"}
                                                           : std::vector<std::string>{"leaf"};
    EXPECT_EQ(heard, expected) << "leaf " << place;
    EXPECT_EQ(bin.CollectibleCounter(), place);
    EXPECT_TRUE(leaves[static_cast<size_t>(i)]->Rigidbody()._isKinematic);
    EXPECT_EQ(leaves[static_cast<size_t>(i)]->GetObject().Layer(), CollectLeavesBaseMagnet::kTakenLayer);
  }
  EXPECT_TRUE(bin.Entries().empty());
  RunFrames(20);
  EXPECT_EQ(bin.CollectibleCounter(), 12);
}

TEST_F(MagnetTest, TheBinLetsNothingInUntilItIsOn) {
  auto& bin = AddMagnet<CollectLeavesBaseMagnet>();
  bin.Initialize(1);
  Rigidbody& body = AddLoose({3, 0, 0}).Rigidbody();
  RunFrames(12);
  EXPECT_EQ(body.GetObject().Position(), Vec3(3, 0, 0));
  bin._enable = true;
  RunFrames(12);
  // Pulled in, and stopped at the inner radius.
  EXPECT_LT(body.GetObject().Position().x, 2.5f);
  EXPECT_TRUE(body._isKinematic);
}

TEST_F(MagnetTest, TheBlowerPushesSlowDustAndLetsFastDustGoUnpushed) {
  auto& blower = AddMagnet<BlowClean::DustBlowerMagnet>();
  blower.Enable();
  FakeDust& slow = AddLoose<FakeDust>({1.5f, 0, 0});
  FakeDust& fast = AddLoose<FakeDust>({0, 0, 1.5f});
  fast.Rigidbody()._drag = 0;
  fast.Rigidbody().SetVelocity({0, 0, -.5f});
  ASSERT_TRUE(RunUntil([&] { return fast.disappeared > 0; }, 1));
  // The same pass: the fast piece went straight on.
  EXPECT_NEAR(fast.Rigidbody().Velocity().x, 0, 1e-4f);
  EXPECT_NEAR(fast.Rigidbody().Velocity().y, 0, 1e-4f);
  EXPECT_GE(slow.disappeared, 1);
  EXPECT_GT(slow.Rigidbody().Velocity().x, 0);  // blown away from the blower
  EXPECT_GT(slow.Rigidbody().Velocity().y, 0);
  RunFrames(12);
  EXPECT_EQ(fast.disappeared, 1);  // out of the list
}

}  // namespace
