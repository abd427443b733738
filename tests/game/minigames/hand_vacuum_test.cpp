/*
 * Works the hand vacuum by presses and drags and checks what it sucks in, when the game finishes,
 * how the tool lags and turns, and how it takes a piece that becomes loose late. SetUp registers
 * two levels as builder functions that share one input manager, and Activate runs one of them. A
 * drag moves a target, and the model follows it with a lag, so the tests let time pass before they
 * read the model.
 */
#include "game/minigames/hand_vacuum/hand_vacuum_game.h"

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using namespace MiniGame::VacuumCleaner_Minigame::VacuumCleaner_Scripts;

constexpr Vec3 kToolStart{0, .5f, 0};
// World units per pixel of drag: 1 / kStep is 100 pixels and moves the target by 1.
constexpr float kStep = .01f;

/// A vacuum over a bare floor, and pieces where each level says.
HandheldLevelBehaviour& BuildLevel(Object& root, const std::vector<Vec3>& pieces, VacuumInputManager& input) {
  auto& level = root.Add<HandheldLevelBehaviour>();
  auto& controller = root.AddChild("Controller").Add<HandheldCleanerController>();
  controller._inputManager = input;
  controller._stepSize = kStep;
  controller._targetPosWithoutLerp = root.AddChild("Target");
  Object& model = root.AddChild("Model", kToolStart);
  controller.CharacterModel = model;
  controller.HandheldCleaner = model.AddChild("Body");
  controller._meshRenderer = model.AddChild("Switch").Add<MeshRenderer>();
  // The reach of the suction: a piece .05 away lies inside from the start, one that is 1 away does
  // not.
  model.Add<SphereCollider>(.2f)._isTrigger = true;
  auto& nozzle = model.Add<HandheldVacuumCleaner>();
  nozzle.MagnetPointStart = model.AddChild("Mouth");
  nozzle.MagnetPointEnd = model.AddChild("Bag", {0, .3f, 0});
  controller._handheldCleaner = nozzle;
  for (const Vec3& place : pieces) {
    // The nozzle takes pieces on this layer; one on layer 0 is left alone even inside the mouth.
    Object& piece = root.AddChild("Piece", place).SetLayer(SuctionCollector::kLoosePieceLayer);
    piece.Add<SphereCollider>(.05f);
    level.Collectables.push_back(piece);
  }
  for (int tool = 0; tool < 3; ++tool) level.Tools.push_back(model.AddChild("Skin"));
  return level;
}

class HandVacuumTest : public testing_support::MiniGameTest<HandheldCleanerMinigameManager> {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    auto& input = AddInput<VacuumInputManager>();
    _game->ToolSetHandler = _root->AddChild("Tools").Add<GameMechBehaviours::RewardedObject::ToolSetHandler>();
    _game->_gameType = MiniGameTypes::HandheldCleaner;
    for (const auto& pieces : {kFirstLevel, kSecondLevel}) {
      // The pieces are captured by value, because the builder runs long after the loop's list is
      // gone. The input manager is captured by reference, so both levels listen to the same one.
      _game->HandheldLevelBehaviours.push_back(
          [ pieces, &input ](Object & level) -> auto& { return BuildLevel(level, pieces, input); });
    }
  }

  void Activate(int levelIndex) {
    _game->ActivateMiniGame(levelIndex);
    RunFrames(2);
  }

  // Looks the tool up in the current level on each call, so it follows a change of level and needs
  // Activate first.
  HandheldCleanerController& Tool() const {
    return *_game->CurrentLevel()->GetObject().GetInChildren<HandheldCleanerController>();
  }
  Object& Model() const { return *Tool().CharacterModel; }
  Object& Target() const { return *Tool()._targetPosWithoutLerp; }
  Color SwitchColor() const { return Tool()._meshRenderer->_material.color; }

  /// Drags from the middle of the screen by that much, and holds still for a while.
  void Drag(Vec2 by) {
    const Vec2 middle = Screen::Size() / 2.f;
    Press(middle);
    // Ten equal moves make up the drag, and the finger stays down afterwards, so the suction goes
    // on until Lift.
    for (int i = 1; i <= 10; ++i) MoveFinger(middle + by * (static_cast<float>(i) / 10));
    RunSeconds(.5);
  }

  // The first piece lies under the vacuum from the start; the second is a drag to the right.
  static inline const std::vector<Vec3> kFirstLevel{kToolStart + Vec3(.05f, 0, 0), kToolStart + Vec3(1, 0, 0)};
  // A single piece, so the total alone tells this level from the first, which has two.
  static inline const std::vector<Vec3> kSecondLevel{{-.8f, .5f, .6f}};
};

