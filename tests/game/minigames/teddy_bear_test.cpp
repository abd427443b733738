/*
 * Runs a vacuum mini-game on a generated level: a held drag moves a target, the tool's model
 * trails it, and the painter on the model takes dirt off the toy's texels. A watcher compares the
 * count with the level's threshold and calls FinishGame, which swaps the toy's material and scores
 * after a second and ends the game half a second later. The current level and its tool can be used
 * only after Activate.
 */
#include "game/minigames/teddy_bear/teddy_bear_game.h"

#include "engine/core/screen.h"
#include "engine/paint/painter.h"
#include "engine/platform/haptics.h"
#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using namespace MiniGame::TeddyBear_Minigame::TeddyBear_Scripts;

// How far the target moves for one screen unit of drag: crossing the 2 units of the square takes a
// finger travel of 200.
constexpr float kStep = .01f;
constexpr int kSide = 128;  ///< Texels a side of the toy's dirt.

/// A flat square of dirt, a vacuum over its middle, and a camera of its own.
TeddyBearLevelManager& BuildLevel(Object& root) {
  auto& level = root.Add<TeddyBearLevelManager>();
  Object& toy = root.AddChild("Toy");
  auto& renderer = toy.Add<MeshRenderer>();
  // The quarter turn about x brings the dirt into the plane in which drags move the vacuum.
  auto& dirt = toy.AddChild("Dirt").SetLocalEulerAngles({90, 0, 0}).Add<Paintable>();
  dirt.MapPlanar({kSide, kSide}, {2, 2}, 0);
  dirt.Fill([](Vec3) { return 1.f; });
  renderer._coats = {dirt};
  level.levelRule = {.LevelPrefab = root,
                     .PaintableTexture = dirt,
                     .PaintableObject = renderer,
                     .CleanedMaterial = {.color = {0, 1, 0, 1}},
                     .FinishParticle = root.AddInactiveChild("Party")};
  level.Camera = root.AddChild("Camera").Add<Camera>();

  auto& tool = root.AddChild("Tool").Add<SuckerToolController>();
  tool._stepSize = kStep;
  // The drag places this target at once, while the model, which carries the painter, catches up
  // with a lag.
  tool._targetPosWithoutLerp = root.AddChild("Target");
  tool.CharacterModel = root.AddChild("Model");
  tool._paintObject = tool.CharacterModel->AddInactiveChild("Painter");
  auto& painter = tool._paintObject->Add<Painter>();
  painter._targets = {dirt};
  // The square has 64 texels a unit, so .3 reaches about 19 texels. The rows of Sweep(8) lie .25
  // or 16 texels apart, so neighbouring passes overlap and leave no strips.
  painter._radius = .3f;
  level.Tool = tool;
  for (int skin = 0; skin < 3; ++skin) level.ReplaceableObjects.push_back(tool.CharacterModel->AddChild("Skin"));
  return level;
}

