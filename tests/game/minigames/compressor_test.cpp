/*
 * Tests the compressor game, in which a nozzle blows clumps away along a ray while a coat of dust
 * fades with each one cleaned. Build gives the controller one factory per list of healths, and
 * Open activates a level and waits out its opening, so they are called in that order. Reports run
 * from a clump through the level to the controller, which scores and finishes once. Tests about
 * the ray keep the clumps near; those about fading and scoring put them beyond its reach and lower
 * the healths by hand. The camera rotator is tested alone.
 */
#include "game/minigames/compressor/compressor_game.h"

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using namespace MiniGame::CompressorCleaner::CompressorCleaner_Scripts;
using GameMechBehaviours::GameItems::DragInputHandler;

constexpr int kClumpLayer = 9;
constexpr float kStep = .01f;

/// A nozzle at the origin blowing along +z, and clumps of the given healths in a row in front of it, each farther.
CompressorCleanerLevel& BuildLevel(Object& root, const std::vector<int>& healths, float firstDistance) {
  auto& level = root.Add<CompressorCleanerLevel>();
  level._cameraAnimParent = root.AddChild("CameraSpot", {0, 0, -3});
  level._startAnimWaitDuration = .2f;
  // Adds to the fixed .7 s before the finish, which makes the game end 1.2 s after the last clump.
  level._finishAnimWaitDuration = .5f;
  auto& dirt = root.AddChild("Dust").Add<MeshRenderer>();
  dirt._material.color = {.5f, .4f, .3f, 1};
  level._bigDirt = dirt.GetObject().Add<MatColorAlphaChanger>();

  auto& tool = root.AddChild("Nozzle").Add<ToolController>();
  tool._stepSize = kStep;
  tool.TargetPosWithoutLerp() = root.AddChild("Target");
  Object& model = root.AddChild("Model");
  tool.CharacterModel = model;
  tool._cameraTarget = model;
  tool._particleObject = model.AddChild("Air");
  tool._toolRotatorChild = model.AddChild("Tip");
  tool._targetRotatorChildPosPressed = {0, 0, .1f};
  auto& ray = model.AddChild("Ray").Add<ToolBehaviour>();
  // The ray sees this one layer, so the clumps must be on it to be hit.
  ray.CollisionLayers = MaskOf(kClumpLayer);
  ray._toolController = tool;
  tool._behaviour = ray;
  level._toolController = tool;
  for (int tool = 0; tool < 3; ++tool) level._tools.push_back(model.AddChild("Skin"));

  // Clumps stand one unit apart in a line, so the nearest one shields the rest until it is worn
  // down.
  float z = firstDistance;
  for (const int health : healths) {
    Object& clumpObject = root.AddChild("Clump", {0, 0, z}).SetLayer(kClumpLayer);
    auto& clump = clumpObject.Add<ParticleTrigger>();
    clump._health = health;
    clump._particleModel = clumpObject.AddChild("Look");
    clump._collider = clumpObject.Add<BoxCollider>(Vec3(.5f));
    level._particleList.push_back(clump);
    z += 1;
  }
  return level;
}

class CompressorTest : public testing_support::MiniGameTest<CompressorCleanerMiniGameManager> {
 protected:
  void Build(std::vector<std::vector<int>> levels, float firstDistance = 2) {
    auto& input = AddInput<DragInputHandler>();
    auto& controller = _root->AddChild("Controller").Add<CompressorCleanerController>();
    controller._manager = _game;
    controller._inputHandler = input;
    controller.MiniGameCamera = _root->AddChild("Camera").Add<Camera>();
    controller.CameraStartTransform = _root->AddChild("CameraStart", {0, 1, -5});
    controller._toolSetHandler = _root->AddChild("Tools").Add<GameMechBehaviours::RewardedObject::ToolSetHandler>();
    _game->_camera = controller.MiniGameCamera;
    _game->_gameType = MiniGameTypes::CompressorCleaner;
    _game->_controller = controller;
    _game->_toolBox = controller._toolSetHandler;  // as the tool box's scene gives it
    for (auto& healths : levels) {
      // The healths are captured by copy because the factory runs on activation, when Build's own
      // parameter is gone.
      controller._levels.push_back(
          [ healths, firstDistance ](Object & level) -> auto& { return BuildLevel(level, healths, firstDistance); });
    }
  }

