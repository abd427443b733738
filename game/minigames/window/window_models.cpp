#include "game/minigames/window/window_models.h"

#include "art/palette.h"
#include "art/shapes/placement.h"
#include "art/shapes/primitives.h"

namespace GlassCleaning {

using namespace engine;
using namespace art;

namespace {

constexpr float kBar = .2f;          // the frame's width round the glass
constexpr float kFrameDepth = .16f;  // how far it stands out of the wall, half

/// Each tool's bottle and squeegee share a colour, so the tray's choice reads on both.
constexpr Paint kToolPaints[] = {paint::kAzure, paint::kCandyfloss, paint::kGrape};
constexpr Paint kTrimPaints[] = {paint::kSunny, paint::kMilk, paint::kMint};

Model Shutter(Paint paint) {
  constexpr Vec2 kHalf{.42f, kGlassHalf.y + kBar};
  Model shutter = Painted(RoundBox({kHalf.x, kHalf.y, .04f}, .03f), paint);
  // Slats in two panels, tilted to catch the light.
  for (const float panel : {1.f, -1.f}) {
    for (int slat = 0; slat < 9; ++slat) {
      const float y = panel * (.12f + static_cast<float>(slat) * .14f);
      shutter.Add(RoundBox({kHalf.x - .07f, .045f, .02f}, .015f), paint, At(0, y, -.05f) * TurnX(-25));
    }
  }
  shutter.Add(RoundBox({kHalf.x - .04f, .05f, .03f}, .02f), paint, At(0, 0, -.05f));
  return shutter;
}

}  // namespace

Model WindowFrame(Paint frame, Paint shutters) {
  const Vec2 outer = kGlassHalf + kBar;
  Model model;
  // Four bars with rounded edges, overlapping at the corners, and a thin bead where they meet the glass.
  model.Add(RoundBox({outer.x, kBar / 2, kFrameDepth}, .05f), frame, At(0, kGlassHalf.y + kBar / 2, -.02f));
  model.Add(RoundBox({outer.x, kBar / 2, kFrameDepth}, .05f), frame, At(0, -kGlassHalf.y - kBar / 2, -.02f));
  for (const float side : {1.f, -1.f}) {
    model.Add(RoundBox({kBar / 2, outer.y, kFrameDepth}, .05f), frame, At(side * (kGlassHalf.x + kBar / 2), 0, -.02f));
    model.Add(RoundBox({.02f, kGlassHalf.y, .03f}, .015f), frame, At(side * kGlassHalf.x, 0, -.02f));
    model.Add(Shutter(shutters), At(side * (outer.x + .46f), 0, .04f));
    // Hinges.
    for (const float y : {.9f, -.9f}) {
      model.Add(Puck(.035f, .06f, .01f, 10), paint::kChrome, At(side * (outer.x + .02f), y * outer.y, -.06f));
    }
  }
  model.Add(RoundBox({kGlassHalf.x, .02f, .03f}, .015f), frame, At(0, kGlassHalf.y, -.02f));
  model.Add(RoundBox({kGlassHalf.x, .02f, .03f}, .015f), frame, At(0, -kGlassHalf.y, -.02f));
  // The sill juts out under the window, and a lintel caps it.
  model.Add(RoundBox({outer.x + .25f, .07f, .34f}, .04f), frame, At(0, -outer.y - .05f, -.22f));
  model.Add(RoundBox({outer.x + .12f, .03f, .04f}, .02f), frame, At(0, -outer.y - .15f, -.52f));
  model.Add(RoundBox({outer.x + .15f, .09f, .22f}, .04f), frame, At(0, outer.y + .08f, -.08f));
  return model;
}

Model Awning(Paint stripe, Paint ground) {
  constexpr int kStripes = 9;
  constexpr float kHalfWidth = kGlassHalf.x + kBar + .2f;
  constexpr float kStripeHalf = kHalfWidth / kStripes;
  Model awning;
  for (int i = 0; i < kStripes; ++i) {
    const float x = -kHalfWidth + kStripeHalf * static_cast<float>(2 * i + 1);
    const Paint paint = i % 2 ? ground : stripe;
    // A sloping canvas that drops to a scalloped hem.
    awning.Add(RoundBox({kStripeHalf, .36f, .025f}, .02f), paint, At(x, 0, 0) * TurnX(-50));
    awning.Add(Sphere(kStripeHalf, 14), paint, At(x, -.24f, -.29f) * Size(1, .7f, .25f));
  }
  awning.Add(Tube({{-kHalfWidth - .05f, .22f, .24f}, {kHalfWidth + .05f, .22f, .24f}}, .04f), paint::kChrome);
  return awning;
}

Model GlassPane() {
  return Model().Add(
      Sheet({-kGlassHalf.x, kGlassHalf.y, 0}, {2 * kGlassHalf.x, 0, 0}, {0, -2 * kGlassHalf.y, 0}, {8, 10}),
      Paint{kWhite, 1, .35f, .1f});
}

Model SprayBottle(int tool) {
  const Paint body = kToolPaints[tool], trim = kTrimPaints[tool];
  Model bottle;
  switch (tool) {
    case 0:  // round-shouldered
      bottle.Add(Lathe({{0, 0}, {.26f, 0}, {.28f, .4f}, {.2f, .62f}, {.09f, .7f}, {0, .7f}}, .08f, 22), body);
      break;
    case 1:  // square, with a waist to hold it by
      bottle.Add(RoundBox({.24f, .2f, .17f}, .08f), body, At(0, .2f, 0));
      bottle.Add(RoundBox({.2f, .12f, .14f}, .06f), body, At(0, .5f, 0));
      bottle.Add(Puck(.1f, .05f, .02f, 14), body, At(0, .65f, 0));
      break;
    default:  // tall and ribbed
      bottle.Add(Lathe({{0, 0}, {.2f, 0}, {.22f, .55f}, {.1f, .68f}, {0, .7f}}, .06f, 22), body);
      for (const float y : {.14f, .26f, .38f}) bottle.Add(Torus(.215f, .025f, 22, 6), trim, At(0, y, 0));
      break;
  }
  // A label with a sparkle, the cap, the trigger head and its nozzle.
  bottle.Add(RoundBox({.16f, .12f, .01f}, .01f), paint::kMilk, At(0, .28f, tool == 1 ? -.17f : -.255f) * TurnX(0));
  bottle.Add(Sphere(.05f, 10), trim, At(0, .3f, tool == 1 ? -.185f : -.27f) * Size(1, 1, .4f));
  bottle.Add(Puck(.11f, .05f, .02f, 16), trim, At(0, .74f, 0));
  bottle.Add(RoundBox({.09f, .1f, .2f}, .05f), trim, At(0, .9f, .1f));
  bottle.Add(Puck(.045f, .06f, .015f, 12), paint::kInk, At(kNozzle - Vec3(0, 0, .04f)) * TurnX(90));
  bottle.Add(RoundBox({.035f, .11f, .05f}, .025f), trim, At(0, .72f, .25f) * TurnX(-20));
  return bottle;
}

Model Squeegee(int tool) {
  const Paint body = kToolPaints[tool], trim = kTrimPaints[tool];
  constexpr float kBlade = .45f;  // half the blade's length
  Model squeegee;
  squeegee.Add(RoundBox({kBlade, .03f, .025f}, .02f), paint::kRubber, At(0, 0, 0));
  const Vec3 handleAxis = glm::normalize(Vec3(0, .75f, -.66f));
  const Mat4 handle = At(handleAxis * .1f) * Along(handleAxis);
  switch (tool) {
    case 0:  // a straight channel and a stubby grip
      squeegee.Add(RoundBox({kBlade + .02f, .05f, .05f}, .03f), body, At(handleAxis * .06f));
      squeegee.Add(Lathe({{0, 0}, {.06f, 0}, {.07f, .5f}, {.05f, .6f}, {0, .6f}}, .03f, 14), trim, handle);
      break;
    case 1:  // an arched holder
      squeegee.Add(RoundBox({kBlade + .02f, .04f, .04f}, .025f), trim, At(handleAxis * .05f));
      squeegee.Add(BentTube({{-kBlade, 0, 0}, {-.15f, .25f, 0}, {.15f, .25f, 0}, {kBlade, 0, 0}}, .08f, .035f), body,
                   At(handleAxis * .06f) * Along(handleAxis) * TurnX(-90) * Size(1, 1, 1));
      squeegee.Add(Lathe({{0, 0}, {.055f, 0}, {.06f, .42f}, {0, .45f}}, .03f, 14), body, handle * At(0, .22f, 0));
      break;
    default:  // a long pole with a knob
      squeegee.Add(RoundBox({kBlade + .02f, .05f, .05f}, .03f), body, At(handleAxis * .06f));
      squeegee.Add(Lathe({{0, 0}, {.04f, 0}, {.04f, .85f}, {0, .85f}}, .02f, 12), trim, handle);
      squeegee.Add(Sphere(.07f, 12), body, handle * At(0, .88f, 0));
      break;
  }
  return squeegee;
}

}  // namespace GlassCleaning