class TeddyBearTest : public testing_support::MiniGameTest<TeddyBearMinigameManager> {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    auto& input = AddInput<VacuumInputManager>();
    _game->InputManager = input;
    _game->ToolSetHandler = _root->AddChild("Tools").Add<GameMechBehaviours::RewardedObject::ToolSetHandler>();
    _game->_gameType = MiniGameTypes::TeddyBear;
    _game->_camera = _root->AddChild("TemplateCamera").Add<Camera>();
    Object& watch = _root->AddChild("Watch");
    auto& watcher = watch.Add<ChangeCounterBehaviour>();
    watcher.Counter = watch.Add<ChangeCounter>();
    watcher._onPaintEnd.Add(_game.Get(), [this] {
      _game->FinishGame();
      _calledAt = Time::Now();
    });
    // The times are stamped as the signals arrive, so the delays measured between them don't
    // depend on how often a test looks.
    _game->Scored.Add(_game.Get(), [this](int, auto) { _scoredAt = Time::Now(); });
    _game->Finished.Add(_game.Get(), [this](bool, const auto&) { _endedAt = Time::Now(); });
    _game->_changeCounterBehaviour = watcher;
    // The return type has to be spelled out as a reference; a lambda without it would return the
    // level by value.
    _game->LevelPrefabs.push_back([](Object & level) -> auto& { return BuildLevel(level); });
    Haptics::Requested.Add(_game.Get(), [this](const HapticRequest& request) {
      if (request.kind == HapticRequest::Kind::UpdateContinuous) _hums.push_back(request.sharpness);
    });
  }

  void Activate(int levelIndex) {
    _game->ActivateMiniGame(levelIndex);
    RunFrames(2);
  }

  SuckerToolController& Tool() const { return *_game->CurrentLevel()->Tool; }

  /// Sweeps the vacuum from side to side over the whole square while held.
  void Sweep(int rows) {
    Vec2 at = Screen::Size() / 2.f;
    Press(at);
    // Ten moves of 10 on both axes make 100, which is the 1 unit from the middle to a corner.
    for (int i = 0; i < 10; ++i) MoveFinger(at -= Vec2(.1f / kStep));  // to a corner
    for (int row = 0; row < rows; ++row) {
      // Twenty moves of .1 unit cross the whole width, and odd rows run back, so the path is a
      // snake without jumps.
      for (int i = 0; i < 20; ++i) MoveFinger(at += Vec2((row % 2 ? -1 : 1) * 2.f / 20 / kStep, 0));
      // Five moves climb 2 / rows units to the next row, .25 for eight rows; the last climb ends
      // at the far edge.
      for (int i = 0; i < 5; ++i) MoveFinger(at += Vec2(0, 2.f / rows / 5 / kStep));
    }
    // Gives the trailing model time to reach its target while the vacuum is still held.
    RunSeconds(.5);
    Lift();
  }

  std::vector<float> _hums;
  double _calledAt = -1, _scoredAt = -1, _endedAt = -1;
};

TEST_F(TeddyBearTest, EachLevelIndexArmsTheWatcherWithItsOwnThreshold) {
  for (const auto& [index, threshold] : {std::pair{0, 70000.f}, {1, 10000.f}, {3, 160000.f}, {5, 47500.f}}) {
    EXPECT_EQ(_game->GetPaintBias(index), threshold);
  }
  EXPECT_EQ(_game->GetPaintBias(6), 0);
  Activate(3);
  EXPECT_EQ(_game->_changeCounterBehaviour->PaintValue, 160000);
  EXPECT_EQ(TeddyBearMinigameManager::Instance.Get(), _game.Get());
}

TEST_F(TeddyBearTest, AnIndexWithoutALevelPlaysTheLastOneAndNeverWinsUntouched) {
  Activate(9);
  ASSERT_NE(_game->CurrentLevel(), nullptr);
  // Index 9 gets the 70000 of index 0 and not a 0 such as index 6 gives, which could be met with
  // nothing cleaned.
  EXPECT_EQ(_game->_changeCounterBehaviour->PaintValue, 70000);
  RunSeconds(2);
  EXPECT_TRUE(_scores.empty());
  EXPECT_EQ(_finishes, 0);
}

TEST_F(TeddyBearTest, TheCameraIsTheTemplatesUntilTheLevelStarts) {
  Camera* templateCamera = _game->MiniGameCamera();
  Activate(0);
  EXPECT_NE(_game->MiniGameCamera(), templateCamera);
  EXPECT_EQ(_game->MiniGameCamera(), _game->CurrentLevel()->Camera.Get());
}

