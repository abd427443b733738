/*
 * Plays the slime game on small hand-built layouts: drags stretch the slime's shapes, enough
 * stretch swaps the stretchy mesh for an animated one, and holding then plays the bend to its end.
 * BuildLayout wires one layout and the fixture lists three of them on a shared input. Activate has
 * to run before Slime(), which goes through the current level. StretchEveryWay takes the slime
 * from Apply to Remove, and a long enough hold takes it on to Finish. Scores and finishes are read
 * from what the base fixture records.
 */
#include "game/minigames/keyboard_slime/keyboard_slime_game.h"

#include "engine/core/time.h"
#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using MiniGame::KeyboardCleaning::KC_Gameplay;
using Minigame::KeyboardCleaning::KC_MinigameManager;
using Minigame::KeyboardCleaning::KC_SlimeBehaviour;
using State = KC_SlimeBehaviour::State;

constexpr float kBendSeconds = 1;  // at speed 1
constexpr Vec2 kMiddle{540, 900};

/// A slime whose bending lasts a second, with its dirt, in one of several otherwise empty layouts.
KC_LevelBehaviour& BuildLayout(Object& parent, KC_InputManager& input) {
  // The root is added inactive so that every reference is set before the components come alive.
  // Activating a level turns its layout on.
  Object& root = parent.AddInactiveChild("Layout");
  auto& level = root.Add<KC_LevelBehaviour>();
  auto& slime = root.AddChild("Slime").Add<KC_SlimeBehaviour>();
  level._slime = slime;
  slime._blendShapeNoticer = input;
  slime._blendReadySlime = root.AddChild("Stretchy").Add<MeshRenderer>();
  slime._dirtsContainer = root.AddChild("Dirt");
  Object& animated = root.AddInactiveChild("Animated");
  slime._animEvent = animated.Add<Utilities::AnimEventTriggerDetector>();
  // The clip's event at its very end reaches the slime through this detector, so the bend counts
  // as done only when played through. RemoveEnd is a separate state that waits for its trigger.
  slime._animReadySlime =
      animated.Add<Animator>()
          .AddState("Slime_Bend",
                    Clip(kBendSeconds)
                        .Event(kBendSeconds, [detector = slime._animEvent] { detector->OnAnimEventNonParam(); }))
          .AddTriggeredState("RemoveEnd", Clip(.5f));
  level._slimeMeshes = {slime._blendReadySlime, animated.Add<MeshRenderer>()};
  return level;
}

class KeyboardSlimeTest : public testing_support::MiniGameTest<KC_MinigameManager> {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    auto& input = AddInput<KC_InputManager>();
    _game->_gameType = MiniGameTypes::KeyboardCleaning;
    _game->_toolSetHandler = _root->AddChild("Tools").Add<GameMechBehaviours::RewardedObject::ToolSetHandler>();
    _game->_gamePlay = _root->AddChild("Play").Add<KC_Gameplay>();
    for (int i = 0; i < 3; ++i) _game->_gamePlay->_levelsList.push_back(BuildLayout(*_root, input));
  }

  void Activate(int levelIndex = 0) {
    _game->ActivateMiniGame(levelIndex);
    RunFrames(2);
  }

  KC_SlimeBehaviour& Slime() const { return *_game->_gamePlay->CurrentLevel()->_slime; }

  /// Back and forth along `along`, 30 units a frame, with a finger down throughout.
  void Scrub(Vec2 along, int strokes) {
    Press(kMiddle);
    for (int stroke = 0; stroke < strokes; ++stroke) {
      // Even strokes go along, odd ones against it. Eight steps of 30 reach 240 units out, and the
      // return to the middle is a single move of 240, itself a drag the opposite way.
      const Vec2 side = stroke % 2 ? -along : along;
      for (int step = 1; step <= 8; ++step) MoveFinger(kMiddle + side * (30.f * step));
      MoveFinger(kMiddle);
    }
    Lift();
  }

  void StretchEveryWay() {
    // A round is four sideways and four vertical strokes. Six rounds are the limit, so a slime
    // that never gets soaked ends the loop and fails the caller's state check.
    for (int round = 0; round < 6 && Slime().GetState() == State::Apply; ++round) {
      Scrub({1, 0}, 4);
      Scrub({0, 1}, 4);
    }
  }
};

