/*
 * Runs the litter box game on a bare scene, from the intro that holds back the scoop, through
 * drags that move its target, to the bin that counts clumps until the last one scores. The fixture
 * wires and activates everything but leaves the intro unfinished, so a test that drags must first
 * run kIntroSeconds. Counting is tested by putting clumps straight into the bin, while the last
 * test adds a ScoopBasket and carries one there with the scoop.
 */
#include "game/minigames/litter_box/litter_box_game.h"
#include "game/minigames/litter_box/scoop_basket.h"

#include "engine/core/screen.h"
#include "engine/platform/haptics.h"
#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using namespace MiniGame::LitterBox_Minigame::LitterBox_Scripts;

constexpr Vec3 kBin{2, 0, 0};
constexpr float kIntroSeconds = .5f;

/// A scoop over a bare floor, two clumps, and a bin to the right; the intro only waits.
class LitterBoxTest : public testing_support::MiniGameTest<LitterBoxMinigameManager> {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Object& root = *_root;
    auto& input = AddInput<LitterBoxInputManager>();

    _scoop = root.AddChild("Scoop").Add<PoopScoopController>();
    // The scoop starts switched off, and the level manager holds it too, so that the end of the
    // intro can hand over control. Touches before that must have no effect.
    _scoop->SetEnabled(false);
    _scoop->_inputManager = input;
    _scoop->_targetPosWithoutLerp = root.AddChild("Target");
    _scoop->CharacterModel = root.AddChild("Model");
    _scoop->PoopScoop = _scoop->CharacterModel->AddChild("Tilt");
    _scoop->_xMax = 3;
    _scoop->Vibrator = _scoop->GetObject().Add<SandVibrator>();
    _game->_controller = _scoop;

    Object& intro = root.AddChild("Intro");
    auto& level = intro.Add<LitterBoxLevelManager>();
    level._controller = _scoop;
    // The clip moves nothing; its one event, at the last moment, calls OnAnimationEnd. The
    // animator is added disabled, so its time does not run before it is enabled.
    intro.Add<Animator>()
        .AddStartState("Intro", Clip(kIntroSeconds).Event(kIntroSeconds, [&level] { level.OnAnimationEnd(); }))
        .SetEnabled(false);

    Object& bin = root.AddChild("Bin", kBin);
    bin.Add<BoxCollider>(Vec3(.5f))._isTrigger = true;
    _game->_sandBox = bin.Add<LitterSandBox>();
    _game->_sandBox->Vibrator = _scoop->Vibrator;
    // The order matters to the tests: clump 0 lies at x = -1 and clump 1 at x = 1. Both carry the
    // loose clump layer and start well clear of the bin at x = 2.
    for (const float x : {-1.f, 1.f}) {
      Object& clump = root.AddChild("Clump", {x, 0, 0}).SetLayer(LitterSandBox::kLooseClumpLayer);
      clump.Add<SphereCollider>(.1f);
      _game->_sands.push_back(clump);
    }
    _game->_playArea = {Vec3(-3), Vec3(3)};
    _game->ActivateMiniGame(0);
    RunFrames(2);
  }

  // Leaves the finger down at exactly middle + by, so the caller can go on moving from there and
  // has to call Lift itself.
  void Drag(Vec2 by, int steps = 10) {
    const Vec2 middle = Screen::Size() / 2.f;
    Press(middle);
    for (int i = 1; i <= steps; ++i) MoveFinger(middle + by * (static_cast<float>(i) / static_cast<float>(steps)));
  }

  /// Drops a clump into the bin by hand, as the scoop would push it.
  void IntoBin(int clump) {
    _game->_sands[clump]->SetPosition(kBin);
    RunFrames(3);
  }

  Ref<PoopScoopController> _scoop;
};

TEST_F(LitterBoxTest, TouchesDuringTheIntroDoNothingAndThenTheScoopStepsOnTheFloor) {
  Drag({100, 100});
  Lift();
  EXPECT_EQ(_scoop->_targetPosWithoutLerp->Position(), Vec3(0));

  RunSeconds(kIntroSeconds);
  Drag({100, -50});
  // A hundred screen units make one world unit, so (100, -50) becomes x = 1, z = -.5. Had the drag
  // during the intro been saved up, x would be 2.
  EXPECT_NEAR(_scoop->_targetPosWithoutLerp->Position().x, 1, 1e-4f);
  EXPECT_NEAR(_scoop->_targetPosWithoutLerp->Position().z, -.5f, 1e-4f);
  EXPECT_EQ(_scoop->_targetPosWithoutLerp->Position().y, 0);
  RunSeconds(1);
  // Tilted against its offset from the middle of its box, whose centre is at x = 1.
  EXPECT_NEAR(_scoop->PoopScoop->LocalEulerAngles().z, PoopScoopController::kTiltPerUnit * .5f, .1f);
  EXPECT_NEAR(_scoop->PoopScoop->LocalEulerAngles().y, PoopScoopController::kYaw, .1f);
}

