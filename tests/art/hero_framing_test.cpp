#include "art/sets/hero_framing.h"

#include <gtest/gtest.h>

#include "engine/core/screen.h"

namespace art {
namespace {

using namespace engine;

TEST(HeroFraming, KeepsTheHeroBetweenHudAndTrayOnEveryShapeOfScreen) {
  const Viewpoint view{.target = {0, .2f, -.2f}, .yaw = 21, .pitch = 12, .range = 9.2f};
  HeroFraming framing;
  framing._view = view;
  framing._hero = {.3f, -.2f, -.3f};
  framing._heroRadius = 1.2f;
  const float slope = std::tan(glm::radians(view.fieldOfView / 2));
  const auto across = [&](Vec3 seen, float height) { return seen.x / seen.z / (slope * Screen::kWidth / height); };
  const float restAcross = across(glm::inverse(view.Rotation()) * (framing._hero - view.Eye()), 1920);

  // 3:4 is bound by the band's height; 9:16 and 9:20 by the width share.
  for (const float height : {1440.f, 1920.f, 2400.f}) {
    const Vec3 seen = glm::inverse(view.Rotation()) * (framing._hero - framing.EyeFor(height));
    const float unitsPerMetre = height / (2 * seen.z * slope);
    const float middle = height / 2 * (1 + seen.y / seen.z / slope);
    const float radius = framing._heroRadius * unitsPerMetre;
    EXPECT_LE(middle + radius, height - framing._clearTop + 1) << height;
    EXPECT_GE(middle - radius, framing._clearBottom - 1) << height;
    EXPECT_LE(2 * radius, framing._widthShare * Screen::kWidth + 1) << height;
    EXPECT_GT(2 * radius, (height < 1600 ? .5f : framing._widthShare) * Screen::kWidth - 1) << "fills what it may";
    EXPECT_NEAR(across(seen, height), restAcross, 1e-3f) << height;
  }
}

}  // namespace
}  // namespace art
