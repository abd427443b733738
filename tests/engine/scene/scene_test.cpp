/*
 * Checks the order and lifetime rules of the scene: which phase of a frame runs when, when hooks
 * fire, and what ends with a destroyed owner. Tests attach probes, routines, tweens and animators
 * to spawned objects, run frames, and compare the shared log with the expected sequence.
 */
#include "engine/motion/animator.h"
#include "tests/engine/scene/probe.h"

namespace testing_support {
namespace {

using namespace engine;

// Takes its arguments by value because the coroutine outlives the call; references would dangle
// once it is suspended.
Routine Await(Wait wait, Action action) {
  co_await wait;
  action();
}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
  Object& object = Spawn();
  Probe& probe = object.Add<Probe>().Record(_log, {"start", "step", "enter", "frame", "after", "destroy"});
  object.Add<SphereCollider>()._isTrigger = true;
  Spawn().Add<SphereCollider>();
  object.Add<Animator>().AddStartState("Go", Clip(1).Event(0, Note("animator")));
  // Registered ahead of the next-frame routine though it must run after it, so the log shows
  // phases and not the order of registration.
  probe.StartRoutine(Await(wait::EndOfFrame(), Note("end")));
  probe.StartRoutine(Await(wait::NextFrame(), Note("routine")));
  probe.After(0, Note("tween"));
  // Destruction waits for the end of the frame: the object still goes through every phase, and
  // "destroy" comes last.
  object.Destroy();
  _clock.Advance(.01);
  RunFrames();
  EXPECT_EQ(_log,
            (Strings{"start", "step", "enter", "frame", "tween", "routine", "animator", "after", "end", "destroy"}));
}

TEST_F(SceneTest, CreationWaitsForActivityAndStartForEnabling) {
  Object& root = Scene::Root().AddInactiveChild("Root");
  Probe& probe = root.AddChild("Child").Add<Probe>().Record(_log, {"create", "enable", "start", "disable"});
  probe.SetEnabled(false);
  RunFrames();
  EXPECT_EQ(TakeLog(), Strings{});
  root.SetActive(true);
  RunFrames();
  // Activity alone creates the disabled probe; enabling and starting wait for SetEnabled.
  EXPECT_EQ(TakeLog(), Strings{"create"});
  probe.SetEnabled(true);
  RunFrames();
  root.SetActive(false).SetActive(true);
  RunFrames();
  // Toggling the root disables and enables again, but does not start a second time.
  EXPECT_EQ(TakeLog(), (Strings{"enable", "start", "disable", "enable"}));
}

TEST_F(SceneTest, AComponentThatRestartsMidFrameStillGetsOneFrameHook) {
  Probe& first = Spawn().Add<Probe>();
  Probe& second = Spawn().Add<Probe>().Record(_log, {"frame"});
  // Restarts the other probe during the frame phase; three entries for three frames mean its hook
  // was neither doubled nor skipped.
  first.On("frame", [&] { second.GetObject().SetActive(false).SetActive(true); });
  RunFrames(3);
  EXPECT_EQ(_log.size(), 3u);
}

TEST_F(SceneTest, EverythingPendingEndsWithAnOwnerThatDestroysItself) {
  Event<> event;
  Object& parent = Spawn();
  const Ref<Probe> probe = parent.AddChild("Child").Add<Probe>();
  // Counts the copies held by the waiting routine; a use count of 1 at the end proves that its
  // captured state was freed.
  const auto token = std::make_shared<int>();
  probe->After(.1f, Note("delay"));
  probe->StartRoutine(Await(wait::Seconds(.1f), [this, token] { _log.push_back("routine"); }));
  tween::Move(probe->GetObject(), kUp, .1f).OnComplete(Note("tween"));
  event.Add(probe.Get(), Note("event"));
  // Destroying the child, and its parent twice, must still give one "destroy", and "after" still
  // runs in that frame.
  probe->On("frame", [&] { probe->Destroy(), parent.Destroy(), parent.Destroy(); });
  probe->Record(_log, {"after", "destroy"});
  RunSeconds(.5);
  event();
  EXPECT_FALSE(probe);
  EXPECT_EQ(_log, (Strings{"after", "destroy"}));
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(SceneTest, UnloadingSparesPersistentObjectsAndClearingSparesNothing) {
  const Ref<Object> kept = Scene::AddPersistent("Kept");
  const Ref<Object> dropped = Spawn();
  Scene::Unload();
  RunFrames();
  EXPECT_TRUE(kept && !dropped);
  // Adds an object in the middle of clearing, which Clear has to remove as well.
  kept->Add<Probe>().On("destroy", [] { Spawn(); });
  Scene::Clear();
  EXPECT_EQ(Scene::Root().ChildCount(), 0);
}

TEST_F(SceneTest, AnExceptionInOneCallbackSparesTheOthers) {
  const Action fail = [] { throw std::runtime_error("broken"); };
  // The failing action is set up first. Each action goes into five places: frame hook, delay,
  // tween, routine and clip event, hence five exceptions and five entries after one frame.
  for (const Action& action : {fail, Note("ran")}) {
    Probe& probe = Spawn().Add<Probe>().On("frame", action);
    probe.After(0, action);
    tween::Value(probe, 0.f, 1.f, 1, [action](float) { action(); });
    probe.StartRoutine(Await(wait::NextFrame(), action));
    probe.GetObject().Add<Animator>().AddStartState("Go", Clip(1).Event(0, action));
  }
  RunFrames();
  EXPECT_EQ(TakeLogged(LogType::Exception).size(), 5u);
  EXPECT_EQ(_log.size(), 5u);
}

TEST_F(SceneTest, AtTimeScaleZeroOnlyFramesAndUnscaledTimeGoOn) {
  Time::SetScale(0);
  Probe& probe = Spawn().Add<Probe>().Record(_log, {"start", "step"});
  probe.After(.1f, Note("game delay"));
  probe.AfterRealSeconds(.1f, Note("real delay"));
  probe.StartRoutine(Await(wait::Seconds(.2f), Note("game wait")));
  probe.StartRoutine(Await(wait::RealSeconds(.2f), Note("real wait")));
  RunSeconds(1);
  // No "step" appears, as physics stands still along with scaled time.
  EXPECT_EQ(_log, (Strings{"start", "real delay", "real wait"}));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacement) {
  Object& parent = Spawn({1, 2, 3}).SetEulerAngles({10, 70, 30}).SetLocalScale(2);
  Object& object = Spawn({-1, 0, 4}).SetEulerAngles({0, 0, 45});
  // A child off the centre also exposes errors in rotation and scale, which the object's own
  // position would hide.
  Object& tip = object.AddChild("Tip", kRight);
  const Vec3 before = tip.Position();
  object.SetParent(&parent);
  EXPECT_THAT(tip.Position(), IsNear(before, 1e-5f));
  parent.SetPosition(parent.Position() + kUp);
  EXPECT_THAT(tip.Position(), IsNear(before + kUp, 1e-5f));
  // The tip is by now a descendant of the parent, so this would close a cycle.
  EXPECT_THROW(parent.SetParent(&tip), std::logic_error);
}

}  // namespace
}  // namespace testing_support
