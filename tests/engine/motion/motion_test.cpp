/*
 * Checks what moves things over time: tweens, coroutine routines, animators with clips, and
 * splines. Apart from the spline test, they run in a scene at 60 frames a second, so .5 s is 30
 * frames. Callbacks leave notes in a shared log, whose order and length show when and how often
 * each fired.
 */
#include "engine/motion/animator.h"
#include "engine/motion/spline.h"
#include "tests/engine/scene/probe.h"

namespace testing_support {
namespace {

using namespace engine;

using TweenTest = SceneTest;
using RoutineTest = SceneTest;
using AnimatorTest = SceneTest;

TEST_F(TweenTest, StartsFromWhereItsDelayEndsAndRunsWhileInactive) {
  Object& object = Spawn().SetActive(false);
  const Tween move = tween::Move(object, {4, 0, 0}, 1).Delay(.5f).OnComplete(Note("done"));
  RunSeconds(.25);
  object.SetPosition({2, 0, 0});
  RunSeconds(.75);
  // The delay ends at .5 s with the object at 2, so half a second later it is halfway from 2 to 4.
  EXPECT_NEAR(object.Position().x, 3, 1e-4f);
  move.Pause();
  RunSeconds(1);
  move.Resume();
  // The share done is kept: half of the new 2 s is left, which is 60 frames, so the 59 below must
  // not finish it.
  move.SetDuration(2);
  RunFrames(59);
  EXPECT_TRUE(_log.empty());
  RunFrames();
  EXPECT_EQ(object.Position().x, 4);
  // The tween has already ended, so cancelling it with completion must not call "done" again.
  move.Cancel(true);
  EXPECT_EQ(_log, Strings{"done"});
}

TEST_F(TweenTest, LoopsAndCanBeCancelledFromItsOwnCallback) {
  Object& object = Spawn();
  tween::Move(object, kUp, .25f).PingPong(2).OnComplete(Note("back"));
  tween::Delay(object, .3f, Note("tick")).Loop(3);
  Tween self;
  // The variable is filled only after Value returns, so the callback must not run inside that
  // call; it would cancel an empty tween.
  self = tween::Value(object, 0.f, 1.f, 0, [&](float) { self.Cancel(true); }).OnComplete(Note("cancelled"));
  RunSeconds(2);
  // The ticks come at .3, .6 and .9 s. Two round trips of .25 s each way end at 1 s, so "back" is
  // last.
  EXPECT_EQ(_log, (Strings{"cancelled", "tick", "tick", "tick", "back"}));
  EXPECT_EQ(object.Position(), Vec3(0));
}

TEST_F(TweenTest, WhatAnEndedTweenHeldMayStartAnother) {
  Object& object = Spawn();
  const auto restart = [&](void*) {
    for (int i = 0; i < 20; ++i) tween::Delay(object, 0, Note("again"));
  };
  // A shared pointer calls its deleter even when it holds null. So the restart runs when the ended
  // tween's callback is destroyed, and adds 20 tweens while the tweens are being cleaned up.
  tween::Value(object, 0.f, 1.f, 0, [held = std::shared_ptr<void>(nullptr, restart)](float) {});
  tween::Move(object, kUp, 1);
  RunFrames(2);
  EXPECT_EQ(_log.size(), 20u);
}

// The coroutine keeps a reference to the log across its wait, so the log must outlive it.
Routine Inner(std::vector<std::string>& log, bool fails) {
  log.push_back("inner");
  co_await wait::Seconds(.5f);
  if (fails) throw std::runtime_error("broken");
}

Routine Outer(std::vector<std::string>& log) {
  co_await Inner(log, false);
  log.push_back("between");
  co_await Inner(log, true);
  log.push_back("unreached");
}

TEST_F(RoutineTest, NestedRoutinesRunInPlacePassErrorsUpAndStopTogether) {
  const Tracked owner;
  const RoutineHandle routine = StartRoutine(owner, Outer(_log));
  // A routine runs at once up to its first wait, before any frame has passed.
  EXPECT_EQ(TakeLog(), Strings{"inner"});
  RunFrames(29);
  EXPECT_TRUE(_log.empty());
  RunFrames();
  EXPECT_EQ(TakeLog(), (Strings{"between", "inner"}));
  RunSeconds(1);
  // The error from the second inner routine passes through the outer one, which ends before
  // "unreached", and it is logged once.
  EXPECT_EQ(TakeLogged(LogType::Exception), Strings{"broken"});
  EXPECT_FALSE(routine.IsRunning());

  StartRoutine(owner, Outer(_log)).Stop();
  RunSeconds(2);
  EXPECT_EQ(_log, Strings{"inner"});
}

TEST_F(AnimatorTest, EventsFireOncePerCrossingAtAnySpeed) {
  for (const float speed : {1.f, 40.f}) {
    Animator& animator = Spawn().Add<Animator>();
    // The events are added out of order on purpose of sorting: they must fire by time, whatever
    // the order of these calls.
    animator.AddStartState("Spin", Clip(.25f).Loop().Event(.25f, Note("z")).Event(0, Note("a")).Event(.1f, Note("m")));
    animator._speed = speed;
    // Both ways cover 40/60 = .667 s of a .25 s clip: two full loops and the third up to .6 s,
    // just past "m". The single fast frame has to report all eight crossings.
    RunFrames(speed == 1 ? 40 : 1);
    EXPECT_EQ(TakeLog(), (Strings{"a", "m", "z", "a", "m", "z", "a", "m"}));
    // Stops this animator, so it adds nothing to the log in the next round.
    animator._speed = 0;
  }
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndAnEndedClipLetsGo) {
  Object& lid = Spawn();
  Animator& animator = lid.Add<Animator>();
  animator.AddStartState("Intro", Clip(.5f))
      .AddState("Idle", Clip(1).Loop())
      .AddState("Open", Clip(.5f).Position(lid, {{0, Vec3(0)}, {.5f, kUp}}).Event(.5f, Note("opened")))
      .OnEnd("Intro", "Idle")
      .OnTrigger("Go", "Idle", "Open");
  // Intro has no transition for this trigger, so it is held until Idle is reached at .5 s and then
  // opens the lid.
  animator.SetTrigger("Go");
  RunSeconds(.4);
  EXPECT_EQ(animator.CurrentState(), "Intro");
  RunSeconds(1);
  EXPECT_EQ(lid.Position(), kUp);
  // The Open clip has ended, so it must no longer write the position.
  lid.SetPosition(kRight);
  RunSeconds(1);
  EXPECT_EQ(lid.Position(), kRight);
  EXPECT_EQ(_log, Strings{"opened"});

  animator.SetTrigger("Go");
  // Switching off and on starts again at Intro and forgets the trigger; if it were kept, Idle
  // would go on to Open.
  lid.SetActive(false).SetActive(true);
  RunSeconds(1);
  EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, AnUnscaledClipSurvivesItsTargetAndMaySwitchItselfOff) {
  Time::SetScale(0);
  Object& object = Spawn();
  Object& target = Spawn();
  Animator& animator = object.Add<Animator>();
  animator._isUnscaled = true;
  animator.AddStartState(
      "Hide", Clip(.2f).Scale(target, {{0, 1}, {.2f, 0}}).Active(object, {{.2f, false}}).Event(.2f, Note("hidden")));
  // The clip's scale track loses its object before it plays, but the other track and the event
  // must still run.
  target.Destroy();
  RunSeconds(1);
  EXPECT_FALSE(object.IsActive());
  EXPECT_EQ(_log, Strings{"hidden"});
}

TEST(SplineTest, IsMeasuredByLengthAndWrapsWhenClosed) {
  const Spline line({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
  for (const float percent : {0.f, .1f, .5f, 1.f, 2.f})
    EXPECT_NEAR(line.PointAt(percent).x, 4 * Clamp01(percent), .01f);
  const Spline ring({kRight, kUp, -kRight, -kUp}, true);
  // On a closed spline -.75 wraps to .25, the second of four points.
  EXPECT_THAT(ring.PointAt(-.75f), IsNear(kUp, 1e-3f));
  EXPECT_THAT(ring.DirectionAt(1), IsNear(kUp, 1e-3f));
  EXPECT_EQ(Spline({kUp}).PointAt(.5f), kUp);
}

}  // namespace
}  // namespace testing_support
