/*
 * Checks the rolling cleaner: which dirt it picks up, when a level ends, and how its walker moves
 * over floors, slopes and falls. SetUp wires a manager, a controller and a joystick under an
 * inactive root. AddLevel then queues builders, and Start activates the root and has the
 * controller build one of them. Crumbs are placed on the drum directly, so the pick-up tests don't
 * depend on steering. The movement tests use a level without crumbs and drive the walker through
 * the stick or by calling its methods.
 */
#include "game/minigames/roller/roller_game.h"

#include <gmock/gmock.h>

#include "engine/platform/haptics.h"
#include "engine/ui/canvas.h"
#include "game/core/mini_game_scene.h"
#include "tests/game/minigames/haptics_owner.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using namespace MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts;
using SurfaceWalker::DetectCollision;
using SurfaceWalker::PlayerMovement;
using SurfaceWalker::WorldState;

// The ground, the walker's body, the dirt and the drum each have a layer of their own, so that the
// ground probes can pick out the floor and TinyLevel can separate pairs of layers.
constexpr int kGround = 8, kBody = 9, kDirt = 10, kCleaner = 11;
constexpr float kRadius = .3f;

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsFinite(Quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }

/// A walker on a body of radius 0.3, with a sticky drum, standing on the origin of `parent`.
RollerController& AddTestRoller(Object& parent) {
  // Raised by its radius, the body just touches a floor whose top is at 0.
  Object& self = parent.AddChild("Roller", {0, kRadius, 0});
  auto& walker = self.Add<PlayerMovement>();
  auto& probe = self.Add<DetectCollision>();
  probe.bottomOffset = kRadius;
  probe.GroundLayer = walker.GroundLayers = MaskOf(kGround);
  walker.Speed = 3;
  walker.GravityAmt = 12;
  for (const Vec3& at : {Vec3(0, 0, .3f), Vec3(-.3f, 0, -.2f), Vec3(.3f, 0, -.2f)}) {
    walker.GroundChecks.push_back(self.AddChild("Check", at));
  }
  Object& body = self.AddChild("Body").SetLayer(kBody);
  walker.Rigid = body.Add<Rigidbody>();
  walker.Rigid->_useGravity = false;
  // The sphere must not spin by itself: the walker object does the turning, and the drum shows the
  // rolling.
  walker.Rigid->_lockedRotation = glm::bvec3(true);
  body.Add<SphereCollider>(kRadius)._friction = 0;
  Object& drum = self.AddChild("Drum").SetLayer(kCleaner);
  // The drum reaches .05 beyond the body, and as a trigger it notices dirt without pushing it.
  drum.Add<CapsuleCollider>(kRadius + .05f, 1.2f, 0)._isTrigger = true;
  drum.Add<CleanerTrigger>();
  auto& roller = self.Add<RollerController>();
  roller._cylinderTransform = drum;
  roller._playerMovement = walker;
  return roller;
}

void AddGround(Object& parent, float top = 0) {
  // The box is 1 high, so its centre lies half a unit below the wanted top.
  parent.AddChild("Ground", {0, top - .5f, 0}).SetLayer(kGround).Add<BoxCollider>(Vec3(40, 1, 40));
}

/// A flat floor with `pieces` crumbs in a row along +x, away from the roller.
RollAndCleanLevel& TinyLevel(Object& root, int pieces, float share) {
  auto& level = root.Add<RollAndCleanLevel>();
  // The drum and the dirt are not among these pairs, since their contact is what makes a pick-up.
  root.Add<LayerSeparation>()._pairs = {{kBody, kDirt}, {kCleaner, kGround}, {kCleaner, kBody}, {kDirt, kGround}};
  AddGround(root);
  level._dirtsParent = root.AddChild("Dirt");
  for (int i = 0; i < pieces; ++i) {
    level._dirtsParent->AddChild("Crumb", {3 + .2f * static_cast<float>(i), .05f, 5})
        .SetLayer(kDirt)
        .Add<BoxCollider>(Vec3(.1f));
  }
  level._dirtCount = pieces;
  level._finishPercent = share;
  // The roller is added last but stands at the origin, while the crumbs start at x = 3, z = 5.
  // None is picked up until a test moves it.
  level._rollerController = AddTestRoller(root);
  level._animator = root.Add<Animator>().AddTriggeredState("Finish", Clip(1));
  return level;
}

class RollerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    Launch();
    _root = Scene::Root().AddInactiveChild("Game");
    _manager = _root->Add<RollAndCleanMiniGameManager>();
    _manager->_toolSetHandler = GameMechBehaviours::MiniGames::AddToolBox(*_manager, 250, {});
    _controller = _root->AddChild("Controller").Add<RollAndCleanController>();
    _manager->controller = _controller;
    _controller->manager = _manager;
    Object& canvas = _root->AddChild("Canvas");
    canvas.Add<ui::Canvas>();
    _stick = ui::AddRect(canvas, "Stick").Add<ui::Joystick>();
    _stick->_base = ui::AddRect(_stick->GetObject(), "Base", {}).Get<ui::Rect>();
    _manager->Scored.Add(_manager.Get(), [this](int points, auto) { _scores.push_back(points); });
    // Only light impacts are counted, so other haptics can't disturb the pick-up test.
    Haptics::Requested.Add(_manager.Get(), [this](const HapticRequest& request) {
      if (request.type == HapticType::LightImpact) ++_lightImpacts;
    });
    _controller->_joystick = _stick;
  }

  // Call this after AddLevel, because Init chooses from the levels queued so far. Level, Drum and
  // Walker can be used only after it.
  void Start(int levelIndex = 0) {
    _root->SetActive(true);
    _controller->Init(levelIndex);
    RunFrames(2);
  }

  void AddLevel(int pieces, float share) {
    // The builder runs later, in Init, when this call's arguments are gone. That is why it
    // captures them by value.
    _controller->levels.push_back([=](Object & root) -> auto& { return TinyLevel(root, pieces, share); });
  }

  RollAndCleanLevel& Level() const { return *_controller->CurrentLevel(); }
  Object& Drum() const { return *Level().Roller()._cylinderTransform; }
  PlayerMovement& Walker() const { return *Level().Roller()._playerMovement; }

  /// Drops the next loose crumb onto the drum.
  void Feed(Object& piece) {
    piece.SetPosition(Drum().Position());
    // Two frames give the physics a step in which to report that the piece has entered the drum.
    RunFrames(2);
  }
  // A collected crumb moves under the drum, so child 0 is the next one still loose. There must be
  // one left.
  void FeedNext() { Feed(Level().DirtsParent().Child(0)); }

  /// Holds the stick over along `lean`, which is at most 1 long.
  void Steer(Vec2 lean) {
    const Vec2 middle(540, 600);
    // The press sets the stick's middle and the move leans it. A lean of length 1 moves the finger
    // by the full radius. The finger stays down until Lift.
    Press(middle);
    MoveFinger(middle + lean * _stick->_radius);
  }

  Ref<Object> _root;
  Ref<RollAndCleanMiniGameManager> _manager;
  Ref<RollAndCleanController> _controller;
  Ref<ui::Joystick> _stick;
  std::vector<int> _scores;
  int _lightImpacts = 0;
};

TEST_F(RollerTest, TheLevelEndsWithThePieceThatCrossesTheTruncatedShare) {
  struct Case {
    float share;
    int pieces;
    int toWin;
  };
  // A share of 1 is won with the last piece, since one more than there is could never be picked up.
  for (const Case& c : {Case{.9f, 100, 91}, Case{.95f, 30, 29}, Case{1, 5, 5}, Case{0, 3, 1}}) {
    SCOPED_TRACE(testing::Message() << c.share << " of " << c.pieces);
    // Every case gets a new scene and manager. The extra pair of calls stays balanced with the
    // ones the framework makes around the test. _scores and _lightImpacts are not cleared, but
    // nothing here reads them.
    TearDown();
    SetUp();
    AddLevel(c.pieces, c.share);
    Start();
    for (int i = 1; i < c.toWin; ++i) FeedNext();
    EXPECT_FALSE(_controller->IsFinished());
    FeedNext();
    EXPECT_TRUE(_controller->IsFinished());
    EXPECT_EQ(_controller->DirtCleaned(), c.toWin);
  }
}

