/*
 * Checks how a shirt soaks in water and how the soaked shirt ends the game. Build makes the shirt
 * with a trigger and timer, the water and the mover, and records the times of the soak's end, the
 * score and the finish. The timer runs while the water overlaps the trigger. Once it ends, the
 * game finishes either because the shirt is above a line or by itself after a longer wait.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "game/minigames/shirt_soak/shirt_soak_game.h"
#include "tests/game/minigames/haptics_owner.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using namespace MiniGame::TirvoSpotlume_MiniGame::TirvoSpotlume_Scripts;

constexpr Vec3 kDry{0, -10, 0};  // where the water stands while the shirt is out of it
constexpr Vec3 kOverShirt{0, 0, 0};

/// The shirt hangs still, and the water is raised over its trigger and lowered again: that times each dunk exactly.
class ShirtSoakTest : public testing_support::EngineTest {
 protected:
  // `shirtY` decides on which side of the finishing line the shirt hangs. The trigger's centre is
  // .5 below it.
  void Build(float shirtY) {
    testing_support::AddHapticsOwner();
    _root = Scene::Root().AddInactiveChild("Game");
    _game = _root->Add<TirvoSpotlumeMinigameManager>();
    _game->_finishAnimation = _root->AddChild("Finish").Add<Animator>();
    _game->_finishAnimation->SetEnabled(false);
    _game->_cleanParticle = _root->AddInactiveChild("Shine");
    _game->Scored.Add(_game.Get(), [this](int amount, auto) { _scores.push_back({amount, Time::Now()}); });
    _game->OnBeginningFinished.Add(_game.Get(), [this] { _finishedAt = Time::Now(); });

    Object& shirt = _root->AddChild("Shirt", {0, shirtY, 0});
    Object& trigger = shirt.AddChild("Trigger", {0, -.5f, 0});
    trigger.Add<BoxCollider>(Vec3(1, .6f, .3f))._isTrigger = true;
    _timer = trigger.Add<TimerBehaviour>();
    trigger.Add<TirvoBehaviour>();
    _timer->_onTimerEnd.Add(_timer.Get(), [this] { _soakedAt = Time::Now(); });

    // The water is a cube of side 4. At kOverShirt it spans -2 to 2 and covers the trigger at each
    // height used here. At kDry its top is at -8, well clear.
    _water = _root->AddChild("Water", kDry);
    _water->Add<BoxCollider>(Vec3(4));
    _water->Add<NoisePoint>()._deformer = shirt.Add<NoiseDeformer>();
    _drips = _water->AddChild("Drips").Add<Particles>();
    _water->Add<DirtPoint>().ParticleSystem = _drips;

    auto& mover = _root->AddChild("Mover").Add<TirvoTshirtController>();
    mover._tshirt = shirt;
    mover.TimerBehaviour = _timer;
    mover._inputManager = _root->AddChild("Input").Add<TirvoSpotlumeInputManager>();
    _game->_timerBehaviour = _timer;
    _game->ActivateMiniGame(0);
    RunFrames(2);
  }

  void Dunk(double seconds) {
    _water->SetPosition(kOverShirt);
    RunSeconds(seconds);
    _water->SetPosition(kDry);
    // The physics needs a step after the move to report that the water has left the trigger.
    RunFrames(2);
  }

  Ref<Object> _root;
  Ref<TirvoSpotlumeMinigameManager> _game;
  Ref<TimerBehaviour> _timer;
  Ref<Object> _water;
  Ref<Particles> _drips;
  std::vector<std::pair<int, double>> _scores;
  double _soakedAt = -1;
  double _finishedAt = -1;
};

TEST_F(ShirtSoakTest, DunksAddUpAndTheWaterStartsAndStopsTheStains) {
  Build(-.5f);
  _water->SetPosition(kOverShirt);
  RunSeconds(.1);
  EXPECT_TRUE(_timer->_run);
  EXPECT_EQ(_drips->_rate, DirtPoint::kDripRate);
  RunSeconds(1.9);
  _water->SetPosition(kDry);
  RunFrames(2);
  EXPECT_FALSE(_timer->_run);
  EXPECT_EQ(_drips->_rate, 0);

  RunSeconds(1);
  const double second = Time::Now();
  Dunk(1.5);
  // The first dunk gave 2 of the 3 seconds, and the dry second between them neither added nor lost
  // anything. So 1 more is enough.
  EXPECT_NEAR(_soakedAt - second, 1, .05) << "the second dunk finishes the soak";
  EXPECT_TRUE(_timer->TimerEnd);
  EXPECT_LT(_finishedAt, 0) << "the shirt is still below the line";
}

/// The shirt's height, and whether the end of the soak finishes the game there.
class ShirtSoakLineTest : public ShirtSoakTest, public testing::WithParamInterface<std::pair<float, bool>> {};

TEST_P(ShirtSoakLineTest, OnlyAShirtAboveTheLineFinishesOnceSoaked) {
  const auto [y, finishes] = GetParam();
  Build(y);
  _water->SetPosition(kOverShirt);
  // 3.1 leaves a small margin over the 3-second soak. The water stays up, so the height alone
  // decides the result.
  ASSERT_TRUE(RunUntil([&] { return _soakedAt >= 0; }, 3.1));
  EXPECT_EQ(_game->_cleanParticle->IsActive(), finishes) << "in the frame of the soak's end";
  RunSeconds(.6);
  EXPECT_EQ(_scores.size(), finishes ? 1u : 0u);
}

// At exactly kOutOfWaterY the shirt doesn't count as out. It must be strictly above.
INSTANTIATE_TEST_SUITE_P(AtAndJustAbove, ShirtSoakLineTest,
                         testing::Values(std::pair{TirvoTshirtController::kOutOfWaterY, false},
                                         std::pair{-.19f, true}));

TEST_F(ShirtSoakTest, LeftUnderWaterItFinishesByItselfAndALateLiftChangesNothing) {
  Build(-.5f);
  Dunk(3.5);  // the shirt leaves the water, but stays below the line
  ASSERT_GE(_soakedAt, 0);
  ASSERT_TRUE(RunUntil([&] { return _finishedAt >= 0; }, 7));
  ASSERT_EQ(_scores.size(), 1u);
  // Without a lift the score comes 4.5 seconds after the soak, and the finish 1 second after the
  // score.
  EXPECT_NEAR(_scores[0].second - _soakedAt, 4.5, .05);
  EXPECT_NEAR(_finishedAt - _soakedAt, 5.5, .05);
  EXPECT_EQ(_scores[0].first, 120);

  _root->FindChild("Shirt")->SetPosition({0, 1, 0});  // the player lifts it now
  RunSeconds(3);
  EXPECT_EQ(_scores.size(), 1u);
}

TEST_F(ShirtSoakTest, ALiftFinishesOnceAndTheStoppedTimerStillHearsTheWaterGo) {
  Build(-.5f);
  _water->SetPosition(kOverShirt);
  RunSeconds(3.1);
  ASSERT_GE(_soakedAt, 0);
  // At height 0 the trigger spans -.8 to -.2, still inside the water, so the lift is noticed
  // before the water goes.
  _root->FindChild("Shirt")->SetPosition({0, 0, 0});  // lifted above the line, still in the water for a moment
  RunFrames(2);
  const double lifted = Time::Now();
  _water->SetPosition(kDry);
  // Long enough to pass the moment, 4.5 seconds after the soak, when the game would have finished
  // by itself. A second score would show up here.
  RunSeconds(6);
  ASSERT_EQ(_scores.size(), 1u) << "the late end was dropped";
  EXPECT_NEAR(_scores[0].second - lifted, .5, .05);
  EXPECT_NEAR(_finishedAt - lifted, 1.5, .05);
  EXPECT_FALSE(_timer->_run);
  // The water left a timer that had already ended, and handling that must log no exception.
  EXPECT_TRUE(TakeLogged(LogType::Exception).empty());
}

}  // namespace
