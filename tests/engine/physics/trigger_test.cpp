/*
 * Checks which overlaps are reported to probes, and what rays and sphere queries find. The trigger
 * tests move or change colliders through their objects, run some steps and compare the log, where
 * the order of entries matters too. The query test runs no step at all, so its answers must follow
 * the transforms as they are at the call.
 */
#include "tests/engine/physics/physics_test.h"

namespace testing_support {
namespace {

using namespace engine;

using TriggerTest = PhysicsTest;
using QueryTest = PhysicsTest;

TEST_F(TriggerTest, BothSidesHearOfCollidersMovedOnlyByTransforms) {
  Object& tool = Spawn({-1, 0, 0});
  tool.Add<Rigidbody>()._isKinematic = true;
  tool.Add<Probe>().Record(_log, {"enter", "exit"}, "tool ");
  tool.AddChild("Tip").Add<SphereCollider>(.1f)._isTrigger = true;
  Box({}, Vec3(.2f)).GetObject().Add<Probe>().Record(_log, {"enter", "stay", "exit"});
  RunSteps();
  tool.SetPosition({});
  RunSteps(2);
  // The box's corner at (.1, .1) is .09 * sqrt(2) = .127 from the tip's centre, just beyond its
  // radius of .1.
  tool.SetPosition({.19f, .19f, 0});  // their bounds still overlap
  RunSteps(2);
  EXPECT_EQ(_log, (Strings{"tool enter", "enter", "stay", "stay", "tool exit", "exit"}));
}

TEST_F(TriggerTest, AFastToolMissesNothingButAJumpTouchesNothing) {
  Collider& tool = Box({-1.5f, 0, 0}, Vec3(.04f));
  tool._isTrigger = true;
  for (int i = 0; i < 20; ++i) {
    Object& speck = Spawn({-1 + .1f * i, .025f, 0});
    speck.Add<SphereCollider>(.01f);
    speck.Add<Probe>().Record(_log, {"enter", "exit"});
  }
  RunFrames(2);
  // Averages .3 per step, so about three specks lie between one place of the tool and the next.
  // The later jump back crosses them all again and must add nothing to the counts.
  tween::Move(tool.GetObject(), {1.5f, 0, 0}, .2f);
  RunSeconds(.5);
  tool.GetObject().SetPosition({-1.5f, 0, 0});
  RunSeconds(.1);
  EXPECT_EQ(std::ranges::count(_log, "enter"), 20);
  EXPECT_EQ(std::ranges::count(_log, "exit"), 20);
}

TEST_F(TriggerTest, FollowsEnablingLayersAndScale) {
  Collider& trigger = Box({}, Vec3(1));
  trigger._isTrigger = true;
  trigger.GetObject().Add<Probe>().Record(_log, {"enter", "exit"});
  Box({.4f, 0, 0}, Vec3(.1f)).GetObject().SetLayer(9);
  Object& rules = Scene::Root().AddInactiveChild("Rules");
  rules.Add<LayerSeparation>()._pairs = {{9, kDefaultLayer}};
  // The order matters, as each stage starts from the state that the one before left. Disabling the
  // trigger logs no exit, yet enabling it again logs a new enter.
  const std::pair<Action, Strings> stages[] = {
      {[] {}, {"enter"}},
      {[&] { trigger.SetEnabled(false); }, {}},
      {[&] { trigger.SetEnabled(true); }, {"enter"}},
      {[&] { rules.SetActive(true); }, {"exit"}},
      {[&] { rules.Destroy(); }, {"enter"}},
      {[&] { trigger.GetObject().SetLocalScale(0); }, {"exit"}},
      {[&] { trigger.GetObject().SetLocalScale(1); }, {"enter"}},
  };
  for (const auto& [change, expected] : stages) {
    change();
    RunSteps(3);
    EXPECT_EQ(TakeLog(), expected);
  }
}

TEST_F(TriggerTest, AColliderDisabledByAnEarlierContactIsSkipped) {
  Collider& mouth = Box({}, Vec3(1));
  mouth._isTrigger = true;
  // Both balls are inside from the start, so two contacts are due together. The first one's hook
  // switches the collider off, and the second must then go unreported.
  mouth.GetObject().Add<Probe>().Record(_log, {"enter"}).On("enter", [&] { mouth.SetEnabled(false); });
  Ball({-.2f, 0, 0});
  Ball({.2f, 0, 0});
  RunSteps(3);
  EXPECT_EQ(_log, Strings{"enter"});
}

TEST_F(QueryTest, RaysHitEveryShapeWhereItIsNowAndOnlyFromOutside) {
  const std::pair<Collider*, float> tops[] = {
      {&Spawn().Add<BoxCollider>(), 1},
      {&Spawn().Add<SphereCollider>(.25f), .5f},
      {&Spawn().Add<CapsuleCollider>(.1f, 2, 0), .2f},
      {&Spawn().Add<MeshCollider>(Sheet()), 0},
      {&Spawn().Add<MeshCollider>(Sheet(), true), 0},
  };
  for (float x = 10; const auto& [collider, top] : tops) {
    // The trace also advances x, so it cannot be dropped alone: it gives each collider a place of
    // its own, from 20 to 60, away from those still waiting at the origin.
    SCOPED_TRACE(x += 10);
    collider->GetObject().SetPosition({x, 0, 0}).SetLocalScale(2);
    const auto hit = Physics::Raycast({{x, 50, 0}, -kUp});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), collider);
    EXPECT_THAT(hit->point, IsNear(Vec3(x, top, 0), .005f));
    EXPECT_THAT(hit->normal, IsNear(kUp, .01f));
    EXPECT_FALSE(Physics::Raycast({{x, 50, 0}, -kUp}, 49.9f - top));
    EXPECT_FALSE(Physics::Raycast({{x, 50, 0}, -kUp}, kInfinity, MaskOf(9)));
    // Starts just under the surface and goes up: inside the solid shapes, and behind the sheet's
    // upper face.
    EXPECT_FALSE(Physics::Raycast({{x, top - .001f, 0}, kUp}));
    EXPECT_EQ(Physics::OverlapSphere({x, top + .2f, 0}, .25f), std::vector{collider});
    EXPECT_TRUE(Physics::OverlapSphere({x, top + .2f, 0}, .15f).empty());
  }
}

}  // namespace
}  // namespace testing_support
