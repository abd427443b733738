/*
 * Plays the desk and board erasing game through its input manager, first on small hand-built
 * levels and then on the shipped game. A level template builds a dirty square, an eraser and a
 * counter; activating the game creates the level, and touches count only after the camera flight
 * and the eraser's placement. From then on drags move the eraser, and a drag that finds the coat
 * clean starts the ending: the eraser leaves, the shine sweeps past, and the score comes before
 * the finish. The last suite checks the framing of the close view on several window shapes.
 */
#include "game/minigames/desk_erasing/desk_erasing_game.h"

#include "art/ui/skin.h"
#include "engine/core/screen.h"
#include "engine/paint/counters.h"
#include "game/core/toolbox/rewarded_object_manager.h"
#include "tests/game/minigames/mini_game_test.h"
#include "tests/support/seen_on_screen.h"

namespace {

using namespace engine;
using namespace MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts;

// World units per unit of drag: a drag of 30 moves the eraser by .3.
constexpr float kStep = .01f;
/// The camera's wait, its flight and the eraser's placement.
constexpr double kReadySeconds = .4 + .35 + .3;

/// A dirty square of 256 texels, an eraser of either type beside it, and three skins.
EraseDeskLevelManager& BuildLevel(Object& root, int index, EraserType type) {
  // The tests recognise which template was built by this name.
  root.SetName("Level" + std::to_string(index));
  auto& level = root.Add<EraseDeskLevelManager>();
  level._targetCameraTransform = root.AddChild("CloseView", {0, 1, -4});
  auto& coat = root.AddChild("Scribbles").Add<Paintable>();
  // 16 x 16 texels make the 256 that the tests speak of. Filling with 1 makes them all dirty, and
  // a test later fills with 0 to clean them in one go.
  coat.MapPlanar({16, 16}, {1, 1}, 1);
  coat.Fill(1);
  level._paintables = {coat};
  auto& counter = root.Add<ChangeCounter>();
  counter._surfaces = {coat};

  auto& eraser = root.AddChild("Eraser", {2, .5f, .5f}).Add<EraseDeskEraserBehaviour>();
  eraser.EraserType = type;
  // Chooses which world axis a vertical drag moves along. A desk lies flat, so its eraser goes
  // along z, while a board stands upright and its eraser goes along y.
  eraser.PositionSet = type == EraserType::BoardEraser ? PositionSet::AxisY : PositionSet::AxisZ;
  eraser._changeCounter = counter;
  // The tests use counts well to either side of this: 256 dirty texels do not finish the level,
  // and none do.
  eraser._paintBias = 100;
  eraser._stepSize = kStep;
  eraser._smooth = 60;  // the whole way in a frame
  eraser.MinX = -1, eraser.MaxX = 1, eraser.MinYZ = -1, eraser.MaxYZ = 1;
  // Starts inactive; the tests read its activity as the sign that the eraser is pressed and
  // rubbing.
  eraser._painter = eraser.GetObject().AddInactiveChild("Rub");
  eraser._particles = {eraser.GetObject().AddChild("Crumbs").Add<Particles>()};
  // The eraser starts at x = 2 and is brought here at the start. A desk eraser keeps its own
  // height of .5, although this place is at 0.
  eraser._targetBoardEraserLocation = root.AddChild("Place", {0, 0, .2f});
  level._eraser = eraser;
  for (int skin = 0; skin < 3; ++skin) level.ReplaceableObjects.push_back(root.AddChild("Skin"));
  level._cleanParticle = root.AddInactiveChild("Shine");
  level._endPositionForParticle = 3;
  return level;
}

class DeskErasingTest : public testing_support::MiniGameTest<EraseDeskMinigameManager> {
 protected:
  // The game's references must be in place before ActivateMiniGame, which the tests call through
  // Start.
  void SetUp() override {
    MiniGameTest::SetUp();
    _game->_gameType = MiniGameTypes::CleanClassroom;
    _game->_camera = _root->AddChild("Camera").Add<Camera>();
    _game->_inputManager = AddInput<EraseDeskInputManager>();
    _game->ToolSetHandler = _root->AddChild("Tools").Add<GameMechBehaviours::RewardedObject::ToolSetHandler>();
  }

  // Appends to the templates already there, so a test that builds repeatedly has to clear
  // _levelPrefabs first. The index and type are captured by value because the builders run long
  // after the loop has ended.
  void Build(std::vector<EraserType> types) {
    for (size_t i = 0; i < types.size(); ++i) {
      _game->_levelPrefabs.push_back([i, type = types[i]](Object& root) -> EraseDeskLevelManager& {
        return BuildLevel(root, static_cast<int>(i), type);
      });
    }
  }

  // With wait set, it returns just after the eraser can be used, with .05 seconds to spare.
  // Without it, the level exists but touches are still ignored.
  EraseDeskLevelManager& Start(int levelIndex = 0, bool wait = true) {
    _game->ActivateMiniGame(levelIndex);
    RunFrames();
    if (wait) RunSeconds(kReadySeconds + .05);
    return *_game->CurrentLevel();
  }

