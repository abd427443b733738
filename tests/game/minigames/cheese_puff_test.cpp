/*
 * Runs the cheese puff game through its two phases, sucking up loose puffs with a collector and
 * then going over the place with a vacuum. SetUp wires both tools, with the vacuum and its input
 * inactive, and records haptic requests in _haptics. Collecting the last puff swaps the tools;
 * tests about the vacuum call FirstCleaningFinished to get there directly. Puffs are read on
 * activation, so a test that wants none clears them before Activate.
 */
#include "game/minigames/cheese_puff/cheese_puff_game.h"

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/platform/haptics.h"
#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using namespace MiniGame::CheesyPuff_Minigame::CheesyPuff_Scripts;

constexpr Vec3 kToolStart{0, .5f, 0};
// World units a tool moves per pixel of drag, so a drag of 1 / kStep, or 100 pixels, moves it by 1
// unit.
constexpr float kStep = .01f;

/// A collector with one puff under it and one a drag to the right, and a vacuum waiting behind.
class CheesePuffTest : public testing_support::MiniGameTest<CheesePuffMinigameManager> {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    auto& collectorInput = AddInput<CheesePuffCollectorInputManager>();
    auto& vacuumInput = AddInput<CheeseVacuumInputManager>();
    // Both inputs exist from the start, so the vacuum's is switched off to leave presses to the
    // collector until the swap.
    vacuumInput.GetObject().SetActive(false);

    auto& collector = _root->AddChild("Collector").Add<CheesePuffCollectorController>();
    collector._inputManager = collectorInput;
    collector._stepSize = kStep;
    collector._targetPosWithoutLerp = _root->AddChild("CollectorTarget");
    Object& model = _root->AddChild("CollectorModel", kToolStart);
    collector.CharacterModel = model;
    collector.HandheldCleaner = model.AddChild("Body");
    collector._meshRenderer = model.AddChild("Switch").Add<MeshRenderer>();
    model.Add<SphereCollider>(.2f)._isTrigger = true;
    auto& nozzle = model.Add<CheesePuffCollector>();
    nozzle.MagnetPointStart = model.AddChild("Mouth");
    nozzle.MagnetPointEnd = model.AddChild("Bag", {0, .3f, 0});
    collector._cheesePuffCollector = nozzle;
    // Filled by position: input, controller, collector.
    _game->_collectorCleanerObjects = {collectorInput, collector, nozzle};

    Object& vacuumObject = _root->AddInactiveChild("Vacuum");
    auto& vacuum = vacuumObject.Add<CheeseVacuumController>();
    vacuum._inputManager = vacuumInput;
    vacuum._stepSize = kStep;
    vacuum._targetPosWithoutLerp = _root->AddChild("VacuumTarget");
    vacuum.CharacterModel = vacuumObject.AddChild("VacuumModel");
    vacuum._paintObject = vacuumObject.AddInactiveChild("Painter");
    _game->_vacuumCleanerObjects = {vacuumInput, vacuum};

    // The first puff is .05 from the tool, inside its .2 trigger, so a press without a drag takes
    // it. The second is 1 unit away and needs the drag.
    for (const Vec3& place : {kToolStart + Vec3(.05f, 0, 0), kToolStart + Vec3(1, 0, 0)}) {
      Object& puff = _root->AddChild("Puff", place).SetLayer(SuctionCollector::kLoosePieceLayer);
      puff.Add<SphereCollider>(.05f);
      _game->_cheesePuffs.push_back(puff);
    }
    Haptics::Requested.Add(_game.Get(), [this](const HapticRequest& request) { _haptics.push_back(request); });
  }

  void Activate() {
    _game->ActivateMiniGame(0);
    RunFrames(2);
  }

  CheesePuffCollector& Nozzle() const { return *_game->_collectorCleanerObjects.Collector; }
  CheeseVacuumController& Vacuum() const { return *_game->_vacuumCleanerObjects.Controller; }

  /// Drags from the middle of the screen by that much in ten events, and holds still for a while.
  void Drag(Vec2 by) {
    const Vec2 middle = Screen::Size() / 2.f;
    Press(middle);
    // The last event lands exactly on the full distance. The finger stays down afterwards, so the
    // caller has to lift it, and checks made before that see a held tool.
    for (int i = 1; i <= 10; ++i) MoveFinger(middle + by * (static_cast<float>(i) / 10));
    RunSeconds(.5);
  }

  std::vector<HapticRequest> _haptics;
};

