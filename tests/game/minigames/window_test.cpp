/*
 * Tests a game of two stages, spray and wipe: how each is measured, how the tools follow the
 * pointer and what still happens after the finish. The first fixture wires everything by hand, and
 * its tests fill two coats to move the counts and call the input manager to move the tools. The
 * spray adds up changes of its count while the wipe judges the count itself, so the frames between
 * fills matter. The second fixture times the bottle's bursts in the shipped window.
 */
#include <gtest/gtest.h>

#include "game/minigames/window/window_game.h"
#include "tests/game/minigames/mini_game_test.h"
#include "tests/game/minigames/shipped_game_test.h"
#include "tests/game/minigames/two_coats.h"

namespace {

using namespace engine;
using namespace TierCleaning;
using GlassCleaning::GlassCleaningInputManager;
using GlassCleaning::GlassCleaningMiniGameManager;

constexpr int kBroad = testing_support::TwoCoats::kBroad;  // the wipe waits for more than this

/// The window's two stages with nothing drawn. Both counters count the same two coats, one of 1000 texels and one of a
/// single texel, so that a test can set any count near the thresholds.
class WindowTest : public testing_support::MiniGameTest<GlassCleaningMiniGameManager> {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Object& root = *_root;
    _game->ToolSetHandler = root.AddChild("ToolBox").Add<GameMechBehaviours::RewardedObject::ToolSetHandler>();
    _input = root.AddChild("Input").Add<GlassCleaningInputManager>();

    _play = root.AddChild("Play").Add<GlassCleaningGamePlay>();
    _game->_currentGamePlay = _play;
    _play->_dirtyGlass = _play->GetObject().AddChild("Dirt");
    _coats.Make(*_play->_dirtyGlass);
    // Index 0 is the spray and 1 the wipe, for stages, counters and tools alike, so the order in
    // which they are added matters.
    for (const char* name : {"Spray", "Wipe"}) {
      Object& stage = _play->GetObject().AddChild(name);
      _play->_stages.push_back(stage.Add<GlassCleaningStageBehaviour>());
      _play->_counters.push_back(stage.Add<ChangeCounter>());
      _play->_counters.back()->_surfaces = {_coats.broad, _coats.speck};
    }
    // One fill of the broad coat, 1000, does not reach this; the spray needs a second large
    // change.
    _play->FoamingCompleteValue = 1500;
    _play->WateringCompleteValue = 1;
    _play->_finishAnimator = _play->GetObject().Add<Animator>().AddTriggeredState("Finish", Clip(.1f));

    _instrument = _play->GetObject().AddChild("Carrier").Add<GlassCleaningInstrumentController>();
    _play->_instrument = _instrument;
    _instrument->_inputManager = _input;
    _instrument->_camContainer = _play->GetObject().AddChild("Pivot");
    _instrument->LeftBorderCamX = -2, _instrument->RightBorderCamX = 2;
    _instrument->LeftBorderCamY = -1.5f, _instrument->RightBorderCamY = 1.5f;
    // One box per stage: the first reaches 1 from the middle and the second 2, so a position of 2
    // shows that the wipe's box is in force.
    _instrument->_clampDatas = {{-1, 1, 1, -1}, {-2, 2, 2, -2}};
    _bottle = AddTool<GlassCleaning_FisfisController>("Bottle");
    _bottle->_fisfisParticles = _bottle->GetObject().AddChild("Mist").Add<Particles>();
    _bottle->_rotationObject = _bottle->_content;
    _squeegee = AddTool<GlassCleaning_CekcekController>("Squeegee");
    _squeegee->_rotateElement = _squeegee->_content->AddChild("Blade");

    _game->OnBeginningFinished.Add(_game.Get(), [this] { _finishedAt = Time::Now(); });
  }

  template <class Tool>
  Tool& AddTool(const char* name) {
    Object& object = _instrument->GetObject().AddChild(name);
    auto& tool = object.Add<Tool>();
    tool._content = object.AddInactiveChild("Content");
    tool._painter = object.AddInactiveChild("Painter");
    tool._activationAnim =
        object.Add<Animator>().AddTriggeredState("Enter", Clip(.1f)).AddTriggeredState("Exit", Clip(.1f));
    _instrument->_instruments.push_back(tool);
    return tool;
  }