  // Looked up through the current level on each call, so it follows the game to a newly activated
  // level.
  EraseDeskEraserBehaviour& Eraser() const { return *_game->CurrentLevel()->_eraser; }
  EraseDeskInputManager& Input() const { return *_game->_inputManager; }
  Paintable& Coat() const { return *_game->CurrentLevel()->_paintables[0]; }
};

TEST_F(DeskErasingTest, TheLevelIndexWrapsAndOnlyTheFirstTemplateSwitchesSkins) {
  Build({EraserType::DeskEraser, EraserType::DeskEraser, EraserType::BoardEraser});
  Managers::RewardedObjectManager::SelectItem(MiniGameTypes::CleanClassroom, 2);
  // Three templates, so index 7 wraps to 7 % 3 = 1.
  EraseDeskLevelManager& second = Start(7, false);
  EXPECT_EQ(second.GetObject().Name(), "Level1");
  for (const auto& skin : second.ReplaceableObjects) EXPECT_TRUE(skin->IsActive()) << "left as built";
  _game->DeActivateMiniGame();

  EraseDeskLevelManager& first = Start(0, false);
  ASSERT_EQ(first.GetObject().Name(), "Level0");
  std::vector<bool> shown;
  for (const auto& skin : first.ReplaceableObjects) shown.push_back(skin->IsActive());
  // Item 2 was selected, so of the three skins only the one at index 2 is left on.
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
}

TEST_F(DeskErasingTest, TouchesAreIgnoredUntilTheEraserHasTakenItsPlace) {
  Build({EraserType::DeskEraser});
  Start(0, false);
  // Stops .1 seconds short of readiness; the .15 seconds further down then carry the level past
  // it.
  RunSeconds(kReadySeconds - .1);
  const Vec3 before = Eraser().GetObject().Position();
  Input().OnSelected(Vec3(0));
  Input().OnDrag({50, 50, 0}, 50);
  RunFrames(3);
  EXPECT_FALSE(Eraser().IsReadyToErase());
  EXPECT_FALSE(Eraser().IsPressed());
  EXPECT_FALSE(Eraser()._painter->IsActive());

  RunSeconds(.15);
  ASSERT_TRUE(Eraser().IsReadyToErase());
  EXPECT_NEAR(Eraser().GetObject().Position().x, 0, 1e-4f) << "the desk eraser slides to the middle";
  EXPECT_EQ(Eraser().GetObject().Position().y, before.y);
  Input().OnSelected(Vec3(0));
  EXPECT_TRUE(Eraser()._painter->IsActive());
  Input().OnRelease();
  EXPECT_FALSE(Eraser()._painter->IsActive());
}

TEST_F(DeskErasingTest, ADragStepsFromTheEraserOncePerFrameAlongItsOwnAxesInsideTheBox) {
  struct Case {
    EraserType type;
    std::vector<Vec3> dragsInOneFrame;
    Vec3 moved;  ///< From where the eraser stood.
  };
  const Case cases[] = {
      {EraserType::DeskEraser, {{100, 0, 0}, {100, 0, 0}}, {1, 0, 0}},  // the second drag replaces the first
      {EraserType::DeskEraser, {{0, 30, 0}}, {0, 0, .3f}},
      {EraserType::BoardEraser, {{0, 30, 0}}, {0, .3f, 0}},
      {EraserType::DeskEraser, {{500, 0, 0}}, {1, 0, 0}},  // clamped at MaxX
  };
  for (const Case& test : cases) {
    // Every case needs its own template at index 0, which is the one Start activates.
    _game->_levelPrefabs.clear();
    Build({test.type});
    Start();
    Object& eraser = Eraser().GetObject();
    // Read after the placement is over, so the distance measured comes from the drags alone.
    const Vec3 start = eraser.Position();
    Input().OnSelected(Vec3(0));
    // No frame runs between these drags, so the game sees all of them within one.
    for (const Vec3& drag : test.dragsInOneFrame) Input().OnDrag(drag, drag.x);
    RunFrames(2);
    EXPECT_NEAR(glm::distance(eraser.Position() - start, test.moved), 0, 1e-4f)
        << static_cast<int>(test.type) << " " << test.dragsInOneFrame[0].x << "," << test.dragsInOneFrame[0].y;
    _game->DeActivateMiniGame();
  }
}

TEST_F(DeskErasingTest, CrumbsFlyOnlyWhileTheEraserMoves) {
  for (const EraserType type : {EraserType::DeskEraser, EraserType::BoardEraser}) {
    _game->_levelPrefabs.clear();
    Build({type});
    Start();
    Object& crumbs = Eraser()._particles[0]->GetObject();
    // At the fixture's 60 the eraser would arrive within one frame. A lower value keeps it
    // travelling when the first expectations look at it.
    Eraser()._smooth = 6;  // a few frames to arrive
    Input().OnSelected(Vec3(0));
    Input().OnDrag({20, 0, 0}, 20);
    RunFrames();
    EXPECT_TRUE(crumbs.IsActive());
    EXPECT_EQ(Eraser().CurrentRate(), type == EraserType::DeskEraser ? EraseDeskEraserBehaviour::kCrumbRate : 0);
    RunSeconds(3);  // held still, arrived
    EXPECT_EQ(Eraser().CurrentRate(), 0);
    // The two erasers stop their crumbs differently: the desk eraser's rate drops to 0 while the
    // object stays active, and the board eraser's object is switched off with its rate at 0
    // throughout.
    EXPECT_EQ(crumbs.IsActive(), type == EraserType::DeskEraser);
    _game->DeActivateMiniGame();
  }
}

TEST_F(DeskErasingTest, ACleanSurfaceSendsTheEraserOffSweepsTheShineAndScoresOnce) {
  Build({EraserType::DeskEraser});
  EraseDeskLevelManager& level = Start();
  Input().OnSelected(Vec3(0));
  Input().OnDrag({10, 0, 0}, 10);
  RunFrames();
  EXPECT_TRUE(_scores.empty()) << "256 texels are still dirty";

  Coat().Fill(0);
  RunFrames();
  Input().OnDrag({10, 0, 0}, 10);
  // The first drag already ends the level. The second one checks that a further drag neither
  // scores nor finishes again.
  Input().OnDrag({10, 0, 0}, 10);
  EXPECT_FALSE(Coat().GetObject().IsActive());
  EXPECT_TRUE(level._cleanParticle->IsActive());
  // The score has arrived by now but the finish has not; that follows within the next .4 seconds.
  RunSeconds(.45);
  EXPECT_NEAR(level._cleanParticle->Position().z, 3, 1e-4f);
  EXPECT_EQ(_scores, std::vector<int>{150});
  EXPECT_EQ(_finishes, 0);
  RunSeconds(.4);
  EXPECT_EQ(_finishes, 1);
  EXPECT_NEAR(Eraser().GetObject().Position().x, 15, 1e-3f) << "the eraser has left";
  EXPECT_EQ(_scores, std::vector<int>{150});
}

/// A shape of screen, and the least share of its width that the desk's top or the board takes there, close up.
struct Shape {
  IVec2 window;
  float share;
};

// GoogleTest finds this by its name and uses it to print the parameter in failure messages,
// instead of raw bytes.
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.window.x << "x" << shape.window.y; }

