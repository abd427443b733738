/*
 * Plays the two-stage phone game with hand-built levels and checks its scoring, its timing and the
 * steering of its stick. Activating the manager runs one of two builders, which end in Build, and
 * Start then looks up the CP_Gameplay that was made. Dirt dropped on a stick's tip fills the
 * collect points. A full stage leads to the next one, and the second leads to the score and
 * OnBeginningFinished, whose time the fixture records. Steering is sent straight to the input
 * manager, without a touch.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "game/minigames/phone_port/phone_port_game.h"
#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using namespace Minigame::CleanPhone;
using MiniGame::CleanPhone::CP_Gameplay;
using MiniGame::CleanPhone::CP_StageBehaviour;

constexpr int kPointsPerStage = 3;
constexpr Vec3 kTip{0, 0, 0};  // where each stick's tip rests, in the world

/// Two templates of two stages, each stick's tip a trigger with three collect points. Dirt is put in its way by hand.
class PhonePortTest : public testing_support::MiniGameTest<CP_MinigameManager> {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    _game->InputManager = _root->AddChild("Input").Add<CP_InputManager>();
    for (int variant = 0; variant < 2; ++variant) {
      // Each builder captures its own variant by value, so _variant later tells which of the two
      // was run.
      _game->_gamePlays.push_back([this, variant](Object& level) -> CP_Gameplay& { return Build(level, variant); });
    }
    _game->OnBeginningFinished.Add(_game.Get(), [this] { _finishedAt = Time::Now(); });
  }

  // The stages and sticks start inactive, so whatever becomes active later was switched on by the
  // game. The returned reference is to a component owned by `level`.
  CP_Gameplay& Build(Object& level, int variant) {
    _variant = variant;
    auto& play = level.Add<CP_Gameplay>();
    for (int k = 0; k < CP_Gameplay::kStageCount; ++k) {
      auto& stage = level.AddInactiveChild("Stage").Add<CP_StageBehaviour>();
      stage._phoneAnimator = level.AddChild("Phone").Add<Animator>();
      Object& frame = stage.GetObject().AddInactiveChild("Stick");
      auto& stick = frame.Add<CP_StickController>();
      stick._box = {{-1, -1}, {1, 1}};
      stick._container = frame.AddChild("Container");
      stick._rotateContainer = stick._container->AddChild("Head");
      stick._initPos = {0, -5, 0};
      stick._releasePos = {0, -.5f, 0};
      stick._selectPos = kTip;
      stick._exitTransform = level.AddChild("Exit", {0, 3, 0});
      Object& tip = stick._rotateContainer->AddChild("Tip");
      tip.Add<SphereCollider>(.1f)._isTrigger = true;
      stage._interaction = tip.Add<CP_StickInteractionController>();
      for (int i = 0; i < kPointsPerStage; ++i) stage._interaction->_collectPoints.push_back(tip.AddChild("Point"));
      stage._stick = stick;
      play._stages.push_back(stage);
    }
    return play;
  }

  void Start(int levelIndex) {
    _game->ActivateMiniGame(levelIndex);
    // The gameplay exists only once activation has run a builder, so it can't be looked up
    // earlier.
    _play = _game->GetObject().GetInChildren<CP_Gameplay>();
  }
  CP_StageBehaviour& Stage(int k) const { return *_play->_stages[k]; }
  CP_StickController& Stick(int k) const { return *Stage(k)._stick; }

  /// A speck of dirt put down on the tip of stage k's stick, which it touches in the next step.
  Object& DropOnTip(int k) {
    // The tip has no offset from its head, so the head's position is also the tip's. This holds
    // while the stick is still coming in or leaving too.
    Object& dirt = _root->AddChild("Dirt", Stick(k)._rotateContainer->Position());
    dirt.Add<SphereCollider>(.05f);
    RunFrames(2);
    return dirt;
  }

  Ref<CP_Gameplay> _play;
  int _variant = -1;
  double _finishedAt = -1;
};

TEST_F(PhonePortTest, EachStageFillsItsPointsOnceAndTheGameScoresOnceAfterTheSecond) {
  Start(5);
  EXPECT_EQ(_variant, 1);  // 5 wraps round two templates
  RunSeconds(.55);
  ASSERT_TRUE(Stage(0).GetObject().IsActiveInHierarchy());
  EXPECT_FALSE(Stage(1).GetObject().IsActive());
  RunSeconds(1);  // the stick has come in

  std::vector<Object*> parents;
  for (int i = 0; i < kPointsPerStage; ++i) {
    Object& dirt = DropOnTip(0);
    parents.push_back(dirt.Parent());
    EXPECT_FALSE(dirt.Get<Collider>()->IsEnabled());
  }
  // A collected speck becomes a child of its point. Two specks on one point would give equal
  // parents, which sorting puts side by side for unique to find.
  std::ranges::sort(parents);
  EXPECT_EQ(std::ranges::unique(parents).begin(), parents.end()) << "each point holds one";
  EXPECT_EQ(Stage(0)._interaction->FreePointCount(), 0);
  Object& extra = DropOnTip(0);  // before the stick has gone, but nothing is left to fill
  EXPECT_EQ(extra.Parent(), _root.Get());
  EXPECT_TRUE(extra.Get<Collider>()->IsEnabled());
  EXPECT_TRUE(_scores.empty());

  // Taken after the extra speck's two frames, so the measured second starts slightly late. The
  // tolerance of .05 covers that.
  const double lastOfFirst = Time::Now();
  RunSeconds(.5);
  EXPECT_FALSE(Stick(0).GetObject().IsActive()) << "gone back to its park";
  EXPECT_FALSE(Stage(1).GetObject().IsActive());
  ASSERT_TRUE(RunUntil([&] { return Stage(1).GetObject().IsActive(); }, 1));
  EXPECT_NEAR(Time::Now() - lastOfFirst, 1, .05);

  RunSeconds(1);
  for (int i = 0; i < kPointsPerStage; ++i) DropOnTip(1);
  const double lastOfSecond = Time::Now();
  EXPECT_EQ(_scores, std::vector{40});
  ASSERT_TRUE(RunUntil([&] { return _finishedAt >= 0; }, 3));
  EXPECT_NEAR(_finishedAt - lastOfSecond, 1.25, .05);
  // The index has gone past both stages, whose own indices are 0 and 1.
  EXPECT_EQ(_play->CurrentStageIndex(), 3);
  EXPECT_EQ(_scores, std::vector{40});
}

TEST_F(PhonePortTest, ALateFinishWaitsASecondForTheStageAndLongerForTheEnd) {
  Start(0);
  EXPECT_EQ(_variant, 0);
  // Only the second stage finishes late. Its end comes 2.75 seconds after the last speck instead
  // of the 1.25 of an ordinary finish, 1.5 more.
  _play->_stages[1]->_interaction->_lateFinish = true;
  RunSeconds(1.6);
  for (int i = 0; i < kPointsPerStage; ++i) DropOnTip(0);
  // Leaves room for the first stage to leave and the second stick to come in. Specks dropped on
  // the tip before that might not be collected.
  RunSeconds(2.5);
  for (int i = 0; i < kPointsPerStage; ++i) DropOnTip(1);
  const double last = Time::Now();
  ASSERT_TRUE(RunUntil([&] { return _finishedAt >= 0; }, 4));
  EXPECT_NEAR(_finishedAt - last, 2.75, .05);
}

TEST_F(PhonePortTest, TheStickIgnoresTheDpadUntilInAndItsHeadSpinsOnlyWhileSteered) {
  Start(0);
  CP_InputManager& input = *_game->InputManager;
  RunSeconds(.55 + .6);  // stage on, stick still coming in
  // A full push to the right would take the container to x = 1 if it were heeded. It is still at 0
  // after the stick has come in, so the early drag isn't kept for later either.
  input.OnDrag({1, 0, 0});
  RunSeconds(.4);
  EXPECT_NEAR(Stick(0)._container->LocalPosition().x, 0, 1e-4);
  Object& head = *Stick(0)._rotateContainer;
  EXPECT_NEAR(head.LocalPosition().y, -.5f, .01f) << "resting";

  // A tap before any drag has no spin to pause.
  input.OnSelected({});
  input.OnRelease();
  RunSeconds(.2);
  EXPECT_TRUE(TakeLogged(LogType::Exception).empty());
  EXPECT_NEAR(glm::angle(head.LocalRotation()), 0, 1e-4);

  input.OnSelected({});
  input.OnDrag({1, 0, 0});
  RunSeconds(.6);
  EXPECT_NEAR(Stick(0)._container->LocalPosition().x, 1, .02) << "the box's right edge";
  EXPECT_NEAR(head.LocalPosition().y, 0, .02) << "pushed in";
  input.OnDrag({1, 0, 0});
  RunSeconds(.2);
  input.OnRelease();
  // The head keeps its angle when released instead of turning back. Multiplying a later rotation
  // by the inverse of this one leaves just the turn made since: about 0 while released, and more
  // than .05 radians once steering resumes.
  const Quat paused = head.LocalRotation();
  EXPECT_GT(glm::angle(paused), .1f);
  RunSeconds(.6);
  EXPECT_NEAR(glm::angle(head.LocalRotation() * glm::inverse(paused)), 0, 1e-4);
  EXPECT_NEAR(Stick(0)._container->LocalPosition().x, 0, .02) << "home again";

  input.OnSelected({});
  input.OnDrag({0, -1, 0});
  RunSeconds(.3);
  EXPECT_GT(glm::angle(head.LocalRotation() * glm::inverse(paused)), .05f) << "resumed";
  EXPECT_NEAR(Stick(0)._container->LocalPosition().z, 1, .1) << "ratio down is local +z";
}

}  // namespace
