/*
 * Plays a bowl-cleaning game of two stages, each with its own controller, touch surface and
 * counter. The bottle follows the finger on an ellipse and squirts while held until its count has
 * fallen far enough; then the brush takes over and turns with the finger until its count has risen
 * far enough, which scores and, after a delay, finishes. The counters return what a test sets, so
 * ending a stage means setting a number, running frames to have it measured and, near the limit,
 * lifting the finger.
 */
#include "game/minigames/toilet/toilet_game.h"

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "game/core/toolbox/rewarded_object_manager.h"
#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using namespace MiniGame::ToiletCleaning_MiniGame::ToiletCleaning_Scripts;
using Bottle = ScrubvelController;
using Brush = ToiletBrushController;

/// Reads whatever the test sets, from its first measure on.
class SetCounter : public TexelCounter {
 public:
  int _value = 0;

 private:
  // Ignores the surface's paint. A new value takes effect only when the counter measures again,
  // which is why tests run frames after setting it.
  int CountOn(const Paintable&) const override { return _value; }
};

/// The bottle over an ellipse of 2 by 1, the brush switched off, three tool sets, and counters that the test sets.
class ToiletTest : public testing_support::MiniGameTest<ToiletCleaningMiniGameManager> {
 protected:
  void SetUp() override {
    // Some tests call TearDown and SetUp again to play several cases, so the records of the case
    // before are cleared here.
    _scores.clear();
    _finishes = _jobsDone = 0;
    MiniGameTest::SetUp();
    Managers::RewardedObjectManager::SelectItem(MiniGameTypes::ToiletCleaning, _selected);
    _game->GetObject().Add<Animator>().AddState("Outro", Clip(1));
    _game->ToolSetHandler = _root->AddChild("Tools").Add<GameMechBehaviours::RewardedObject::ToolSetHandler>();
    Object& bottleInput = GameMechBehaviours::MiniGames::AddTouchSurface(*_game);
    Object& brushInput = GameMechBehaviours::MiniGames::AddTouchSurface(*_game);
    // Only the bottle's surface takes touches at first; the stage change swaps the two.
    brushInput.SetActive(false);
    _game->_scrubvelInput = bottleInput;
    _game->_brushInput = brushInput;
    // The counters need a surface to be asked about, though SetCounter never reads its texels.
    auto& surface = _root->AddChild("Surface").Add<Paintable>();
    surface.MapPlanar({4, 4}, {1, 1}, 1);

    _bottle = _root->AddChild("Bottle", {.5f, 3, .5f}).Add<Bottle>();
    _bottle->_inputManager = bottleInput.Add<HoseInputManager>();
    _bottle->_scrubvelParticle = _bottle->GetObject().Add<Particles>();
    _bottle->_painter = _bottle->GetObject().AddChild("Painter");
    _bottle->MaxX = 2;
    _bottle->MaxZ = 1;
    _gel = _bottle->GetObject().Add<SetCounter>();
    // This count falls as the bowl fills, so it starts above the values that end the stage in the
    // tests.
    _gel->_value = 262144;
    _gel->_surfaces = {surface};
    _bottle->Counter = _gel;

    _brush = _root->AddChild("Brush", {10, 7.425f, -2.5f}).Add<Brush>();
    _brush->SetEnabled(false);
    _brush->_inputManager = brushInput.Add<ToiletBrushInputManager>();
    _brush->_painter = _brush->GetObject().AddChild("Painter");
    _scrub = _brush->GetObject().Add<SetCounter>();
    _scrub->_surfaces = {surface};
    _brush->Counter = _scrub;

    for (int set = 0; set < 3; ++set) _game->_tools.push_back({_root->AddChild("Gel"), _root->AddChild("Brush")});
    _game->_scrubvelController = _bottle;
    _game->_toiletBrushController = _brush;
    _game->_scrubvelController->JobDone.Add(_game.Get(), [this] { ++_jobsDone; });
    _game->ActivateMiniGame(0);
    RunFrames();
  }

  Vec2 Middle() const { return Screen::Size() / 2.f; }
  /// Gels the bowl down to that count, finger down, and lets a frame measure it.
  void GelTo(int count) {
    _gel->_value = count;
    RunFrames(2);
  }
  void EndGelStage() {
    // 150000 lies below the 200000 that ends the stage even while held, and the half second lets
    // the bottle leave and the brush arrive.
    Press(Middle());
    GelTo(150000);
    Lift();
    RunSeconds(.5);
  }

  Ref<Bottle> _bottle;
  Ref<Brush> _brush;
  Ref<SetCounter> _gel;
  Ref<SetCounter> _scrub;
  int _jobsDone = 0;
  int _selected = 0;
};

TEST_F(ToiletTest, TheBottleRestsThenGoesWhereTheRatioPointsOnAnEllipseAboutTheOriginAndSquirtsWhileHeld) {
  Press(Middle());
  EXPECT_TRUE(_bottle->_painter->IsActive());
  EXPECT_EQ(_bottle->_scrubvelParticle->_rate, Bottle::kGelRate);
  RunSeconds(.5);
  EXPECT_EQ(_bottle->GetObject().Position(), Vec3(.5f, 3, .5f)) << "a press alone doesn't move it";
  const float radius = Screen::Size().x * .5f;
  // Two radii are one more than the dpad allows, so its centre moves to one radius right of the
  // middle and the ratio is (1, 0): x becomes MaxX = 2 and z 0.
  MoveFinger(Middle() + Vec2(radius * 2, 0));  // pulls the centre along
  RunSeconds(1);
  EXPECT_LT(glm::distance(_bottle->GetObject().Position(), Vec3(2, 3, 0)), 1e-3f);
  // From the moved centre this is one radius straight up, ratio (0, 1), so x is 0 and z is MaxZ =
  // 1; from the old centre it would be a diagonal.
  MoveFinger(Middle() + Vec2(radius, radius));
  RunSeconds(1);
  EXPECT_LT(glm::distance(_bottle->GetObject().Position(), Vec3(0, 3, 1)), 1e-3f);
  Lift();
  EXPECT_FALSE(_bottle->_painter->IsActive());
  EXPECT_EQ(_bottle->_scrubvelParticle->_rate, 0);
}

