/*
 * Runs small physics scenes for a set number of steps or seconds, then compares positions,
 * velocities and logged events with values worked out by hand. The scenes come from the helpers of
 * PhysicsTest, and settings are plain fields that a test writes before or between steps. Several
 * expected values hold only for a step of .02 seconds. SweepingTest wraps one scene in a method
 * that returns its outcome, so that two runs can be compared.
 */
#include "engine/core/random.h"
#include "tests/engine/physics/physics_test.h"

namespace testing_support {
namespace {

using namespace engine;

Vec3 PositionOf(const Component& component) { return component.GetObject().Position(); }

TEST_F(PhysicsTest, AForceActsForOneStepAndWaitsForAKinematicBodyToBeFreed) {
  Rigidbody& body = Ball({});
  body._mass = 2;
  body._useGravity = false;
  body._isKinematic = true;
  body.AddForce({0, 0, 100});
  RunSteps();
  // No step comes between this force and the release, so it still counts: 100 / 2 * .02 gives a
  // speed of 1, and five steps cover .1. The earlier force was used up by the step before and must
  // leave nothing along z.
  body.AddForce({100, 0, 0});
  body._isKinematic = false;
  RunSteps(5);
  EXPECT_THAT(body.Velocity(), IsNear(kRight, 1e-5f));
  EXPECT_THAT(PositionOf(body), IsNear(kRight * .1f, 1e-5f));
}

TEST_F(PhysicsTest, LocksHoldAndSpinIsLimited) {
  Rigidbody& fan = Spawn().Add<Rigidbody>();
  fan._lockedPosition = glm::bvec3(true);
  fan._lockedRotation = {true, false, true};
  fan._maxAngularVelocity = kPi;
  fan._isSmoothed = false;
  fan.GetObject().AddChild("Blade", kRight).Add<BoxCollider>();
  // Pushes again at each step, so the locks have to hold against it. Only the spin about y is
  // free, and it is cut from 10 to pi: 25 steps of .02 seconds make a quarter turn, which takes
  // forward to right.
  fan.GetObject().Add<Probe>().On("step", [&] { fan.SetAngularVelocity(Vec3(10)), fan.AddForce(Vec3(50)); });
  RunSteps(25);
  EXPECT_THAT(PositionOf(fan), IsNear(Vec3(0), 1e-5f));
  EXPECT_THAT(fan.GetObject().Forward(), IsNear(kRight, .01f));
}

TEST_F(PhysicsTest, ARestingBodySleepsAndWakesWhenItsSupportGoes) {
  const std::function<void(Collider&)> removals[] = {
      [](Collider& shelf) { shelf.GetObject().Destroy(); },
      [](Collider& shelf) {
        shelf.GetObject().SetPosition({9, 0, 0});
      },
      [](Collider& shelf) { shelf.GetObject().SetLocalScale(0); },
      [](Collider& shelf) { shelf._isTrigger = true; },
      [](Collider& shelf) { BodyFor(shelf); },
  };
  for (float z = 0; const auto& remove : removals) {
    Collider& shelf = Box({0, -.1f, z += 5}, {2, .2f, 2});
    Rigidbody& crate = BodyFor(Box({.5f, .3f, z}, Vec3(.2f)));
    RunSeconds(2);
    // An unchanged version means that nothing wrote the transform meanwhile; a position that
    // merely looks still would not prove that.
    const uint32_t version = crate.GetObject().TransformVersion();
    RunSeconds(.2);
    EXPECT_EQ(crate.GetObject().TransformVersion(), version);
    EXPECT_NEAR(PositionOf(crate).y, .1f, .005f);
    remove(shelf);
    RunSeconds(.5);
    EXPECT_LT(PositionOf(crate).y, -.5f) << z;
  }
}

TEST_F(PhysicsTest, AFastBodyHitsAThinMeshAndABouncyOneComesBack) {
  Spawn().Add<MeshCollider>(Sheet());
  Rigidbody& ball = Ball({.3f, 2, 0}, .03f);
  // At 40 the ball covers about .8 per step, going from 1.2 to .4 to -.4, so it touches the sheet
  // at none of these places. The hit has to be found along the way.
  ball.SetVelocity({0, -40, 0});
  Probe& probe = ball.GetObject().Add<Probe>().Record(_log, {"hit", "part"});
  probe.Collided.Add(&probe, [](const Collision& collision) {
    EXPECT_THAT(collision.normal, IsNear(kUp, .01f));
    EXPECT_GT(collision.relativeVelocity.y, 39);
  });
  Collider& rubber = Spawn({-.3f, 1, 0}).Add<SphereCollider>(.05f);
  rubber._bounciness = .8f;
  Rigidbody& bouncer = BodyFor(rubber);
  EXPECT_TRUE(RunUntil([&] { return bouncer.Velocity().y > 3; }, 1));
  EXPECT_NEAR(PositionOf(ball).y, .03f, .005f);
  ball.SetVelocity(kUp * 5.f);
  RunSteps(5);
  EXPECT_EQ(_log, (Strings{"hit", "part"}));
}

TEST_F(PhysicsTest, ACompoundBodyFollowsItsPartsAndTheirLayers) {
  Floor();
  // Otherwise the ghost, which reaches .7 below the body, would hold it up at .7. The foot's
  // underside is .3 below the body and later .6, which gives the two heights expected.
  Physics::SetLayersCollide(9, kDefaultLayer, false);
  Rigidbody& body = Spawn({0, 1, 0}).Add<Rigidbody>();
  body._lockedRotation = glm::bvec3(true);
  Object& foot = body.GetObject().AddChild("Foot", {0, -.2f, 0});
  foot.Add<BoxCollider>(Vec3(.2f));
  body.GetObject().AddChild("Ghost", {0, -.6f, 0}).SetLayer(9).Add<SphereCollider>(.1f);
  RunSeconds(2);
  EXPECT_NEAR(PositionOf(body).y, .3f, .01f);
  tween::MoveLocal(foot, {0, -.5f, 0}, 1);
  RunSeconds(2);
  EXPECT_NEAR(PositionOf(body).y, .6f, .01f);
  foot.Destroy();
  RunSeconds(1);
  EXPECT_LT(PositionOf(body).y, -1);
}

TEST_F(PhysicsTest, AScoopMovedByItsTransformKeepsItsClumps) {
  Object& scoop = Spawn();
  scoop.AddChild("Bottom").Add<BoxCollider>(Vec3(.6f, .02f, .6f));
  for (const Vec3& side : {kRight, -kRight, kForward, -kForward}) {
    scoop.AddChild("Wall", side * .3f + kUp * .25f).Add<BoxCollider>(Vec3(.6f, .5f, .6f) - glm::abs(side) * .58f);
  }
  std::vector<Rigidbody*> clumps;
  for (const float x : {-.15f, 0.f, .15f}) clumps.push_back(&Ball({x, .1f, x}, .06f));
  RunSeconds(1.5);
  // Covers about 3.2 in .2 seconds, some .3 per step against walls .02 thick, and ends where it
  // began. There is no floor here, so a clump that slips out falls far beyond the .4 allowed.
  tween::Move(scoop, {3, 0, 1}, .2f).PingPong(2);
  RunSeconds(1.5);
  for (const Rigidbody* clump : clumps) EXPECT_THAT(PositionOf(*clump), IsNear(kUp * .07f, .4f));
}

class SweepingTest : public PhysicsTest {
 protected:
  /// Drives a thin blade through 300 pieces, and returns where they are then, relative to it.
  std::vector<Vec3> SweepPieces() {
    Floor();
    Rng rng(3);
    std::vector<Rigidbody*> pieces;
    for (int i = 0; i < 300; ++i) {
      // Fifteen rows of twenty, .14 apart. The jitter is at most .03, which leaves .11 between
      // centres, so pieces .08 wide do not start out overlapping.
      const Vec3 place{i / 20 * .14f + rng.Range(0, .03f), .05f, i % 20 * .14f - 1.4f};
      pieces.push_back(i % 4 == 0 ? &BodyFor(Box(place, Vec3(.08f))) : &Ball(place, .04f));
      pieces.back()->_mass = .05f;
    }
    Rigidbody& blade = BodyFor(Box({-1, 1, 0}, {.04f, 1.98f, 12}));
    blade._mass = 20;
    blade._lockedPosition.y = true;
    blade._lockedRotation = glm::bvec3(true);
    RunSteps(60);
    // Set anew at each step, or the pieces would slow the blade. It moves .3 per step, over seven
    // times its own thickness.
    blade.GetObject().Add<Probe>().On("step", [&] { blade.SetVelocity({15, 0, 0}); });
    RunSteps(14);
    EXPECT_GT(PositionOf(blade).x, 2.5f);
    std::vector<Vec3> places;
    for (const Rigidbody* piece : pieces) places.push_back(PositionOf(*piece) - kRight * PositionOf(blade).x);
    Scene::Unload();
    RunSteps(2);
    return places;
  }
};

TEST_F(SweepingTest, AFastToolLeavesNoPieceBehindAndEveryRunIsTheSame) {
  const std::vector<Vec3> places = SweepPieces();
  for (const Vec3& place : places)
    EXPECT_TRUE(place.x > 0 && place.y > 0) << place.x << ", " << place.y << ", " << place.z;
  EXPECT_TRUE(places == SweepPieces());  // on a heap that the first run has stirred
}

TEST_F(PhysicsTest, HooksMayReparentRelayerFreezeAndDestroy) {
  Object& bag = Spawn({5, 5, 5}).SetEulerAngles({0, 40, 0});
  Probe& floor = Floor().GetObject().Add<Probe>();
  const std::array<Ref<Rigidbody>, 4> balls{Ball({0, .5f, 0}), Ball({1, .5f, 0}), Ball({2, .5f, 0}), Ball({3, .5f, 0})};
  Physics::SetLayersCollide(9, kDefaultLayer, false);
  floor.Collided.Add(&floor, [&](const Collision& collision) {
    Rigidbody& body = *collision.other.AttachedBody();
    body.GetObject().SetParent(&bag);
    if (balls[0] == &body) body._isKinematic = true;
    if (balls[1] == &body) body.GetObject().SetLayer(9);
    if (balls[2] == &body) collision.other.Destroy();
    if (balls[3] == &body) body.GetObject().Destroy();
  });
  RunSeconds(1.5);
  // The bag stands elsewhere and is turned, so balls 0 and 1 keep their places only if SetParent
  // preserves the world position.
  EXPECT_THAT(PositionOf(*balls[0]), IsNear(kUp * .05f, .05f));
  EXPECT_LT(std::max(PositionOf(*balls[1]).y, PositionOf(*balls[2]).y), -1);
  EXPECT_NEAR(PositionOf(*balls[1]).x, 1, .01f);
  EXPECT_FALSE(balls[3]);
}

TEST_F(PhysicsTest, ASmoothedBodyMovesEvenlyAndCanStillBeTeleported) {
  Rigidbody& body = Spawn().Add<Rigidbody>();
  body._useGravity = false;
  body.SetVelocity({6, 0, 0});
  RunFrames(3);
  for (int frame = 0; frame < 12; ++frame) {
    const Vec3 before = PositionOf(body);
    // Changes y alone, while x must still gain 6 / 60 = .1 in each frame. Steps of .02 do not line
    // up with such frames: without smoothing, x would gain .12 in some and nothing in others.
    body.GetObject().SetPosition({before.x, frame, 0});
    RunFrames();
    EXPECT_THAT(PositionOf(body), IsNear(Vec3(before.x + .1f, frame, 0), 1e-4f));
  }
}

}  // namespace
}  // namespace testing_support