  void Start() {
    _game->ActivateMiniGame(3);
    RunFrames();
  }

  void Coat(bool broad, bool speck) const { _coats.Set(broad, speck); }

  bool IsOn(int stage) const { return _play->_stages[stage]->GetObject().IsActive(); }

  /// Drives the stage in which the bottle sprays up to the wipe.
  void SprayUntilWipe() {
    // Filling and clearing both coats gives 1001 twice, which is 2002 from a first reading of 0
    // and past 1500. The frame between is needed, as a fill undone before it is read is no change.
    Coat(1, 1);
    RunFrames();
    Coat(0, 0);
    ASSERT_TRUE(RunUntil([&] { return IsOn(1); }, 3));
  }

  Ref<GlassCleaningInputManager> _input;
  Ref<GlassCleaningGamePlay> _play;
  Ref<GlassCleaningInstrumentController> _instrument;
  Ref<GlassCleaning_FisfisController> _bottle;
  Ref<GlassCleaning_CekcekController> _squeegee;
  testing_support::TwoCoats _coats;
  double _finishedAt = -1;
};

TEST_F(WindowTest, TheSprayAddsEveryChangeFromItsFirstReadingAndTheWipeEndsOnceBelowItsThreshold) {
  Coat(1, 0);  // already 1000 at the first reading: that is where the measure starts, not a change
  Start();
  RunSeconds(.5);
  EXPECT_EQ(_play->CurentFisFisValue, 0);

  Coat(0, 0);  // a fall counts as much as a rise
  RunSeconds(3);
  EXPECT_EQ(_play->CurentFisFisValue, kBroad);
  EXPECT_TRUE(IsOn(0));
  Coat(0, 1);
  // Each fill needs its own reading: 1 up and 1 down add 2, where one reading after both would see
  // no change.
  RunFrames(2);
  Coat(0, 0);
  RunSeconds(3);
  EXPECT_EQ(_play->CurentFisFisValue, kBroad + 2);
  EXPECT_TRUE(IsOn(0)) << "not yet past 1500";

  // Another 1000 on top of 1002 makes 2002, past 1500.
  Coat(1, 0);
  RunFrames();
  const double sprayed = Time::Now();
  ASSERT_TRUE(RunUntil([&] { return IsOn(1); }, 3));
  EXPECT_NEAR(Time::Now() - sprayed, 2, .05);
  EXPECT_FALSE(IsOn(0));

  // Until the wipe counter has once read more than 1000, a low count ends nothing.
  Coat(0, 0);
  RunSeconds(3);
  EXPECT_TRUE(_scores.empty());
  // This 1001 is what the wipe waits for; the 1000 left on the coats by the spray was one short.
  Coat(1, 1);
  RunFrames(2);
  Coat(0, 1);
  RunSeconds(3);
  EXPECT_TRUE(_scores.empty()) << "a count equal to the threshold is not below it";

  // Takes the tool to the right edge, so that the checks after the finish can tell staying there
  // from gliding home.
  _input->OnSelected({});
  _input->OnDrag({1, 0, 0});
  RunSeconds(.6);
  Coat(0, 0);
  RunFrames();
  const double wiped = Time::Now();
  ASSERT_TRUE(RunUntil([&] { return !_scores.empty(); }, 3));
  EXPECT_NEAR(Time::Now() - wiped, 2, .05);
  EXPECT_EQ(_scores, std::vector{200});
  EXPECT_FALSE(_play->_dirtyGlass->IsActive());
  ASSERT_TRUE(RunUntil([&] { return _finishedAt >= 0; }, 2));
  EXPECT_NEAR(_finishedAt - wiped, 2.75, .05);

  // Taken after the end: the release and the extra stage call below must change neither place,
  // lean nor score.
  const Vec3 left = _instrument->GetObject().LocalPosition();
  const Quat lean = _instrument->_camContainer->LocalRotation();
  _input->OnRelease();
  _play->_stages[1]->FinishCurrentStage();  // a scene event after the finish
  RunSeconds(2);
  EXPECT_EQ(_scores, std::vector{200}) << "scored once";
  EXPECT_NEAR(left.x, 2, .05) << "the wipe's box";
  EXPECT_EQ(_instrument->GetObject().LocalPosition(), left) << "it stays where it was";
  EXPECT_EQ(_instrument->_camContainer->LocalRotation(), lean);
  EXPECT_FALSE(_squeegee->_painter->IsActive());
}