TEST_F(KeyboardSlimeTest, ADragStepsTheShapeOfItsDirectionTowardACappedTargetWithOneSharedVelocity) {
  Activate();
  const auto dt = static_cast<float>(Time::Delta());
  float velocity = 0;
  // The velocity left by the first SmoothDamp feeds the second, so these calls must keep the order
  // of the moves below. The targets are 9 / 1080 * 1200 = 10 and, for 60 units, the cap of 50.
  const float right = SmoothDamp(0, 10, velocity, .2f, dt);  // 9 of 1080 wide, times 1200
  const float left = SmoothDamp(0, 50, velocity, .2f, dt);   // 60 would be 66.7: capped
  Press(kMiddle);
  MoveFinger(kMiddle + Vec2(9, 0));
  MoveFinger(kMiddle + Vec2(9 - 60, 0));
  MoveFinger(kMiddle + Vec2(9 - 60, -1));  // a hair raises nothing
  EXPECT_NEAR(Slime().ShapeValue(1), right, 1e-4f);
  EXPECT_NEAR(Slime().ShapeValue(0), left, 1e-4f);
  EXPECT_EQ(Slime().ShapeValue(2) + Slime().ShapeValue(3), 0);
}

TEST_F(KeyboardSlimeTest, SidewaysAloneNeverSoaksTheDirtAndEveryWayDoes) {
  Activate();
  // Thirty strokes fill both sideways shapes to about 100 each, yet a total near 200 must not be
  // enough to leave Apply. Only the vertical strokes further down bring the rest.
  Scrub({1, 0}, 30);
  EXPECT_NEAR(Slime().ShapeValue(0), 100, .5f);
  EXPECT_NEAR(Slime().ShapeValue(1), 100, .5f);
  EXPECT_LE(Slime().ShapeValue(1), 100);
  EXPECT_EQ(Slime().ShapeValue(2) + Slime().ShapeValue(3), 0);
  EXPECT_EQ(Slime().GetState(), State::Apply);
  EXPECT_TRUE(Slime()._dirtsContainer->IsActive());

  StretchEveryWay();
  EXPECT_EQ(Slime().GetState(), State::Remove);
  EXPECT_GT(Slime().TotalShapeValues(), KC_SlimeBehaviour::_maxBlendShapeValue);
  EXPECT_FALSE(Slime()._dirtsContainer->IsActive());
  EXPECT_FALSE(Slime()._blendReadySlime->GetObject().IsActive());
  EXPECT_TRUE(Slime()._animReadySlime->GetObject().IsActive());
  EXPECT_TRUE(_scores.empty());
}

TEST_F(KeyboardSlimeTest, TheBendPlaysOnlyWhileHeldAndEndsWithOneScoreAndALateFinish) {
  Activate();
  StretchEveryWay();
  ASSERT_EQ(Slime().GetState(), State::Remove);
  Animator& bend = *Slime()._animReadySlime;
  const float total = Slime().TotalShapeValues();

  RunSeconds(.5);
  EXPECT_EQ(bend.NormalizedTime(), 0);  // no finger came down since the swap
  Press(kMiddle);
  MoveFinger(kMiddle + Vec2(200, 0));
  RunSeconds(.5);
  Lift();
  const float held = bend.NormalizedTime();
  // Half a second held at half speed covers .25 of the one-second clip. The remaining .75 takes
  // about 1.5 seconds more, well within the 3 allowed for the second hold.
  EXPECT_NEAR(held, .5f * .5f / kBendSeconds, .05f);
  EXPECT_EQ(Slime().TotalShapeValues(), total);  // drags stretch nothing any more
  RunSeconds(1);
  // Exact equality is meant: once the finger is up the bend stands still, and the next press goes
  // on from there.
  EXPECT_EQ(bend.NormalizedTime(), held);

  Press(kMiddle);
  ASSERT_TRUE(RunUntil([&] { return !_scores.empty(); }, 3));
  const double scoredAt = Time::Now();
  EXPECT_EQ(Slime().GetState(), State::Finish);
  Lift();
  EXPECT_EQ(bend.CurrentState(), "RemoveEnd");
  Press(kMiddle);  // ignored from here on
  ASSERT_TRUE(RunUntil([&] { return _finishes > 0; }, 2));
  EXPECT_NEAR(Time::Now() - scoredAt, .75, .05);
  // Two more seconds give a repeated score or finish the time to show up before the totals are
  // compared.
  RunSeconds(2);
  EXPECT_EQ(_scores, std::vector<int>{70});
  EXPECT_EQ(_finishes, 1);
}

TEST_F(KeyboardSlimeTest, TheLevelIndexWrapsOverTheLayouts) {
  // Index 4 over three layouts gives 4 % 3 = 1, so the second layout is active and the other two
  // stay off.
  Activate(4);
  const auto& layouts = _game->_gamePlay->_levelsList;
  EXPECT_EQ(_game->_gamePlay->CurrentLevel(), layouts[1].Get());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(layouts[i]->GetObject().IsActive(), i == 1) << i;
}

}  // namespace
