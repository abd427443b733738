#include "game/minigames/steering_wheel/steering_wheel_models.h"

#include "art/noise.h"
#include "art/palette.h"
#include "art/shapes/distance.h"
#include "art/shapes/placement.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/random.h"

namespace MiniGame::SteeringWheelClean_Minigame::SteeringWheelClean_Scripts {

using namespace engine;
using namespace art;

namespace {

constexpr float kSpokeHalfWidth = .12f;
constexpr float kSpokeAngles[] = {0, 180, 270};  // right, left and down, in degrees from +x

/// A soft square of cloth, bunched toward the viewer in the middle and creased, with one corner turned back over it
/// and the opposite one hanging loose.
float MicrofibreField(Vec3 p) {
  const float crease = .022f * std::sin(p.x * 17 + p.y * 7) + .012f * std::sin(p.y * 23 - p.x * 9);
  const float bunch = .06f * std::max(0.f, 1 - (p.x * p.x + p.y * p.y) * 7);
  float d = sd::Box(p + Vec3(0, 0, bunch + crease), Vec3(.36f, .31f, .024f), .022f);
  const auto turned = [&p](Vec2 at, float degrees, float z) {
    const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
    const Vec2 q(p.x - at.x, p.y - at.y);
    return Vec3(c * q.x - s * q.y, s * q.x + c * q.y, p.z - z);
  };
  d = sd::Blend(d, sd::Box(turned({.16f, .13f}, 40, -.05f), Vec3(.22f, .1f, .018f), .018f), .03f);
  return sd::Blend(d, sd::Box(turned({-.3f, -.33f}, -50, .02f), Vec3(.16f, .12f, .016f), .016f), .04f);
}

}  // namespace

bool IsOnWheel(Vec2 point, float slack) {
  const float r = glm::length(point);
  if (std::abs(r - kRimRadius) < kRimThickness + slack) return true;
  if (r < kHubRadius + slack) return true;
  for (const float angle : kSpokeAngles) {
    const Vec2 along = Polar(glm::radians(angle), 1);
    const float reach = glm::dot(point, along);
    const float across = std::abs(glm::dot(point, Vec2(-along.y, along.x)));
    if (reach > 0 && reach < kRimRadius && across < kSpokeHalfWidth + slack) return true;
  }
  return false;
}

Model SteeringWheel(Paint rim, Paint trim) {
  Model wheel;
  wheel.Add(Torus(kRimRadius, kRimThickness, 56, 14), rim, TurnX(90));
  // Grips moulded into the rim at ten and two.
  for (const float angle : {35.f, 145.f}) {
    wheel.Add(Torus(kRimRadius, kRimThickness + .015f, 56, 12), rim, TurnZ(angle - 18) * TurnX(90) * Size(1, .25f, 1));
  }
  for (const float angle : kSpokeAngles) {
    const float length = kRimRadius - kHubRadius + .05f;
    wheel.Add(RoundBox({length / 2, kSpokeHalfWidth, .07f}, .05f), trim,
              TurnZ(angle) * At(kHubRadius + length / 2 - .05f, 0, .05f));
  }
  wheel.Add(Puck(kHubRadius, .14f, .08f, 32), trim, At(0, 0, .02f) * TurnX(90));
  wheel.Add(Puck(kHubRadius - .1f, .06f, .05f, 32), rim, At(0, 0, -.12f) * TurnX(90));
  wheel.Add(Torus(kHubRadius - .02f, .025f, 40, 8), paint::kChrome, At(0, 0, -.1f) * TurnX(90));
  // The maker's badge on the horn pad, and the column into the dash.
  wheel.Add(Slab(StarOutline(5, .12f, .055f, .02f), .02f, .01f), paint::kGold, At(0, .02f, -.19f));
  wheel.Add(Lathe({{0, 0}, {.2f, 0}, {.16f, 1.2f}, {0, 1.2f}}, .05f, 20), paint::kRubber, At(0, 0, .1f) * TurnX(70));
  return wheel;
}

Model Dashboard(Paint body, Paint trim) {
  Model dash;
  // A dark upper dash under the windscreen, a soft lower panel down to the floor, and a hood over the dials.
  dash.Add(RoundBox({4.6f, .45f, 1.f}, .3f), trim, At(0, kDashTop - .45f, 1));
  dash.Add(RoundBox({4.5f, 2.4f, .8f}, .3f), body, At(0, kDashTop - .85f - 2.4f, 1.3f));
  dash.Add(RoundBox({.82f, .08f, .3f}, .07f), trim, At(0, .98f, .25f));
  dash.Add(RoundBox({4.4f, .05f, .05f}, .04f), paint::kChrome, At(0, kDashTop - .86f, .5f));
  // The dials, seen through the wheel's upper opening, with a lit scale of ticks on each face; a vent to each side.
  for (const float x : {-.36f, .36f}) {
    const Mat4 dial = At(x, .66f, .4f);
    dash.Add(Puck(.25f, .05f, .03f, 32), trim, dial * TurnX(90));
    dash.Add(Puck(.21f, .03f, .02f, 32), {0x2B2A5C, .9f, 0, .05f}, dial * At(0, 0, -.04f) * TurnX(90));
    for (int tick = 0; tick < 9; ++tick) {
      const float angle = 225 - static_cast<float>(tick) * 33.75f;
      dash.Add(RoundBox({.012f, .03f, .01f}, .005f), {0xFFFFFF, .5f, 0, .8f},
               dial * At(0, 0, -.075f) * TurnZ(angle - 90) * At(0, .16f, 0));
    }
    dash.Add(RoundBox({.012f, .11f, .01f}, .006f), {0xFF5C9E, .5f, 0, .7f},
             dial * At(0, 0, -.085f) * TurnZ(x > 0 ? -40.f : 25.f) * At(0, .07f, 0));
  }
  for (const float x : {-2.2f, 2.2f}) {
    dash.Add(RoundBox({.42f, .22f, .06f}, .06f), trim, At(x, .8f, .36f));
    for (int slat = 0; slat < 4; ++slat) {
      dash.Add(RoundBox({.36f, .018f, .04f}, .012f), paint::kChrome,
               At(x, .68f + static_cast<float>(slat) * .08f, .3f));
    }
  }
  return dash;
}

Model Cloth(int tool) {
  Model cloth;
  switch (tool) {
    case 0: {  // a microfibre square bunched in the hand, a corner folded back, its hem a deeper blue
      cloth = Sculpt(MicrofibreField, {{-.55f, -.55f, -.18f}, {.5f, .45f, .12f}}, .016f, 3200);
      cloth.PaintBy([](Vec3 p) {
        const bool hem = std::max(std::abs(p.x) - .31f, std::abs(p.y) - .26f) > 0 || p.z < -.075f;
        return hem ? Paint{0x1F8BE8, .2f} : Paint{0x49CFFF, .2f};
      });
      break;
    }
    case 1: {  // a wash mitt with a cuff
      cloth.Add(Slab(RoundedRectangle({.3f, .36f}, .24f), .09f, .07f), {0xFFCE1F, .3f}, At(0, .02f, 0));
      cloth.Add(Slab(RoundedRectangle({.1f, .2f}, .09f), .07f, .05f), {0xFFCE1F, .3f}, At(.34f, .08f, 0) * TurnZ(-30));
      cloth.Add(RoundBox({.3f, .07f, .1f}, .06f), {0xFF5C9E, .4f}, At(0, -.38f, 0));
      break;
    }
    default: {  // a chenille pad, all soft fingers
      cloth.Add(Puck(.34f, .06f, .04f, 28), {0x8A55F0, .5f}, TurnX(90));
      Rng rng(5);
      for (int i = 0; i < 36; ++i) {
        const Vec2 at = rng.InCircle() * .3f;
        cloth.Add(Sphere(.065f, 8), {0xC4A0FF, .2f}, At(at.x, at.y, -.08f) * Size(1, 1, 1.3f));
      }
      break;
    }
  }
  return cloth;
}

}  // namespace MiniGame::SteeringWheelClean_Minigame::SteeringWheelClean_Scripts