class ShippedDeskErasingTest : public testing_support::EngineTest, public testing::WithParamInterface<Shape> {};

// The close view kept its height's share of the screen, and so on a squat one the desk's top ran under the title and
// the tray, and on a tall one it was drawn back twice over.
TEST_P(ShippedDeskErasingTest, CloseUpTheSurfaceFillsTheWidthBetweenTheTitleAndTheTrayOrTheBanner) {
  constexpr float kTitleBottom = 300;  // from the top
  constexpr float kTrayTop = 430;
  Screen::FitToWindow(GetParam().window);
  for (int variant = 0; variant < 2; ++variant) {
    // Built inactive so that the popups can be removed before anything starts.
    Object& root = Scene::Root().AddInactiveChild("Desk");
    auto& game = BuildDeskErasingGame(root);
    game._rewardedPopups.clear();  // the offers in front need the whole game
    root.SetActive(true);
    game.ActivateMiniGame(variant);
    RunSeconds(kReadySeconds);
    const Paintable& surface = *root.GetInChildren<EraseDeskLevelManager>()->_paintables[0];
    // Texel indices run from 0 to size - 1, so this is the far corner. The four corners together
    // bound the surface on screen.
    const IVec2 last = surface.Size() - 1;
    const Area seen = testing_support::SeenOnScreen({surface.TexelToWorld({0, 0}), surface.TexelToWorld({last.x, 0}),
                                                     surface.TexelToWorld({0, last.y}), surface.TexelToWorld(last)});
    SCOPED_TRACE(variant == 0 ? "desk" : "board");
    EXPECT_GE(seen.min.x, 0);
    EXPECT_LE(seen.max.x, Screen::kWidth);
    // Screen y grows upwards. The desk must stay above the tray, with 2 units of tolerance, while
    // the board only has to clear the banner.
    EXPECT_GE(seen.min.y, variant == 0 ? kTrayTop - 2 : art::kBannerHeight);
    EXPECT_LE(seen.max.y, Screen::Height() - kTitleBottom);
    EXPECT_GT(seen.Size().x, GetParam().share * Screen::kWidth);
    game.DeActivateMiniGame();
    root.Destroy();
    RunFrames(1);
  }
}

INSTANTIATE_TEST_SUITE_P(DeskErasing, ShippedDeskErasingTest,
                         testing::Values(Shape{{540, 960}, .75f}, Shape{{540, 1200}, .75f}, Shape{{720, 960}, .6f}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, hence names such as 540x960.
                           return std::to_string(info.param.window.x) + "x" + std::to_string(info.param.window.y);
                         });

}  // namespace