TEST_F(RollerTest, OnlyLooseDirtSticksAndRidesOnTheDrum) {
  AddLevel(3, .9f);
  Start();
  // It has the dirt layer and a collider, but hangs under the level instead of the dirt parent, so
  // the layer alone must not be enough.
  Object& stranger = Level().GetObject().AddChild("Toy").SetLayer(kDirt);
  stranger.Add<BoxCollider>(Vec3(.1f));
  Feed(stranger);
  Feed(*Level().Roller()._playerMovement->GroundChecks[0]);
  EXPECT_EQ(_controller->DirtCleaned(), 0);
  EXPECT_EQ(stranger.Parent(), &Level().GetObject());

  Object& crumb = Level().DirtsParent().Child(0);
  Feed(crumb);
  EXPECT_EQ(_controller->DirtCleaned(), 1);
  EXPECT_EQ(crumb.Parent(), &Drum());
  // The collider goes with the pick-up, so a stuck crumb can't touch the drum's trigger again as
  // it rides round.
  EXPECT_EQ(crumb.Get<BoxCollider>(), nullptr);
  RunFrames(10);
  EXPECT_EQ(_controller->DirtCleaned(), 1) << "a piece that is stuck cannot enter again";
}

TEST_F(RollerTest, TheFinishClearsTheFloorStopsTheRollerAndScoresOnce) {
  AddLevel(10, .5f);
  Start();
  for (int i = 0; i < 6; ++i) FeedNext();
  // Half of 10 is 5, so the sixth crumb has already finished the level. This second finish must
  // add no score.
  _controller->Finish();
  EXPECT_THAT(_scores, testing::ElementsAre(100));
  EXPECT_FALSE(Level().DirtsParent().IsActive());
  EXPECT_EQ(Drum().ChildCount(), 6) << "what was picked up stays on the roller";
  EXPECT_FALSE(Walker().Enabled);
  RunSeconds(1.1);
  EXPECT_FALSE(_manager->IsFinished());
  RunSeconds(.2);
  EXPECT_TRUE(_manager->IsFinished());
  EXPECT_THAT(_scores, testing::ElementsAre(100));
}

TEST_F(RollerTest, PickUpsWithinFortyFiveFramesGiveOneHaptic) {
  testing_support::AddHapticsOwner();
  AddLevel(5, 1);
  Start();
  // Lets a full wait pass first, so that the first pick-up isn't held back by the start of the
  // level.
  RunFrames(45);
  FeedNext();
  RunFrames(28);
  FeedNext();
  EXPECT_EQ(_controller->DirtCleaned(), 2);
  EXPECT_EQ(_lightImpacts, 1);
  // The third pick-up comes about 52 frames after the first but only 22 after the second. It gives
  // a haptic, so the silent second one did not start the wait anew.
  RunFrames(20);
  FeedNext();
  EXPECT_EQ(_lightImpacts, 2);
}

TEST_F(RollerTest, TheLevelIndexWrapsAround) {
  for (const int pieces : {4, 5, 6}) AddLevel(pieces, .5f);
  // 4 wraps round three levels to index 1, the one with 5 pieces.
  Start(4);
  EXPECT_EQ(Level().DirtCount(), 5);
  EXPECT_EQ(_root->FindChild("Controller")->ChildCount(), 2) << "one level, and the body that moved out of it";
}

TEST_F(RollerTest, TheStickSteersAlongTheWorldsAxesAndTheRollerCoastsToRestWhenReleased) {
  AddLevel(0, 1);
  Start();
  Steer({1, 0});
  RunSeconds(3);
  EXPECT_EQ(Walker().States(), WorldState::Grounded);
  EXPECT_GT(Walker().Rigid->Velocity().x, 2.8f);
  EXPECT_NEAR(Walker().Rigid->Velocity().z, 0, .05f);
  EXPECT_NEAR(glm::dot(Walker().GetObject().Forward(), kRight), 1, .01f);
  // The walker and its rigidbody are separate objects, and the walker trails the body it follows.
  // The tolerance allows for that lag.
  EXPECT_NEAR(Walker().GetObject().Position().x, Walker().Rigid->GetObject().Position().x, .1f);
  const float spin = Drum().LocalEulerAngles().z;
  RunFrames(3);
  EXPECT_NE(Drum().LocalEulerAngles().z, spin);

  Lift();
  RunSeconds(3);
  EXPECT_LT(glm::length(Walker().Rigid->Velocity()), .05f);
  EXPECT_EQ(Walker().States(), WorldState::Grounded);
  EXPECT_NEAR(Walker().Rigid->GetObject().Position().y, kRadius, .02f);
}