TEST_F(LitterBoxTest, ADragOfAPixelOrLessClearsTheDraggingFlag) {
  RunSeconds(kIntroSeconds);
  Drag({40, 0}, 4);
  EXPECT_TRUE(_scoop->IsDragging());
  // The drag ended at (40, 0) from the middle after steps of ten pixels, so this last move is just
  // one pixel on each axis.
  MoveFinger(Screen::Size() / 2.f + Vec2(41, 1));
  EXPECT_FALSE(_scoop->IsDragging());
}

TEST_F(LitterBoxTest, EachClumpCountsOnceAndTheLastEndsTheGameOnce) {
  IntoBin(0);
  // Taken out for three frames so that the bin sees it leave, then put back. The second entry must
  // not raise the count, or one bouncing clump could end the game alone.
  _game->_sands[0]->SetPosition({0, 0, 0});
  RunFrames(3);
  IntoBin(0);  // bounced out and back in
  EXPECT_EQ(_game->_sandBox->CollectedItem(), 1);
  EXPECT_TRUE(_scores.empty());

  IntoBin(1);
  EXPECT_EQ(_scores, std::vector{LitterBoxMinigameManager::kScore});
  // Asking for the finish again after the last clump must add neither a score nor a second finish.
  _game->FinishGame();
  RunSeconds(1);
  EXPECT_EQ(_scores.size(), 1u);
  EXPECT_EQ(_finishes, 1);
}

TEST_F(LitterBoxTest, AClumpThatLeavesThePlayAreaGoesBack) {
  // Outside the play area of -3 to 3 on both x and y. The clump returns to where the fixture
  // placed it, not to the nearest edge.
  _game->_sands[1]->SetPosition({9, -4, 0});
  RunFrames(2);
  EXPECT_EQ(_game->_sands[1]->Position(), Vec3(1, 0, 0));
}

TEST_F(LitterBoxTest, TheSandPatternHonoursTheVibrationSwitch) {
  int patterns = 0;
  // Only requests of the Pattern kind are counted, each comparison adding 0 or 1, so other haptics
  // cannot disturb the result.
  Haptics::Requested.Add(
      _game.Get(), [&](const HapticRequest& request) { patterns += request.kind == HapticRequest::Kind::Pattern; });
  Managers::GameDataManager::SetVibration(false);
  _scoop->Vibrator->VibrateAHAP();
  EXPECT_EQ(patterns, 0);
  Managers::GameDataManager::SetVibration(true);
  _scoop->Vibrator->VibrateAHAP();
  EXPECT_EQ(patterns, 1);
}

TEST_F(LitterBoxTest, TheBladeTakesUpWhatItPassesOverAndTipsItIntoTheBinAtTheFront) {
  auto& basket = _scoop->CharacterModel->Add<ScoopBasket>();
  basket._tool = _scoop;
  basket._clumps = _game->_sands;
  basket._blade = _scoop->PoopScoop;
  basket._reach = {.3f, .3f};
  basket._frontZ = -.9f;
  // With no spread the clump is dropped exactly at the bin's centre, inside its trigger, which
  // keeps the outcome the same on each run.
  basket._binAt = kBin;
  basket._binSpread = {0, 0};
  RunSeconds(kIntroSeconds);

  // The blade goes from x = 0 to x = 1 and so meets clump 1 only. A carried clump hangs under the
  // blade's object and is not yet counted by the bin.
  Drag({100, 0});  // over the clump at x = 1
  Lift();
  RunSeconds(1);
  EXPECT_EQ(basket.CarriedCount(), 1);
  EXPECT_TRUE(_game->_sands[1]->IsUnder(*_scoop->PoopScoop));
  EXPECT_EQ(_game->_sandBox->CollectedItem(), 0);

  // A drag of -150 asks for z = -1.5, past the front line at -.9 where the blade tips out its
  // load.
  Drag({0, -150});  // to the front
  Lift();
  RunSeconds(1.5);
  EXPECT_EQ(basket.CarriedCount(), 0);
  EXPECT_EQ(_game->_sandBox->CollectedItem(), 1);
  EXPECT_FALSE(_game->_sands[0]->IsUnder(*_scoop->PoopScoop));  // never under the blade
}

}  // namespace