TEST_F(WindowTest, TheSqueegeeWipesWithoutAPressAndTurnsAcrossItsWay) {
  Start();
  SprayUntilWipe();
  RunSeconds(.6);
  EXPECT_TRUE(_squeegee->_painter->IsActive()) << "no press needed";
  EXPECT_FALSE(_bottle->_painter->IsActive());

  _input->OnSelected({});
  _input->OnDrag({0, 1, 0});
  RunSeconds(1);
  // The blade's forward is a unit vector, so a y above .95 is within about 18 degrees of straight
  // up.
  const Vec3 forward = _squeegee->_rotateElement->Rotation() * kForward;
  EXPECT_GT(forward.y, .95f) << "heading up the glass";
  EXPECT_NEAR(_instrument->GetObject().LocalPosition().y, 2, .05);
  // A quaternion with w 1 and the rest 0 is no rotation.
  EXPECT_FALSE(_instrument->_camContainer->LocalRotation() == Quat(1, 0, 0, 0)) << "the camera leans";

  _input->OnRelease();
  RunSeconds(1.5);
  // Letting go sends the squeegee home but does not stop its painting, which began without a
  // press.
  EXPECT_TRUE(_squeegee->_painter->IsActive());
  EXPECT_NEAR(glm::length(_instrument->GetObject().LocalPosition()), 0, .02) << "home again";
}

/// The window as its scene builds it, the bottle in hand.
class ShippedWindowTest : public testing_support::ShippedGameTest<GlassCleaningMiniGameManager> {
 protected:
  void SetUp() override {
    ShippedGameTest::SetUp();
    Start(GlassCleaning::BuildWindowGame, 0);
    _input = _root->GetInChildren<GlassCleaningInputManager>();
    _bottle = _root->GetInChildren<GlassCleaning_FisfisController>();
  }

  // A burst is painter and mist together, so it begins when the later of the two comes on.
  bool IsBursting() const { return _bottle->_painter->IsActive() && _bottle->_fisfisParticles->_isEmissionOn; }

  Ref<GlassCleaningInputManager> _input;
  Ref<GlassCleaning_FisfisController> _bottle;
};

TEST_F(ShippedWindowTest, TheBottleBurstsForAShortWhileEvery0_4SecondsAndNotAtAQuickTap) {
  _input->OnSelected({});
  // Shorter than the .25 seconds that the bottle waits after a press before its first burst.
  RunSeconds(.2);
  _input->OnRelease();
  RunSeconds(1);
  EXPECT_FALSE(_bottle->_painter->IsActive()) << "let go within the first wait";

  // Held: note when each burst begins and ends.
  _input->OnSelected({});
  const double pressed = Time::Now();
  std::vector<double> changes;
  bool wasBursting = false;
  // The loop stops before 1.2, when the third burst would end, so five changes fall inside it.
  while (Time::Now() - pressed < 1.1) {
    RunFrames();
    if (IsBursting() != wasBursting) changes.push_back(Time::Now() - pressed);
    wasBursting = IsBursting();
  }
  // A wrong number stops the test here, because the loop below uses the same index for both lists.
  ASSERT_EQ(changes.size(), 5u);
  // A wait of .25 and a burst of .15 make the period of .4: on at .25, off at .4, then the same .4
  // and .8 later.
  const double expected[] = {.25, .4, .65, .8, 1.05};
  for (size_t i = 0; i < changes.size(); ++i) EXPECT_NEAR(changes[i], expected[i], .04) << i;

  // Let go in a burst: it ends as usual, and no other follows.
  _input->OnRelease();
  RunSeconds(1);
  EXPECT_FALSE(IsBursting());
}

}  // namespace
