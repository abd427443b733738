#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/platform/haptics.h"
#include "game/core/toolbox/rewarded_object_manager.h"
#include "game/minigames/steering_wheel/steering_wheel_game.h"
#include "tests/game/minigames/mini_game_test.h"

namespace {

using namespace engine;
using namespace MiniGame::SteeringWheelClean_Minigame::SteeringWheelClean_Scripts;

constexpr int kWheelLayer = 8;

/// A camera as high as it stands back from a wheel-sized box, and a cloth in front of the box.
class SteeringWheelTest : public testing_support::MiniGameTest<SteeringWheelMinigameManager> {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    Object& root = *_root;
    _game->_gameType = MiniGameTypes::SteerWheelClean;
    _game->ToolSetHandler = root.AddChild("ToolBox").Add<GameMechBehaviours::RewardedObject::ToolSetHandler>();
    _game->_toolBox = _game->ToolSetHandler;  // as the tool box's scene gives it
    _game->Camera = root.AddChild("Camera", {0, 5, -5}).Add<Camera>();
    _game->_finishParticle = root.AddInactiveChild("Shine");
    _game->_finishAnimator = root.Add<Animator>();
    _game->_finishAnimator->SetEnabled(false);
    _input = root.AddChild("Input").Add<ClothInputManager>();

    root.AddChild("Wheel", {0, 5, 0}).SetLayer(kWheelLayer).Add<BoxCollider>(Vec3(2, 2, .2f));
    Object& cloth = root.AddChild("Cloth", {0, 3, -1});
    _cloth = cloth.Add<ClothController>();
    _cloth->_clothInputManager = _input;
    _cloth->Camera = _game->Camera;
    _cloth->layerMask = MaskOf(kWheelLayer);
    _cloth->_paintObject = cloth.AddInactiveChild("Painter");
    for (int tool = 0; tool < 3; ++tool) {
      _game->_tools.push_back(cloth.AddChild("Look"));
      _game->ToolSetHandler->RegisterItemManually(*_game->_tools[tool], tool);  // as the scene does
    }

    _game->OnBeginningFinished.Add(_game.Get(), [this] { _finishedAt = Time::Now(); });
    Haptics::Requested.Add(_game.Get(), [this](const HapticRequest& request) {
      if (request.kind == HapticRequest::Kind::UpdateContinuous) _updates.push_back(request.intensity);
    });
  }

  void Start() {
    _game->ActivateMiniGame(4);
    RunFrames();
  }

  Vec2 ScreenOf(Vec3 world) const { return Vec2(_game->Camera->WorldToScreen(world)); }
  Vec3 ClothAt() const { return _cloth->GetObject().Position(); }

  Ref<ClothInputManager> _input;
  Ref<ClothController> _cloth;
  std::vector<float> _updates;
  double _finishedAt = -1;
};

TEST_F(SteeringWheelTest, ATapTakesTheClothToThePointOnTheWheelAndItsBuzzFollowsTheSidewaysSpeed) {
  Start();
  RunSeconds(.5);
  EXPECT_NEAR(glm::distance(ClothAt(), Vec3(0, 3, -1)), 0, 1e-4f) << "it stays put untouched";

  _input->OnSelected(Vec3(ScreenOf({.6f, 4.5f, 0}), 0));
  RunSeconds(.5);
  // Near, not at: the ray starts on the near plane, a little ahead of the camera.
  EXPECT_NEAR(glm::distance(ClothAt(), Vec3(.6f, 4.5f, -1)), 0, .1f) << "keeping its own depth";
  EXPECT_EQ(ClothAt().z, -1);
  EXPECT_TRUE(_cloth->_paintObject->IsActive());

  // Over the wheel: a fast sideways drag buzzes hardest, a still finger faintest.
  _updates.clear();
  for (const float delta : {45.f, -30.f, 15.f, 0.f}) {
    _input->DeltaX = delta;
    RunFrames();
  }
  ASSERT_EQ(_updates.size(), 4u);
  const float expected[] = {.5f, .5f, .25f, 1.f / 60};
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(_updates[i], expected[i], 1e-4f) << i;

  // Off the wheel nothing is updated, and after a lift neither; the painter stays out.
  _input->OnDrag(Vec3(ScreenOf({3, 1, 0}), 0));
  RunSeconds(.5);
  _updates.clear();
  RunSeconds(.2);
  EXPECT_TRUE(_updates.empty());
  _input->OnDrag(Vec3(ScreenOf({0, 5, 0}), 0));
  RunSeconds(.5);
  _input->OnRelease();
  _updates.clear();
  RunSeconds(.2);
  EXPECT_TRUE(_updates.empty());
  EXPECT_TRUE(_cloth->_paintObject->IsActive());
}

TEST_F(SteeringWheelTest, ARayAlongThePlaneLeavesTheClothWhereItWas) {
  Start();
  _game->Camera->GetObject().SetRotation(Euler(0, 90, 0));  // looking along x: every ray runs along the xy plane
  _input->OnSelected({540, 960, 0});
  RunSeconds(.5);
  const Vec3 at = ClothAt();
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
  EXPECT_NEAR(glm::distance(at, Vec3(0, 3, -1)), 0, 1e-4f);
}

TEST_F(SteeringWheelTest, TheChosenLookAloneShowsAndTheFinishComesOnceWithItsDelays) {
  Managers::RewardedObjectManager::SelectItem(MiniGameTypes::SteerWheelClean, 1);
  Start();
  for (int tool = 0; tool < 3; ++tool) EXPECT_EQ(_game->_tools[tool]->IsActive(), tool == 1) << tool;

  const double called = Time::Now();
  _game->FinishGame();
  RunSeconds(1);
  _game->FinishGame();  // the watcher may report again
  ASSERT_TRUE(RunUntil([&] { return !_scores.empty(); }, 2));
  EXPECT_NEAR(Time::Now() - called, 2, .05);
  EXPECT_TRUE(_game->_finishParticle->IsActive());
  EXPECT_TRUE(_game->_finishAnimator->IsEnabled());
  ASSERT_TRUE(RunUntil([&] { return _finishedAt >= 0; }, 2));
  EXPECT_NEAR(_finishedAt - called, 3, .05);
  RunSeconds(3);
  EXPECT_EQ(_scores, std::vector{140});
}

}  // namespace
