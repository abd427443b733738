/*
 * Checks that the camera's conversions agree with one another, that the framing adapts to the
 * window's shape and how the main camera is chosen. No picture is needed for this, and rendering
 * without a GPU must simply leave the target empty.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using CameraTest = testing_support::EngineTest;

TEST_F(CameraTest, PointsRaysAndMatricesAgree) {
  Object& object = Scene::Root().AddChild("Camera", {1, 5, -7}).SetEulerAngles({30, -10, 5}).SetLocalScale(3);
  Camera& camera = object.Add<Camera>();
  const Vec3 point{.7f, .2f, 1};
  for (const bool isOrthographic : {false, true}) {
    camera._isOrthographic = isOrthographic;
    const Vec3 onScreen = camera.WorldToScreen(point);
    EXPECT_NEAR(onScreen.z, glm::dot(point - object.Position(), object.Forward()), 1e-4);
    EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), point), 1e-4);
    EXPECT_LT(glm::distance(camera.ScreenPointToRay(onScreen).OnPlane(point, kUp), point), 1e-3);
    const Vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * Vec4(point, 1);
    EXPECT_LT(glm::distance((Vec2(clip) / clip.w * .5f + .5f) * Screen::Size(), Vec2(onScreen)), .01);
  }
}

TEST_F(CameraTest, EveryScreenShowsTheWholeFrame) {
  Camera& camera = Scene::Root().AddChild("Camera").Add<Camera>();
  camera._fieldOfView = 90;
  const Vec3 topRight{9, 16, 16};
  // At depth 16 a field of 90 degrees reaches 16 up, and 9 across on a 9:16 screen. The taller
  // window keeps the width and so reaches 9 * 1200 / 540 = 20 up: .5 + .5 * 16 / 20 = .9. The
  // wider one keeps the height and reaches 12 across: .5 + .5 * 9 / 12 = .875.
  const std::pair<IVec2, Vec2> cases[] = {{{540, 960}, {1, 1}}, {{540, 1200}, {1, .9f}}, {{720, 960}, {.875f, 1}}};
  for (const auto& [window, expected] : cases) {
    Screen::FitToWindow(window);
    EXPECT_LT(glm::distance(Vec2(camera.WorldToViewport(topRight)), expected), 1e-4) << window.x << "x" << window.y;
  }
}

TEST_F(CameraTest, MainIsTheFirstRunningOneThatDrawsToTheScreen) {
  Object& object = Scene::Root().AddChild("Cameras");
  Camera& overlay = object.Add<Camera>();
  Camera& portrait = object.Add<Camera>();
  Camera& level = object.Add<Camera>();
  overlay._order = 1;
  portrait._target = std::make_shared<RenderTexture>(IVec2(8));
  // The lower order wins although the overlay was added first, and the portrait is passed over
  // because it draws to a texture.
  EXPECT_EQ(Camera::Main(), &level);
  EXPECT_EQ(Camera::OnScreen(), (std::vector{&level, &overlay}));
  level.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &overlay);

  portrait.Render();  // there is no GPU
  EXPECT_EQ(portrait._target->Read().At(4, 4).a, 0);
}

}  // namespace
