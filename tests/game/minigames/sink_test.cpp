/*
 * Plays a plunger mini-game on a scene built by hand: touches go through the input to the plunger
 * in use, its speed drives the looping stroke clip, and the event at the end of a stroke raises
 * the game's count. The third stroke scores, sends the plunger out and starts the finish clip,
 * whose own end event finishes the game. SetUp has to wire input, tools and animators before it
 * activates the game.
 */
#include "game/minigames/sink/sink_game.h"

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "game/core/toolbox/rewarded_object_manager.h"
#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using namespace PumpTheSink;
using Utilities::AnimEventTriggerDetector;

constexpr float kIn = .2f;
constexpr float kStroke = .5f;
constexpr float kFinish = .3f;

/// Three plungers whose in-animation takes 0.2 s and whose stroke takes 0.5 s at full speed; a finish of 0.3 s.
class SinkTest : public testing_support::MiniGameTest<PumpTheSinkMinigameManager> {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    // The selection is made through a static call and not on the fixture's game, so item 0 is
    // chosen explicitly before activation.
    Managers::RewardedObjectManager::SelectItem(MiniGameTypes::PumpTheSink, 0);
    _game->_input = AddInput<PumpTheSinkInput>();
    _game->_toolSetHandler = _root->AddChild("Tools").Add<GameMechBehaviours::RewardedObject::ToolSetHandler>();
    for (int tool = 0; tool < 3; ++tool) {
      Object& object = _root->AddInactiveChild("Plunger");
      auto& detector = object.Add<AnimEventTriggerDetector>();
      // The in-clip raises its event at its very end and hands over to the stroke clip, which
      // loops and raises "End" once a lap. That clip runs at the parameter "Speed": at .5 a stroke
      // takes 1 s, at 0 it stands still and no stroke ends.
      object.Add<Animator>()
          .AddState("Plunger_In", Clip(kIn).Event(kIn, [&detector] { detector.OnAnimEventNonParam(); }))
          .AddState("Plunger_Pump", Clip(kStroke).Loop().Event(kStroke, [&detector] { detector.OnAnimEvent("End"); }))
          .AddState("Plunger_Out", Clip(.2f))
          .OnEnd("Plunger_In", "Plunger_Pump")
          .SpeedFrom("Plunger_Pump", "Speed");
      object.Add<Plunger>();
      _game->_tools.push_back(object);
    }
    _game->_plunger = _game->_tools[0]->Get<Plunger>();
    auto& detector = _game->GetObject().Add<AnimEventTriggerDetector>();
    _game->GetObject().Add<Animator>().AddState(
        "Finish_Animation", Clip(kFinish).Event(kFinish, [&detector] { detector.OnAnimEventNonParam(); }));
    _game->ActivateMiniGame(0);
    RunFrames();
  }

  // Follows the game's current plunger, so after a change of tool it gives another object; keep a
  // reference to go on using the old one.
  Plunger& InUse() const { return *_game->_plunger; }
  Animator& AnimatorOf(const Plunger& plunger) const { return *plunger.GetObject().Get<Animator>(); }
  void Stroke(const Plunger& plunger) const { plunger.GetObject().Get<AnimEventTriggerDetector>()->OnAnimEvent("End"); }

  /// Rubs the finger up and down for that long, moving in every frame.
  void Rub(double seconds) {
    const Vec2 middle = Screen::Size() / 2.f;
    Press(middle);
    // Nothing else in the loop advances the clock, so it ends only because MoveFinger runs game
    // time too.
    const double end = Time::Now() + seconds;
    for (int frame = 0; Time::Now() < end; ++frame) {
      MoveFinger(middle + Vec2(0, frame % 20 < 10 ? 80 : -80));
    }
  }
};