TEST_F(CheesePuffTest, PuffsGoOnlyWhileHeldAndTheLastOneBringsOutTheVacuumOnce) {
  Activate();
  RunSeconds(1);
  EXPECT_EQ(Nozzle().CollectedItem(), 0) << "a puff under the idle collector stays";
  EXPECT_EQ(_game->_collectorCleanerObjects.Controller->_meshRenderer->_material.color,
            CheesePuffCollectorController::SwitchButtonColors::Off);

  Press(Screen::Size() / 2.f);
  RunSeconds(.5);
  Lift();
  EXPECT_EQ(Nozzle().CollectedItem(), 1);
  EXPECT_FALSE(_game->IsVacuuming());

  Drag({1 / kStep, 0});
  Lift();
  // Two collected equals the number of puffs in the level, which is what brings out the vacuum.
  EXPECT_EQ(Nozzle().CollectedItem(), 2);
  EXPECT_TRUE(_game->IsVacuuming());
  EXPECT_FALSE(_game->_collectorCleanerObjects.InputManager->GetObject().IsActive());
  EXPECT_TRUE(Vacuum().GetObject().IsActive());
  EXPECT_TRUE(_game->_vacuumCleanerObjects.InputManager->GetObject().IsActive());

  // Kept to show that the drag back, which would move the target by a whole unit, no longer
  // reaches the collector.
  const Vec3 target = _game->_collectorCleanerObjects.Controller->_targetPosWithoutLerp->Position();
  Drag({-1 / kStep, 0});
  EXPECT_EQ(_game->_collectorCleanerObjects.Controller->_targetPosWithoutLerp->Position(), target)
      << "the collector no longer listens";
  // One more than the level holds; the count passing its goal must not score either.
  Nozzle().SetCollectedItem(3);  // a stray piece after the end
  EXPECT_TRUE(_scores.empty()) << "collecting alone scores nothing";
}

TEST_F(CheesePuffTest, TheVacuumPaintsFromItsFirstPressAndTheFinishScoresOnceAfterThreeQuartersOfASecond) {
  // With no puffs the count of 0 already equals the total, so the game needs more than that
  // comparison to avoid moving on at once.
  _game->_cheesePuffs.clear();
  Activate();
  RunSeconds(.5);
  EXPECT_FALSE(_game->IsVacuuming()) << "an empty level is not won by a count of 0";
  _game->FirstCleaningFinished();
  RunFrames(2);

  EXPECT_FALSE(Vacuum()._paintObject->IsActive());
  Drag({.4f / kStep, 0});
  EXPECT_TRUE(Vacuum()._paintObject->IsActive());
  EXPECT_TRUE(Vacuum().IsHeld());
  Lift();
  EXPECT_TRUE(Vacuum()._paintObject->IsActive()) << "it stays on after release";
  EXPECT_FALSE(Vacuum().IsHeld());
  // .4 / kStep is 40 pixels, or .4 units. The model eases after its target, hence the tolerance of
  // .01.
  EXPECT_NEAR(Vacuum().CharacterModel->Position().x, .4f, 1e-2f);

  // The score comes at once and the finish only after .75 s, so the checks at .7 s and .8 s lie on
  // either side of it; the second call adds nothing.
  _game->FinishGame();
  _game->FinishGame();
  EXPECT_EQ(_scores, std::vector{CheesePuffMinigameManager::kScore});
  RunSeconds(.7);
  EXPECT_EQ(_finishes, 0);
  RunSeconds(.1);
  EXPECT_EQ(_finishes, 1);
}

TEST_F(CheesePuffTest, TheHumFollowsTheSidewaysSpeedAndNeverFallsToZero) {
  // The speed is the size of the sideways move held between 1 and 40: -12 gives 12, 55 is cut to
  // 40, and 0 is raised to 1.
  for (const auto& [deltaX, speed] : std::vector<std::pair<float, float>>{{0, 1}, {12, 12}, {-12, 12}, {55, 40}}) {
    EXPECT_EQ(HummingLaggedTool::DragSpeed(deltaX), speed) << deltaX;
  }
  Activate();
  _game->FirstCleaningFinished();
  RunFrames(2);
  const Vec2 middle = Screen::Size() / 2.f;
  Press(middle);
  // A purely vertical move has a sideways part of 0, so the speed is the floor of 1 and the
  // sharpness 1/40, or .025.
  MoveFinger(middle + Vec2(0, 30));
  // Drops what the press itself asked for, so the next frame's requests stand alone.
  _haptics.clear();
  RunFrames();
  ASSERT_FALSE(_haptics.empty());
  EXPECT_EQ(_haptics.back().kind, HapticRequest::Kind::UpdateContinuous);
  EXPECT_FLOAT_EQ(_haptics.back().intensity, CheeseVacuumController::kHumIntensity);
  EXPECT_FLOAT_EQ(_haptics.back().sharpness, 1.f / 40);
  Lift();
  _haptics.clear();
  RunFrames();
  EXPECT_TRUE(_haptics.empty()) << "no hum once let go";
}

}  // namespace
