#include "game/minigames/toilet/toilet_models.h"

#include "art/palette.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"

namespace MiniGame::ToiletCleaning_MiniGame::ToiletCleaning_Scripts {

using namespace engine;
using namespace art;

namespace {

constexpr Paint kPorcelain{0xFFFBF6, .9f, 0, .12f};
constexpr Paint kShadowedPorcelain{0xE8EEF8, .85f, 0, .06f};

/// Squashes a round lathe into the bowl's oval.
Model Oval(Model round) {
  round.Warp([](Vec3 p) { return Vec3(p.x * kBowlHalf.x, p.y, p.z * kBowlHalf.y); });
  return round;
}

}  // namespace

Model BowlInside() {
  return Oval(Painted(Lathe({{1, 0}, {.97f, -.2f}, {.8f, -.5f}, {.45f, -kBowlDepth}, {0, -kBowlDepth}}, .04f, 48),
                      kShadowedPorcelain));
}

Model BowlWater() { return Painted(Puck(1, .01f, .005f, 40), {0xBFEFFF, 1, 0, .25f}); }

Model ToiletBody(Paint seat) {
  // The outside of the bowl down to the pedestal, and the rim's lip.
  Model body = Oval(Painted(
      Lathe({{1.0f, -.01f}, {1.1f, -.05f}, {1.08f, -.4f}, {.85f, -.95f}, {.55f, -1.35f}, {.5f, -2.4f}, {0, -2.4f}},
            .06f, 48),
      kPorcelain));
  body.Add(Oval(Torus(1.05f, .07f, 48, 10)), kPorcelain, At(0, .01f, 0));
  body.Add(Oval(Puck(.6f, .06f, .03f, 32)), kPorcelain, At(0, -2.4f, .1f) * Size(1.2f, 1, 1.3f));
  // The seat: a ring of the bowl's shape just above the rim.
  body.Add(Oval(Torus(1.0f, .11f, 48, 10)), seat, At(0, .12f, 0) * Size(1.06f, .55f, 1.06f));
  // The lid, raised against the tank.
  Model lid = Oval(Painted(Puck(1.05f, .05f, .04f, 40), seat));
  lid.Add(Oval(Puck(.85f, .06f, .03f, 40)), {Lerp(seat.color, Rgb(0xFFFFFF), .3f), .8f});
  body.Add(lid, At(0, 1.05f, 1.52f) * TurnX(-78));
  // The tank and its lid and button.
  body.Add(RoundBox({1.05f, .85f, .32f}, .12f), kPorcelain, At(0, .9f, 1.85f));
  body.Add(RoundBox({1.12f, .08f, .38f}, .06f), kPorcelain, At(0, 1.8f, 1.85f));
  body.Add(Puck(.16f, .04f, .02f, 24), paint::kChrome, At(0, 1.9f, 1.85f));
  body.Add(Puck(.1f, .05f, .02f, 20), {0x35C8FF, .9f, 0, .2f}, At(0, 1.93f, 1.85f));
  body.Add(Tube({{0, -.3f, 1.55f}, {0, -.25f, 1.35f}}, .12f, 12), kPorcelain);
  return body;
}

Model GelBottle(int tool) {
  const Paint body = tool == 0   ? Paint(0x1F9BFF, .95f, 0, .1f)
                     : tool == 1 ? Paint(0x7BE03A, .9f, 0, .12f)
                                 : Paint(0xFF5C9E, .95f, 0, .1f);
  const Paint cap{0xFFF9F2, .8f, 0, .12f};
  Model bottle;
  // The bent neck from the shoulder down to the nozzle.
  bottle.Add(BentTube({{0, 0, 0}, {0, .55f, 0}, {0, .95f, .5f}}, .2f, .09f, 12), cap);
  bottle.Add(Lathe({{0, -.06f}, {.05f, -.06f}, {.09f, .04f}, {0, .04f}}, .02f, 12), cap);
  const Mat4 tilt = At(0, .95f, .5f) * TurnX(58);
  switch (tool) {
    case 0:  // tall and slim
      bottle.Add(Lathe({{0, 0}, {.32f, 0}, {.36f, .9f}, {.28f, 1.25f}, {.12f, 1.4f}, {0, 1.4f}}, .08f, 32), body,
                 tilt * TurnX(180) * At(0, -1.4f, 0));
      break;
    case 1:  // squat and round
      bottle.Add(Blobs({{{0, -.45f, 0}, .48f}, {{0, -.1f, 0}, .3f}}, .2f, .03f, 2500), body, tilt);
      break;
    default:  // a flask with a waist
      bottle.Add(Lathe({{0, 0}, {.4f, 0}, {.28f, .55f}, {.4f, 1.0f}, {.14f, 1.25f}, {0, 1.25f}}, .08f, 32), body,
                 tilt * TurnX(180) * At(0, -1.25f, 0));
      break;
  }
  // A label on the front.
  bottle.Add(RoundBox({.2f, .24f, .02f}, .02f), {0xFFFFFF, .5f, 0, .2f}, tilt * At(0, .6f, -.37f));
  return bottle;
}

Model ToiletBrush(int tool) {
  const Vec3 grip{0, 1.5f, -.55f};
  const Vec3 neck = kBrushHead + Vec3(0, .25f, -.1f);
  const Paint handle = tool == 0 ? paint::kSunny : tool == 1 ? paint::kGrape : paint::kLagoon;
  Model brush = Painted(Tube({neck, grip}, .085f, 12), handle);
  brush.Add(Sphere(.15f, 12), handle, At(grip));
  brush.Add(Torus(.1f, .04f, 16, 6), paint::kMilk, At(neck + Vec3(0, .1f, -.05f)));
  switch (tool) {
    case 0: {  // a round head of bristles
      std::vector<Ball> tufts;
      for (int i = 0; i < 14; ++i) {
        const float a = static_cast<float>(i) * 2.4f, y = static_cast<float>(i) / 13 - .5f;
        tufts.push_back({kBrushHead + Vec3(std::cos(a) * .2f, y * .45f, std::sin(a) * .2f), .16f});
      }
      brush.Add(Blobs(tufts, .05f, .025f, 2000), {0xFFFFFF, .3f, 0, .1f});
      break;
    }
    case 1:  // a flat silicone head
      brush.Add(Puck(.32f, .07f, .05f, 24), {0xFF7F1F, .7f, 0, .1f}, At(kBrushHead) * TurnX(90));
      for (int i = -2; i <= 2; ++i) {
        brush.Add(RoundBox({.2f, .015f, .015f}, .01f), {0xFFB36B, .6f}, At(kBrushHead + Vec3(0, i * .07f, -.07f)));
      }
      break;
    default:  // a loop head
      brush.Add(Torus(.28f, .08f, 24, 8), {0xFFCE1F, .85f, 0, .12f}, At(kBrushHead) * TurnZ(90));
      break;
  }
  return brush;
}

}  // namespace MiniGame::ToiletCleaning_MiniGame::ToiletCleaning_Scripts
