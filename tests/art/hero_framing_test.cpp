#include "art/sets/hero_framing.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "tests/support/engine_test.h"

namespace art {
namespace {

using namespace engine;
using HeroFramingTest = testing_support::EngineTest;

/// Where the hero's box lies on the screen, as the camera that the framing placed draws it.
struct Seen {
  float left, right, bottom, top, middleX;
};

Seen SeenOnScreen(const HeroFraming& framing, Camera& camera, float height) {
  Screen::FitToWindow({1080, static_cast<int>(height)});
  camera.GetObject().SetPosition(framing.EyeFor(height)).SetRotation(framing._view.Rotation());
  const Object& eye = camera.GetObject();
  const float halfHeight = framing._heroHalfHeight > 0 ? framing._heroHalfHeight : framing._heroRadius;
  const auto at = [&](Vec3 offset) { return Vec2(camera.WorldToScreen(framing._hero + offset)); };
  return {at(-eye.Right() * framing._heroRadius).x, at(eye.Right() * framing._heroRadius).x,
          at(-eye.Up() * halfHeight).y, at(eye.Up() * halfHeight).y, at(Vec3(0)).x};
}

// The camera keeps the 9:16 frame's width on a taller screen, so a framing that took the field of view for the height's
// would leave the hero smaller there than the band and the width allow.
TEST_F(HeroFramingTest, FillsTheBandBetweenHudAndTrayOnEveryShapeOfScreen) {
  HeroFraming framing;
  framing._view = {.target = {0, .2f, -.2f}, .yaw = 21, .pitch = 12, .range = 9.2f};
  framing._hero = {.3f, -.2f, -.3f};
  Camera& camera = Scene::Root().AddChild("Camera").Add<Camera>();
  camera._fieldOfView = framing._view.fieldOfView;
  const float restMiddle = SeenOnScreen(framing, camera, 1920).middleX;

  struct Case {
    float radius, halfHeight, height;
    bool isBoundByWidth;
  };
  // A ball: 3:4 is bound by the band's height, 9:16 and taller by the width share. A tall box is bound by the height
  // up to 9:16, and by the width beyond.
  const Case cases[] = {{1.2f, 0, 1440, false}, {1.2f, 0, 1920, true},    {1.2f, 0, 2400, true},
                        {1.2f, 0, 2520, true},  {.8f, 1.4f, 1920, false}, {.8f, 1.4f, 2520, true}};
  for (const Case& c : cases) {
    framing._heroRadius = c.radius;
    framing._heroHalfHeight = c.halfHeight;
    const Seen seen = SeenOnScreen(framing, camera, c.height);
    const float width = seen.right - seen.left, allowed = framing._widthShare * Screen::kWidth;
    const float tall = seen.top - seen.bottom, band = c.height - framing._clearTop - framing._clearBottom;
    SCOPED_TRACE(testing::Message() << c.radius << " by " << c.halfHeight << " at " << c.height);
    EXPECT_LE(seen.top, c.height - framing._clearTop + 2);
    EXPECT_GE(seen.bottom, framing._clearBottom - 2);
    EXPECT_LE(width, allowed + 2);
    if (c.isBoundByWidth) {
      EXPECT_NEAR(width, allowed, 4) << "as wide as it may be";
    } else {
      EXPECT_NEAR(tall, band, 4) << "as tall as the band";
    }
    if (c.halfHeight == 0) {
      EXPECT_NEAR(seen.middleX, restMiddle, 2) << "where the view has it across";
    }
  }
}

}  // namespace
}  // namespace art
