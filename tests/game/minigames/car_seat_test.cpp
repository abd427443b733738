/*
 * Plays the car seat game with simulated presses, drags and time, from foaming spots with the hose
 * to vacuuming the seat. SetUp wires one level record by hand and gives it to the game; a test
 * then activates a level, drives the input and reads the outcome through Level(). The foam test
 * goes through the hose phase up to the switch of tools, while the cleaning test flips the active
 * objects itself and sets the dirt with Fill. Level() dereferences the current level, so it is of
 * use only after ActivateMiniGame.
 */
#include "game/minigames/car_seat/car_seat_game.h"

#include "engine/core/screen.h"
#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using namespace MiniGame::Glimwasher_Minigame::Glimwasher_Scripts;

constexpr float kReach = .8f;   ///< Where the far spots lie, right of the hose's start.
constexpr int kSeatSide = 250;  ///< 62500 texels: past the threshold only when nearly all are clean.

/// A hose over four spots and one thing of another layer, two more spots a drag to the right, a vacuum, and a seat.
class CarSeatTest : public testing_support::MiniGameTest<GlimwashingMinigameManager> {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Levels level;
    level.LevelPrefab = _root->AddInactiveChild("Level");
    level._hoseInput = AddInput<HoseInputManager>().GetObject();
    auto& vacuumInput = AddInput<VacuumInputManager>();
    level._vacuumInput = vacuumInput.GetObject();
    level._vacuumInput->SetActive(false);

    auto& hose = level.LevelPrefab->AddChild("Hose").Add<HoseController>();
    hose._hoseInputManager = level._hoseInput->Get<HoseInputManager>();
    hose.MaxX = hose.MaxZ = 1;
    auto& trigger = hose.GetObject().Add<SphereCollider>(.1f);
    trigger._isTrigger = true;
    hose._collider = trigger;
    level._hoseController = hose;
    // Four spots share the hose's start, so one press foams four and stays one short of the five
    // that switch tools. The two at kReach supply the fifth and the sixth.
    for (const float x : {0.f, 0.f, 0.f, 0.f, kReach, kReach})
      AddSpot(*level.LevelPrefab, x, HoseController::kFoamSpotLayer);
    // Lies where the first four do, but on layer 0. It is in _spots too, so foam on it would make
    // FoamShown give 5 instead of 4.
    AddSpot(*level.LevelPrefab, 0, 0);

    auto& vacuum = level.LevelPrefab->AddInactiveChild("Vacuum").Add<VacuumController>();
    vacuum._inputManager = vacuumInput;
    vacuum._targetPosWithoutLerp = vacuum.GetObject().AddChild("Target");
    vacuum.CharacterModel = vacuum.GetObject().AddChild("Model");
    vacuum._paintObject = vacuum.CharacterModel->AddInactiveChild("Painter");
    level._vacuumController = vacuum;

    Object& seat = level.LevelPrefab->AddChild("Seat");
    level.PaintableTexture = seat.Add<Paintable>();
    level.PaintableTexture->MapPlanar({kSeatSide, kSeatSide}, {1, 1}, 1);
    level.PaintableMeshRenderer = seat.Add<MeshRenderer>();
    level.CleanedMaterial.color = {0, 0, 1, 1};
    auto& counter = _root->AddChild("Counter").Add<ColorCounter>();
    counter._color = ColorCounter::Showing::Surface;  // clean is where the dirt's coat is gone
    vacuum.Color = counter;
    _game->ColorCounter = counter;
    // push_back copies the record, so its fields have to be set before this; the tests read the
    // game's own copy.
    _game->_levels.push_back(level);
  }

  void AddSpot(Object& parent, float x, int layer) {
    Object& spot = parent.AddChild("Spot", {x, 0, 0}).SetLayer(layer);
    spot.Add<SphereCollider>(.1f)._isTrigger = true;
    // FoamShown reads Child(0), so the foam must stay the first child of its spot.
    spot.AddInactiveChild("Foam");
    _spots.push_back(spot);
  }
  int FoamShown() const {
    int shown = 0;
    for (const auto& spot : _spots) shown += spot->Child(0).IsActive();
    return shown;
  }
  const Levels& Level() const { return *_game->CurrentLevel(); }

  std::vector<Ref<Object>> _spots;
};