TEST_F(SinkTest, DragsDoNothingUntilThePlungerIsInThenEachKeepsTheStrokeGoingForATenthOfASecond) {
  EXPECT_TRUE(InUse().GetObject().IsActive());
  EXPECT_EQ(AnimatorOf(InUse()).CurrentState(), "Plunger_In");
  Rub(kIn / 2);
  EXPECT_FALSE(InUse().IsStarted());
  EXPECT_EQ(InUse().Speed(), 0);
  Lift();
  ASSERT_TRUE(RunUntil([&] { return InUse().IsStarted(); }));

  Press(Screen::Size() / 2.f);
  MoveFinger(Screen::Size() / 2.f + Vec2(0, 60));
  RunFrames(2);
  EXPECT_GE(InUse().Speed(), Plunger::kSlowest);
  EXPECT_LE(InUse().Speed(), 1);
  EXPECT_EQ(AnimatorOf(InUse()).GetFloat("Speed"), InUse().Speed());
  // Two frames more than the coast time, so that the stop has also reached the animator's
  // parameter.
  RunSeconds(Plunger::kCoastSeconds + 2 * kFrame);  // the finger is still down, but still
  EXPECT_EQ(InUse().Speed(), 0);
  EXPECT_EQ(AnimatorOf(InUse()).GetFloat("Speed"), 0);

  MoveFinger(Screen::Size() / 2.f);
  RunFrames();
  EXPECT_GT(InUse().Speed(), 0);
  Lift();
  EXPECT_EQ(InUse().Speed(), 0) << "the release halts it at once";
}

TEST_F(SinkTest, RubbingPlaysStrokesAndTheThirdScoresOncePlaysOutAndFinishesAfterTheAnimation) {
  ASSERT_TRUE(RunUntil([&] { return InUse().IsStarted(); }));
  // At full speed 1.25 s cover 2.5 strokes of .5 s, so at most two can have ended.
  Rub(kStroke * 2.5);  // the stroke runs at no more than full speed
  EXPECT_LT(_game->PlungedCount(), 3);
  EXPECT_TRUE(_scores.empty());
  // How long the third stroke takes depends on the speed reached, so the rubbing goes on in pieces
  // of .1 s, each too short for a whole stroke to slip in between two checks.
  ASSERT_TRUE(RunUntil([&] {
    Rub(.1);
    return _game->PlungedCount() == 3;
  }));
  Lift();
  EXPECT_THAT(_scores, testing::ElementsAre(PumpTheSinkMinigameManager::kScore));
  EXPECT_FALSE(InUse().IsStarted());
  EXPECT_EQ(AnimatorOf(InUse()).CurrentState(), "Plunger_Out");
  EXPECT_EQ(_game->GetObject().Get<Animator>()->CurrentState(), "Finish_Animation");
  Stroke(InUse());  // a late stroke counts, and scores nothing
  EXPECT_EQ(_game->PlungedCount(), 4);
  EXPECT_EQ(_finishes, 0);
  RunSeconds(kFinish + 2 * kFrame);
  EXPECT_EQ(_finishes, 1);
  EXPECT_EQ(_scores.size(), 1u);
}

TEST_F(SinkTest, ChoosingAToolAgainBringsItInAndNoStrokeCountsTwice) {
  // If this call attached a second listener to the same plunger, the single stroke below would
  // count as two.
  _game->HandlePlunger();  // the same tool again
  Stroke(InUse());
  EXPECT_EQ(_game->PlungedCount(), 1);

  Managers::RewardedObjectManager::SelectItem(MiniGameTypes::PumpTheSink, 2);
  // Taken before the change, because InUse() gives the new plunger afterwards.
  Plunger& first = InUse();
  _game->HandlePlunger();
  ASSERT_EQ(&InUse(), _game->_tools[2]->Get<Plunger>());
  EXPECT_EQ(AnimatorOf(InUse()).CurrentState(), "Plunger_In");
  Stroke(first);  // the old one no longer counts
  Stroke(InUse());
  EXPECT_EQ(_game->PlungedCount(), 2);
  _game->HandlePlunger();
  _game->HandlePlunger();
  Stroke(InUse());
  EXPECT_EQ(_game->PlungedCount(), 3);
  // Strokes of different tools add up: one by the first tool and two by the third make the three
  // that score.
  EXPECT_THAT(_scores, testing::ElementsAre(PumpTheSinkMinigameManager::kScore));
}

}  // namespace