TEST_F(ToiletTest, TheGelStageEndsOnceAtTheNextReleaseOrAtOnceWhenTheBowlIsFull) {
  // The cases lie on both sides of two limits: 240000 ends nothing, 225000 and 210000 wait for the
  // release, and 200000 ends the stage with the finger down.
  const struct {
    int count;
    bool endsWhileHeld, endsAtRelease;
  } cases[] = {{240000, false, false}, {225000, false, true}, {210000, false, true}, {200000, true, true}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    Press(Middle());
    GelTo(c.count);
    EXPECT_EQ(_jobsDone, c.endsWhileHeld) << c.count;
    Lift();
    EXPECT_EQ(_jobsDone, c.endsAtRelease) << c.count;
    Press(Middle());
    // Low enough to end a stage that is still open. That happens for 240000, while the other cases
    // have ended already and must stay at one.
    GelTo(100000);
    Lift();
    EXPECT_EQ(_jobsDone, 1) << c.count << ": a stage ends once";
  }
}

TEST_F(ToiletTest, AnUnmeasuredGelCountEndsNothing) {
  _gel->SetEnabled(false);  // never measured, so it reads 0
  // If the unmeasured 0 were taken at face value, it would be below both limits and end the stage.
  Press(Middle());
  RunSeconds(1);
  Lift();
  EXPECT_FALSE(_bottle->IsStageFinished());
  EXPECT_EQ(_jobsDone, 0);
}

TEST_F(ToiletTest, TheStageChangeSendsTheBottleOffAndBringsTheBrushInWithItsOwnDpad) {
  EndGelStage();
  EXPECT_FALSE(_game->_scrubvelInput->IsActive());
  EXPECT_TRUE(_game->_brushInput->IsActive());
  EXPECT_TRUE(_brush->IsEnabled());
  EXPECT_FLOAT_EQ(_bottle->GetObject().Position().x, 10);
  EXPECT_LT(glm::distance(_brush->GetObject().Position(), Brush::kActivePosition), 1e-4f);

  // The brush's dpad has no bound: 1.2 radii to the right turns it 430.8 degrees.
  Press(Middle());
  EXPECT_TRUE(_brush->_painter->IsActive());
  // A radius is a third of the screen's width and worth 359 degrees, so 1.2 radii give 430.8, a
  // full turn and 70.8 more.
  MoveFinger(Middle() + Vec2(Screen::Size().x / 3 * 1.2f, 0));
  const Quat expected = Euler(Brush::kPitch, 430.8f, 0);
  // A quaternion and its negative are the same rotation, so the size of the dot product is
  // compared with 1.
  EXPECT_GT(std::abs(glm::dot(_brush->GetObject().Rotation(), expected)), 1 - 1e-5f);
  Lift();
  EXPECT_FALSE(_brush->_painter->IsActive());
  EXPECT_TRUE(_scores.empty());
}

TEST_F(ToiletTest, TheBrushFinishesAtTheReleaseOnceNearlyCleanOrAtOnceWhenClean) {
  for (const bool isClean : {false, true}) {
    TearDown();
    SetUp();
    EndGelStage();
    Press(Middle());
    // The exact kCleanAtRelease has to wait for the lift, while one above kCleanAtOnce finishes
    // with the finger still down.
    _scrub->_value = isClean ? Brush::kCleanAtOnce + 1 : Brush::kCleanAtRelease;
    RunFrames(2);
    EXPECT_EQ(_brush->IsGameFinished(), isClean);
    Lift();
    EXPECT_TRUE(_brush->IsGameFinished());
    EXPECT_THAT(_scores, testing::ElementsAre(ToiletCleaningMiniGameManager::kScore));
    EXPECT_EQ(_game->GetObject().Get<Animator>()->CurrentState(), "Outro");
    // A touch during the delay must neither score again nor bring a second finish.
    Press(Middle());
    Lift();
    // The checks stand .1 s before and .1 s after the delay runs out.
    RunSeconds(ToiletCleaningMiniGameManager::kFinishDelay - .1);
    EXPECT_EQ(_finishes, 0);
    RunSeconds(.2);
    EXPECT_EQ(_finishes, 1);
    EXPECT_EQ(_scores.size(), 1u);
  }
}

TEST_F(ToiletTest, OnlyTheChosenSetIsShown) {
  // The choice is read in SetUp, which has already run with set 0, so the fixture is built again
  // after the change.
  TearDown();
  _selected = 2;
  SetUp();
  for (int set = 0; set < 3; ++set) {
    EXPECT_EQ(_game->_tools[set].Scrubvel->IsActive(), set == 2) << set;
    EXPECT_EQ(_game->_tools[set].Brush->IsActive(), set == 2) << set;
  }
}

}  // namespace