  CompressorCleanerController& Controller() const { return *_game->_controller; }
  CompressorCleanerLevel& Level() const { return *Controller().CurrentLevel(); }
  ToolController& Tool() const { return *Level()._toolController; }
  ParticleTrigger& Clump(int index) const { return *Level()._particleList[index]; }

  /// Activates and waits until the nozzle is out and its demonstration blow is over.
  void Open(int levelIndex = 0) {
    _game->ActivateMiniGame(levelIndex);
    // Until this has passed the tool still blows by itself, which would mix with what a test does.
    RunSeconds(2.5);
  }
};

TEST_F(CompressorTest, TheLevelIndexWraps) {
  Build({{1}, {1, 1}});
  // Two levels, so index 5 wraps to 1, the one with two clumps.
  Open(5);
  EXPECT_EQ(Level()._particleList.size(), 2u);
}

TEST_F(CompressorTest, TheNozzleStepsOnXAndYFromItsOwnPositionInsideItsBoxAndADragAloneStartsBlowing) {
  Build({{10}});
  Open();
  EXPECT_FALSE(Tool().IsPressed()) << "the demonstration blow has ended";
  Tool().TargetPosWithoutLerp()->SetLocalPosition({5, 5, 5});  // ignored: the step runs from its own position
  // Narrows the box below the coming step, so that x has to stop at its edge.
  Tool()._xMax = .4f;
  const Vec2 middle = Screen::Size() / 2.f;
  Pointer drag;
  drag.position = middle;
  // 60 and -30 pixels at .01 a pixel ask for .6 and -.3: x is cut to .4, y fits. Had the step
  // begun at the target's 5, neither result would come out.
  drag.delta = {.6f / kStep, -.3f / kStep};
  // Called without a press before it, so the drag has to start the blowing by itself.
  Tool().ControlCharacter(drag);
  EXPECT_TRUE(Tool().IsPressed());
  EXPECT_TRUE(Tool()._behaviour->IsActive());
  const Vec3 target = Tool().TargetPosWithoutLerp()->LocalPosition();
  EXPECT_NEAR(target.x, .4f, 1e-4f);
  EXPECT_NEAR(target.y, -.3f, 1e-4f);
  EXPECT_NEAR(target.z, 0, 1e-4f);
  // Gives the model time to ease onto its target, which the step itself moved at once.
  RunSeconds(2);
  EXPECT_LT(glm::distance(Tool().CharacterModel->Position(), Tool().TargetPosWithoutLerp()->Position()), 1e-3f);

  Tool().OnReleased();
  EXPECT_FALSE(Tool()._behaviour->IsActive());
  EXPECT_FALSE(Tool()._particleObject->IsActive());
}

TEST_F(CompressorTest, AHeldRayWearsAClumpDownOneHitPerWindowAndReportsItOnce) {
  Build({{10, 3}});
  Open();
  ParticleTrigger& clump = Clump(0);
  // With .4 s between hits, half a second has room for one at its start and one at .4 s, taking 10
  // down to 8.
  EXPECT_EQ(clump.Health(), 8) << "the half-second demonstration blow hits a clump in line twice";
  RunSeconds(1);
  Press(Screen::Size() / 2.f);
  RunFrames(2);
  EXPECT_EQ(clump.Health(), 7);
  RunSeconds(.3);
  EXPECT_EQ(clump.Health(), 7) << "still inside the window";
  // .45 s after the last check but one, so one window of .4 s has ended and a single further hit
  // has landed.
  RunSeconds(.15);
  EXPECT_EQ(clump.Health(), 6);
  // Six hits are left. Each is given .42 s, the window and a physics step, and .05 s is spare.
  RunSeconds(6 * .42 + .05);  // each window ends on the next physics step
  EXPECT_EQ(clump.Health(), 0);
  EXPECT_TRUE(clump.IsFinished());
  EXPECT_EQ(Controller().CleanParticleCounter(), 1);
  // Time for the finished clump's look to shrink to nothing and for the ray to start on the next
  // one.
  RunSeconds(.5);
  EXPECT_FLOAT_EQ(clump._particleModel->LocalScale().x, 0);
  EXPECT_EQ(Controller().CleanParticleCounter(), 1) << "reported once; the ray passes on";
  EXPECT_LT(Clump(1).Health(), 3);
}

// One level size and the dust's target alpha after each clean in turn. The values fit the clumps
// left less two, over the total, and not below 0: with six clumps the first clean leaves five,
// giving 3/6, then 2/6, 1/6 and 0. With three or fewer the first clean already gives 0, so alphas
// needs one entry per clump.
struct FadeCase {
  int clumps;
  std::vector<float> alphas;
};