TEST_F(RollerTest, OnASlopeTheRollerTiltsToTheFloorAndStaysOnIt) {
  AddLevel(0, 1);
  Start();
  constexpr float kSlope = 25;
  const Vec3 normal = AngleAxis(kSlope, kForward) * kUp;
  Object& ground = *Level().GetObject().FindChild("Ground");
  // Moving the box half its thickness against the tilted normal keeps its top face passing through
  // the origin, under the roller.
  ground.SetLocalEulerAngles({0, 0, kSlope}).SetLocalPosition(-normal * .5f);
  RunFrames(2);
  const float firstStep = Angle(Walker().GetObject().Up(), kUp);
  EXPECT_GT(firstStep, 0);
  EXPECT_LT(firstStep, kSlope / 2) << "the tilt is gradual";
  RunSeconds(2);
  EXPECT_EQ(Walker().States(), WorldState::Grounded);
  EXPECT_LT(Angle(Walker().GetObject().Up(), normal), 1);
  EXPECT_LT(Angle(Walker().GroundDir(), normal), 1);
  EXPECT_LT(glm::length(Walker().Rigid->Velocity()), .2f) << "pushed into the slope, not sliding down it";
}

TEST_F(RollerTest, AFallBuildsGravityToNearItsLimitAndALandingResetsIt) {
  AddLevel(0, 1);
  Start();
  Level().GetObject().FindChild("Ground")->SetLocalPosition({0, -60, 0});
  RunSeconds(.1);
  EXPECT_EQ(Walker().States(), WorldState::InAir);
  RunSeconds(2.5);
  const float built = Walker().ActGravAmt();
  EXPECT_GT(built, Walker().GravityAmt - .5f);
  EXPECT_LT(built, Walker().GravityAmt);
  RunSeconds(.5);
  // Gravity has settled by now: it stays within .5 below GravityAmt and no longer grows during the
  // fall.
  EXPECT_EQ(Walker().ActGravAmt(), built);
  ASSERT_TRUE(RunUntil([&] { return Walker().States() == WorldState::Grounded; }, 10));
  EXPECT_EQ(Walker().ActGravAmt(), PlayerMovement::kLandedGravity);
}

TEST_F(RollerTest, ABodyThatLeavesThePlayAreaReturnsToItsStart) {
  AddLevel(0, 1);
  Start();
  Walker()._playArea = {{-2, -1, -2}, {2, 2, 2}};
  Steer({0, 1});
  float furthest = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        const float z = Walker().Rigid->GetObject().Position().z;
        // The walker runs along +z towards the edge at 2. `furthest` is raised to the present z
        // before the comparison, so the condition holds only after a drop of more than 1, which is
        // the jump back to the start.
        return z < (furthest = std::max(furthest, z)) - 1;
      },
      5));
  EXPECT_GT(furthest, 1.9f);
  EXPECT_LT(glm::distance(Walker().Rigid->GetObject().Position(), Vec3(0, kRadius, 0)), .1f);
}

TEST_F(RollerTest, DegenerateDirectionsAndStoppedTimeGiveNoNaN) {
  AddLevel(0, 1);
  Start();
  PlayerMovement& walker = Walker();
  const Quat before = walker.GetObject().Rotation();
  walker.MoveSelf(0, walker.Speed, walker.Acceleration);
  EXPECT_EQ(walker.GetObject().Rotation(), before) << "no time, no turn";
  walker.RotateSelf(-walker.GetObject().Up(), .05f, 10);  // halfway to upside down has no axis
  // A zero direction, and one straight along the walker's up, both leave nothing to face along the
  // floor. Normalising such a vector would give NaN.
  walker.RotateMesh(.02f, Vec3(0), 2);
  walker.RotateMesh(.02f, walker.GetObject().Up(), 2);
  walker.FallingCtrl(.02f, 4);
  walker.MoveSelf(.02f, 0, 4);
  EXPECT_TRUE(IsFinite(walker.GetObject().Rotation()));
  EXPECT_TRUE(IsFinite(walker.Rigid->Velocity()));
  EXPECT_TRUE(IsFinite(walker.MovDirection()));

  Level().GetObject().FindChild("Ground")->SetActive(false);
  EXPECT_EQ(walker.FloorAngleCheck(), walker.GetObject().Up()) << "with every ray missing, the floor is its own up";
}

}  // namespace