TEST_F(TeddyBearTest, CleansOnlyOnceHeldThenSwapsScoresAndEndsOnce) {
  // Against this reference the count is of changed texels: 0 while the vacuum idles, and rising as
  // it cleans.
  _game->_changeCounterBehaviour->Counter->_reference = ChangeCounter::Reference::Untouched;
  Activate(1);  // 10000 of the 16384 texels, and the one level stands in for the missing second
  RunSeconds(1);
  EXPECT_EQ(_game->_changeCounterBehaviour->Counter->Count(), 0) << "the idle vacuum cleans nothing";
  EXPECT_FALSE(Tool()._paintObject->IsActive());
  EXPECT_LT(_calledAt, 0) << "nothing cleaned, nothing met";

  Sweep(8);
  EXPECT_TRUE(Tool()._paintObject->IsActive()) << "left on after the release";
  RunSeconds(2);
  ASSERT_GE(_calledAt, 0) << "the threshold was met";
  EXPECT_EQ(_scores, std::vector{TeddyBearMinigameManager::kScore});
  EXPECT_NEAR(_scoredAt - _calledAt, 1, .02) << "the swap and the score wait a second";
  EXPECT_NEAR(_endedAt - _calledAt, 1.5, .02);
  const LevelRule& rule = _game->CurrentLevel()->levelRule;
  EXPECT_EQ(rule.PaintableObject->_material.color, Color(0, 1, 0, 1));
  // With 10000 of 16384 texels done, up to 6384 may still be dirty, so the swap has to drop the
  // coat as well as set the clean material.
  EXPECT_TRUE(rule.PaintableObject->_coats.empty());
  EXPECT_TRUE(rule.FinishParticle->IsActive());
  _game->FinishGame();  // reached again
  RunSeconds(2);
  EXPECT_EQ(_scores.size(), 1u);
  EXPECT_EQ(_finishes, 1);
}

TEST_F(TeddyBearTest, TheHumSharpensWithSidewaysSpeedAndIsOneFortiethWithoutIt) {
  // The speed is the size of the sideways delta held between 1 and 40, and the hum is that speed
  // over 40: no sideways motion gives 1/40, while 80 is cut to 40 and gives 1.
  EXPECT_EQ(HummingLaggedTool::DragSpeed(0), 1);
  EXPECT_EQ(HummingLaggedTool::DragSpeed(-12), 12);
  EXPECT_EQ(HummingLaggedTool::DragSpeed(300), 40);
  Activate(0);
  const Vec2 middle = Screen::Size() / 2.f;
  Press(middle);
  MoveFinger(middle + Vec2(0, 20));
  RunFrames();
  ASSERT_FALSE(_hums.empty());
  EXPECT_FLOAT_EQ(_hums.back(), 1.f / 40);
  MoveFinger(middle + Vec2(80, 20));
  RunFrames();
  EXPECT_FLOAT_EQ(_hums.back(), 1);
  Lift();
  const size_t heard = _hums.size();
  RunFrames(3);
  EXPECT_EQ(_hums.size(), heard) << "silent once released";
}

TEST_F(TeddyBearTest, TheLagIsTheSameAtEveryFrameRateAndStoppedTimeGivesNoNaN) {
  Activate(0);
  Object& model = *Tool().CharacterModel;
  // Game time at half speed runs frames of half the length: the reach after the same game time stays the same.
  const auto reachAfterGameSeconds = [&](float scale) {
    Time::SetScale(scale);
    model.SetPosition({});
    Tool()._targetPosWithoutLerp->SetPosition({.5f, 0, 0});
    // Dividing by the scale gives both runs .03 s of game time: .03 s at full speed, and .06 s
    // with twice the frames at half speed.
    RunSeconds(.03 / scale);
    return model.Position().x;
  };
  const float atFull = reachAfterGameSeconds(1);
  // The model must still be under way here; once it had arrived at .5, both runs would agree
  // whatever the lag.
  EXPECT_GT(atFull, .1f);
  EXPECT_LT(atFull, .45f);
  EXPECT_NEAR(reachAfterGameSeconds(.5f), atFull, .05f) << "a lag by frame time would reach about .1 further";
  // Frames now have no length, and a speed found by dividing by that length would not be finite.
  Time::SetScale(0);
  RunFrames(3);
  EXPECT_TRUE(std::isfinite(model.Position().x));
  // The scale is global, so it is put back for whatever runs next.
  Time::SetScale(1);
}

}  // namespace