class CompressorFadeTest : public CompressorTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(CompressorFadeTest, EachCleanedClumpFadesTheDustTowardItsShare) {
  const FadeCase& c = GetParam();
  // Parentheses make a list of c.clumps ones; braces would make the two numbers c.clumps and 1.
  Build({std::vector<int>(c.clumps, 1)}, 30);  // out of the ray's reach
  Open();
  for (int i = 0; i < c.clumps; ++i) {
    EXPECT_EQ(Clump(i).Health(), 1) << "beyond 20 units the ray reaches nothing";
    Clump(i).LowerTheHealth();
    // This is the goal, set at once by the clean; the colour shown eases toward it and is checked
    // after the loop.
    EXPECT_NEAR(Level()._bigDirt->TargetColor().a, c.alphas[i], 1e-4f) << "clean " << i;
  }
  RunSeconds(40);
  EXPECT_NEAR(Level()._bigDirt->GetColor().a, 0, .03f) << "the coat has eased away";
}

INSTANTIATE_TEST_SUITE_P(Clumps, CompressorFadeTest,
                         ::testing::Values(FadeCase{1, {0}}, FadeCase{3, {0, 0, 0}},
                                           FadeCase{6, {.5f, 1 / 3.f, 1 / 6.f, 0, 0, 0}}),
                         [](const auto& info) { return std::to_string(info.param.clumps) + "Clumps"; });

TEST_F(CompressorTest, TheScoreComesBeforeTheFinishAnimationAndTheGameEndsOnce) {
  // The clumps begin 30 units off, so the opening blow leaves both for the test to clean.
  Build({{1, 1}}, 30);
  Open();
  Clump(0).LowerTheHealth();
  EXPECT_TRUE(_scores.empty());
  Clump(1).LowerTheHealth();
  EXPECT_EQ(_scores, std::vector{CompressorCleanerController::kScore});
  EXPECT_FALSE(Tool()._behaviour->IsActive());
  Controller().OnParticleCleaned();  // a stray report after the end
  // Short of the 1.2 s that .7 and the level's .5 add up to; the next .3 s goes past it.
  RunSeconds(1.1);
  EXPECT_EQ(_finishes, 0) << "the finish waits 0.7 s and the finish animation";
  RunSeconds(.3);
  EXPECT_EQ(_finishes, 1);
  EXPECT_EQ(_scores.size(), 1u);
  RunSeconds(2);
  EXPECT_LT(
      glm::distance(Controller().MiniGameCamera->GetObject().Position(), Controller().CameraStartTransform->Position()),
      1e-3f)
      << "the camera has gone back";
}

// The level's own finish, as an animation may call it, ends the level once with clumps still about.
TEST_F(CompressorTest, TheLevelFinishEndsItOnceWhateverIsLeft) {
  Build({{1, 1}});
  Open();
  Controller().OnLevelFinish();
  // Neither this repeat nor the clump lowered next may add a second score or finish.
  Controller().OnLevelFinish();
  Clump(0).LowerTheHealth();
  RunSeconds(2);
  EXPECT_EQ(_scores, std::vector{CompressorCleanerController::kScore});
  EXPECT_EQ(_finishes, 1);
}

TEST_F(CompressorTest, TheCameraRotatorTurnsItsParentToTheTargetOnlyWhileActive) {
  Object& parent = _root->AddChild("CameraParent");
  auto& rotator = _root->AddChild("Rotator").Add<CameraRotator>();
  rotator._cameraParent = parent;
  rotator._target = _root->AddChild("Target", {5, 0, 0});
  // No game is activated in this test, so the root has to be switched on for the rotator to get
  // its frames.
  _root->SetActive(true);
  RunFrames(2);
  // A parent left alone faces along z, at right angles to the target on x, so the dot product is
  // 0; facing the target makes it 1.
  EXPECT_NEAR(glm::dot(parent.Forward(), kRight), 0, 1e-4f) << "inactive, it leaves the parent alone";
  rotator.Activate();
  RunFrames(1);
  EXPECT_NEAR(glm::dot(parent.Forward(), kRight), 1, 1e-4f);
  rotator.DeActivate();
  // Moves the target back onto z. A rotator still at work would turn the parent there and bring
  // the product down to 0.
  rotator._target->SetPosition({0, 0, 5});
  RunFrames(1);
  EXPECT_NEAR(glm::dot(parent.Forward(), kRight), 1, 1e-4f);
}

}  // namespace