TEST_F(HandVacuumTest, SucksOnlyWhileHeldAndFinishesOnceWhenTheCountIsReached) {
  Activate(0);
  RunSeconds(1);
  EXPECT_EQ(_game->Collected(), 0) << "a piece under the idle vacuum stays";
  EXPECT_EQ(SwitchColor(), HandheldCleanerController::SwitchButtonColors::Off);

  Press(Screen::Size() / 2.f);
  EXPECT_EQ(SwitchColor(), HandheldCleanerController::SwitchButtonColors::On);
  RunSeconds(.5);
  EXPECT_EQ(_game->Collected(), 1);
  Lift();
  EXPECT_EQ(SwitchColor(), HandheldCleanerController::SwitchButtonColors::Off);
  EXPECT_TRUE(_scores.empty());

  // 100 pixels carry the tool 1 unit to the right, onto the second piece.
  Drag({1 / kStep, 0});
  EXPECT_EQ(_game->Collected(), 2);
  EXPECT_EQ(_scores, std::vector{HandheldCleanerMinigameManager::kScore});
  // Takes the count past the total, which must bring neither a second score nor a second finish.
  _game->IncreaseCollected();  // a stray piece after the end
  RunSeconds(1.5);
  EXPECT_EQ(_scores.size(), 1u);
  EXPECT_EQ(_finishes, 1);
}

TEST_F(HandVacuumTest, TheLevelIndexWraps) {
  // With two levels, index 3 wraps to 1.
  Activate(3);
  EXPECT_EQ(_game->TotalCollectable(), 1);
}

TEST_F(HandVacuumTest, TheTargetStepsWithTheDragInsideItsBoxAndTheModelSettlesThere) {
  Activate(0);
  // The drag below asks for 1 along x, so this edge stops the target at .6, while z goes the full
  // -.3.
  Tool()._xMax = .6f;
  Drag({1 / kStep, -.3f / kStep});
  EXPECT_NEAR(Target().Position().x, .6f, 1e-4f) << "clamped to the box";
  EXPECT_NEAR(Target().Position().z, -.3f, 1e-4f);
  EXPECT_NEAR(Target().Position().y, kToolStart.y, 1e-4f);
  RunSeconds(1);
  EXPECT_LT(glm::distance(Model().Position(), Target().Position()), 1e-3f);
}

TEST_F(HandVacuumTest, TheBodyTurnsOnTheRightAndKeepsItsLastYawOnTheLeft) {
  Activate(0);
  Object& body = *Tool().HandheldCleaner;
  Drag({.8f / kStep, 0});
  const float turned = body.LocalEulerAngles().y;
  // Angles read back as 0 to 360, so a yaw of -10 shows as 350. Adding 360 to the negative yaw
  // makes the two comparable.
  EXPECT_NEAR(turned, 360 + HandheldCleanerController::YawAt(Model().Position().x), .1f);
  Lift();
  // From .8 this takes the target 1.6 to the left, to -.8, so the model crosses x 0 on its way.
  Drag({-1.6f / kStep, 0});
  EXPECT_LT(Model().Position().x, 0);
  EXPECT_LT(body.LocalEulerAngles().y, turned);
  // The last turn came in a frame with x still a little above 0, not exactly there, hence the 3
  // degrees.
  EXPECT_NEAR(body.LocalEulerAngles().y, 360 + HandheldCleanerController::YawAt(0), 3)
      << "it turned only while x was above 0";
}

TEST_F(HandVacuumTest, TheLagGrowsAtLowerFrameRatesAndStoppedTimeLeavesTheToolStill) {
  // Half the frame rate nearly doubles the time, from .056 to .109, and three times the second
  // argument nearly triples it, to .159.
  EXPECT_NEAR(LaggedToolController::SmoothingTime(1.f / 60, 5), .056f, .001f);
  EXPECT_NEAR(LaggedToolController::SmoothingTime(1.f / 30, 5), .109f, .001f);
  EXPECT_NEAR(LaggedToolController::SmoothingTime(1.f / 60, 15), .159f, .001f);

  Activate(0);
  RunFrames();
  // With time stopped the frames have no length, and the smoothing must still give finite
  // positions.
  Time::SetScale(0);
  Drag({.5f / kStep, 0});
  const Vec3 still = Model().Position();
  EXPECT_TRUE(std::isfinite(still.x) && std::isfinite(still.z));
  EXPECT_EQ(still, kToolStart);
  // The target kept the 50 pixels dragged while time stood still, so the model now catches up to
  // .5.
  Time::SetScale(1);
  RunSeconds(1);
  EXPECT_NEAR(Model().Position().x, .5f, 1e-3f);
}

TEST_F(HandVacuumTest, APieceThatBecomesLooseInsideTheMouthIsTakenOnItsWayOut) {
  Activate(1);
  Object& piece = *_game->CurrentLevel()->Collectables[0];
  // On layer 0 the piece enters the mouth without being taken, so its entry is already past when
  // it becomes loose.
  piece.SetLayer(0).SetPosition(kToolStart);
  Press(Screen::Size() / 2.f);
  RunSeconds(.2);
  // Made loose and moved out in one go, which leaves its exit from the mouth as the moment to take
  // it.
  piece.SetLayer(SuctionCollector::kLoosePieceLayer).SetPosition(kToolStart + Vec3(1, 0, 0));
  RunSeconds(.5);
  EXPECT_EQ(_game->Collected(), 1);
  EXPECT_EQ(piece.Layer(), SuctionCollector::kTakenPieceLayer);
}

}  // namespace