TEST_F(CarSeatTest, EachSpotFoamsOnceAndTheFifthSwitchesToTheVacuumTwoSecondsLater) {
  _game->ActivateMiniGame(0);
  RunFrames(2);
  int jobsDone = 0;
  Level()._hoseController->JobDone.Add(_game.Get(), [&] { ++jobsDone; });
  const Vec2 middle = Screen::Size() / 2.f;
  RunSeconds(.5);
  EXPECT_EQ(Level()._hoseController->HitCount(), 0) << "no foam before a press";

  Press(middle);
  RunSeconds(.3);
  Lift();
  Press(middle);  // the same spots again
  RunSeconds(.3);
  Lift();
  EXPECT_EQ(Level()._hoseController->HitCount(), 4) << "once each, and not the other layer";
  EXPECT_EQ(FoamShown(), 4);
  RunSeconds(3);
  EXPECT_FALSE(Level()._vacuumInput->IsActive()) << "four spots do not switch";
  EXPECT_EQ(jobsDone, 0);

  // The drag ends .8 of a half screen from the middle, which with a MaxX of 1 puts the hose at .8,
  // exactly kReach.
  Press(middle);
  // Half the screen's width is a whole ratio.
  for (int i = 1; i <= 10; ++i) MoveFinger(middle + Vec2(Screen::Size().x / 2 * kReach * i / 10, 0));
  RunSeconds(1);
  EXPECT_EQ(Level()._hoseController->HitCount(), 6);
  EXPECT_EQ(jobsDone, 2) << "the fifth spot and the sixth";
  EXPECT_FALSE(Level()._vacuumInput->IsActive());
  // Together with the second before it this makes 2.2 s since the drag, just past the two-second
  // wait.
  RunSeconds(1.2);
  Lift();
  EXPECT_TRUE(Level()._vacuumInput->IsActive());
  EXPECT_FALSE(Level()._hoseInput->IsActive());
  EXPECT_TRUE(Level()._vacuumController->GetObject().IsActive());
}

TEST_F(CarSeatTest, TheCleanCountFinishesOnceWhateverItDoesAfterwards) {
  // No level is current yet, so the dirt is laid through the record; 1 is a wholly dirty seat, 0 a
  // clean one.
  _game->_levels[0].PaintableTexture->Fill(1);
  _game->ActivateMiniGame(0);
  RunFrames(2);
  // These three calls stand in for the switch after the fifth spot, so the test begins at the
  // vacuum.
  Level()._hoseInput->SetActive(false);
  Level()._vacuumInput->SetActive(true);
  Level()._vacuumController->GetObject().SetActive(true);
  RunFrames(2);
  EXPECT_FALSE(Level()._vacuumController->IsVacuumFinished()) << "a dirty seat";

  Press(Screen::Size() / 2.f);
  EXPECT_TRUE(Level()._vacuumController->_paintObject->IsActive());
  Lift();
  Level().PaintableTexture->Fill(0);  // all 62500 texels clean
  RunFrames(3);
  EXPECT_TRUE(Level()._vacuumController->IsVacuumFinished());
  EXPECT_TRUE(_scores.empty()) << "the points come a second on";
  Level().PaintableTexture->Fill(1);  // the count falls again
  _game->FinishGame();                // and a second way in, as a late vacuum frame would bring
  RunSeconds(2);
  EXPECT_EQ(_scores, std::vector{GlimwashingMinigameManager::kScore});
  EXPECT_EQ(_finishes, 1);
  EXPECT_EQ(Level().PaintableMeshRenderer->_material.color, Level().CleanedMaterial.color);
}

TEST_F(CarSeatTest, ALevelIndexPastTheRecordsGoesRoundThem) {
  // With one record, index 3 wraps to 0.
  _game->ActivateMiniGame(3);
  ASSERT_NE(_game->CurrentLevel(), nullptr);
  EXPECT_TRUE(Level().LevelPrefab->IsActive());
}

}  // namespace
