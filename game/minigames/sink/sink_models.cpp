/*
 * Builds the meshes of the bathroom and its plungers from simple solids, with the viewer on the -z
 * side. The bowl's inside is one table of radii and heights, used both to turn the basin and to
 * size the water, so the two stay matched when it is edited. Lengths given to boxes and pucks are
 * half sizes: a counter .07 thick and centred at -.07 has its top at 0.
 */
#include "game/minigames/sink/sink_models.h"

#include "art/noise.h"
#include "art/props/props.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/random.h"

namespace PumpTheSink {

using namespace engine;
using namespace art;

namespace {

constexpr Paint kPorcelain{0xFFFBF6, .9f, 0, .12f};
constexpr Paint kCounter{0x5E6BD8, .55f, 0, .04f};
constexpr Paint kCounterEdge{0x8B95F0, .6f, 0, .06f};
constexpr Paint kCupboard{0xFFE3B8, .4f, 0, .08f};
constexpr Paint kKnob{0xFFCA1F, 1, .4f, .3f};

// Outside up to the rim, then the bowl's inside down to its floor: radius, height.
const std::vector<Vec2> kBowlInside{{.95f, kBasinRim}, {.9f, .45f}, {.75f, .25f}, {.45f, kBowlFloor}, {0, kBowlFloor}};

}  // namespace

// Walks the table from the rim down and interpolates in the first segment whose lower end is at or
// below `y`, so the heights must never rise along it. For y = .35 that is the segment from .45 to
// .25, halfway along, which gives .825. At the floor's .12 the answer is .45, and below it 0.
float BowlRadiusAt(float y) {
  for (size_t i = 1; i < kBowlInside.size(); ++i) {
    const Vec2 a = kBowlInside[i - 1], b = kBowlInside[i];
    if (y >= b.y) return Lerp(b.x, a.x, (y - b.y) / std::max(a.y - b.y, 1e-4f));
  }
  return kBowlInside.back().x;
}

Model Basin() {
  // Runs from the axis out and up to the rim. The inside is appended in its own order, rim to
  // floor, so the outline continues without a jump and ends on the axis again, giving the basin a
  // wall with thickness.
  std::vector<Vec2> profile{{0, 0}, {.42f, 0}, {.5f, .05f}, {.86f, .25f}, {1.03f, .48f}, {1.04f, kBasinRim}};
  profile.insert(profile.end(), kBowlInside.begin(), kBowlInside.end());
  Model basin = Painted(Lathe(profile, .03f, 48), kPorcelain);
  // The drain's chrome ring and grate.
  basin.Add(Torus(.12f, .025f, 24, 6), paint::kChrome, At(0, kBowlFloor + .01f, 0));
  basin.Add(Puck(.1f, .01f, .005f, 20), {0x8A93B8, .9f, .6f}, At(0, kBowlFloor + .005f, 0));
  return basin;
}

Model Tap() {
  Model tap = Painted(Puck(.13f, .04f, .02f, 24), paint::kChrome, At(0, .04f, 0));
  // The neck bends toward -z. Placed by the scene at z = .8 and 1.35 times the size, its end comes
  // to .8 - .55 * 1.35 = .06, close above the middle of the bowl.
  tap.Add(BentTube({{0, 0, 0}, {0, .85f, 0}, {0, .95f, -.45f}, {0, .8f, -.55f}}, .18f, .055f, 14), paint::kChrome);
  tap.Add(Puck(.06f, .03f, .01f, 14), paint::kChrome, At(0, .79f, -.55f));
  for (const float side : {-1.f, 1.f}) {
    // The base, stem and cap of one handle share this placement, so moving a handle means changing
    // one number.
    const Mat4 at = At(side * .34f, 0, 0);
    tap.Add(Puck(.08f, .06f, .015f, 18), paint::kChrome, at * At(0, .06f, 0));
    tap.Add(Lathe({{0, .1f}, {.05f, .1f}, {.05f, .22f}, {.1f, .26f}, {0, .3f}}, .02f, 16), paint::kChrome, at);
    tap.Add(Sphere(.045f, 10), side < 0 ? Paint(0xFF4F7B, .9f, 0, .2f) : Paint(0x35C8FF, .9f, 0, .2f),
            at * At(0, .3f, 0));
  }
  return tap;
}

Model Vanity() {
  Model vanity = Painted(RoundBox({2.2f, .07f, 1.05f}, .05f), kCounter, At(0, -.07f, .05f));
  vanity.Add(RoundBox({2.24f, .025f, 1.08f}, .02f), kCounterEdge, At(0, -.15f, .05f));
  // The cupboard spans y -2.38 to -.18, so its top stays just under the edge strip, which ends at
  // -.175.
  vanity.Add(RoundBox({2.1f, 1.1f, .95f}, .05f), kCupboard, At(0, -1.28f, .1f));
  // Two doors with knobs, and a drawer line between.
  for (const float side : {-1.f, 1.f}) {
    // The cupboard's front is at z = -.85 and the doors reach -.9, so they stand out from it. They
    // cover x .04 to 2.04 on either side, which leaves a gap of .08 in the middle.
    vanity.Add(RoundBox({1.0f, .9f, .04f}, .04f), {0xFFF0D6, .45f, 0, .1f}, At(side * 1.04f, -1.3f, -.86f));
    vanity.Add(Sphere(.06f, 10), kKnob, At(side * .2f, -.7f, -.92f));
  }
  return vanity;
}

Model MirrorAndShelf() {
  // A puck's axis is y, so the quarter turn makes the disc face the viewer.
  Model mirror = Painted(Puck(1.05f, .04f, .03f, 48), {0xFFCA1F, .9f, .4f, .2f}, TurnX(90));
  // The shift is applied before the turn, so -.01 along y becomes -.01 along z. That puts the
  // glass's front at -.055, ahead of the frame's at -.04; the streaks at -.06 lie on it.
  mirror.Add(Puck(.96f, .045f, .02f, 48), {0xC9F1FF, 1, .7f, .3f}, TurnX(90) * At(0, -.01f, 0));
  // Two streaks of shine on the glass.
  mirror.Add(RoundBox({.05f, .5f, .01f}, .01f), {0xFFFFFF, 0, 0, .5f}, At(-.35f, .15f, -.06f) * TurnZ(-30));
  mirror.Add(RoundBox({.025f, .3f, .01f}, .01f), {0xFFFFFF, 0, 0, .5f}, At(-.18f, .25f, -.06f) * TurnZ(-30));
  // Shelf and mug are placed relative to the mirror's centre, so the whole group moves and scales
  // as one. The shelf starts at x = 1.3, clear of the mirror's radius of 1.05.
  Model shelf = Painted(RoundBox({.55f, .035f, .16f}, .02f), paint::kWood, At(1.85f, -.55f, -.1f));
  shelf.Add(Lathe({{0, 0}, {.12f, 0}, {.14f, .28f}, {.11f, .28f}, {.1f, .03f}, {0, .03f}}, .015f, 20),
            {0x7BE03A, .8f, 0, .1f}, At(1.65f, -.51f, -.1f));
  shelf.Add(Tube({{1.62f, -.4f, -.1f}, {1.66f, -.05f, -.12f}}, .022f, 8), paint::kAzure);
  shelf.Add(RoundBox({.03f, .06f, .03f}, .01f), paint::kMilk, At(1.665f, .0f, -.12f));
  shelf.Add(SoapBottle(paint::kCandyfloss), At(2.05f, -.52f, -.1f) * Size(.55f));
  mirror.Add(shelf);
  return mirror;
}

Model WaterSurface() {
  // Maps the grid to polar coordinates: u goes round and v goes outward. A radius of 1 lets the
  // scene scale the disc directly by the bowl's radius.
  Model water = Surface({48, 16}, [](Vec2 uv) {
    const float angle = uv.x * kTau, radius = uv.y;
    return Vec3(std::cos(angle) * radius, 0, std::sin(angle) * radius);
  });
  water.PaintBy([](Vec3 p) {
    // The rim's share and the mottling are weighted .6 and .5, which can add up to more than 1,
    // hence the clamp below.
    const float scum = SmoothStep(.55f, 1, glm::length(Vec2(p.x, p.z))) * .6f + .5f * Mottle(Vec2(p.x, p.z) * 3.f, 4);
    return Paint(Lerp(Rgb(0xFFFFFF), Rgb(0xB8A070), Clamp01(scum)), 1, 0, .1f);
  });
  return water;
}

Model Gunk(int seed) {
  // The same seed gives the same piece. Seeds 0 and 3 are both hair, but their different draws
  // give different tangles.
  Rng rng(seed);
  switch (seed % 3) {
    case 0: {  // a wad of hair
      std::vector<Vec3> path;
      for (int i = 0; i < 16; ++i) {
        // Steps of 1.7 radians take the 16 points round about four times, and the random radius
        // makes the loops cross.
        const float t = static_cast<float>(i) * 1.7f;
        const float r = rng.Range(.05f, .14f);
        path.push_back({std::cos(t) * r, rng.Range(0.f, .02f), std::sin(t) * r * .8f});
      }
      return Painted(Tube(Fillet(path, .03f), .012f, 6), {0x3D2A1C, .5f});
    }
    case 1: {  // a sodden clump of paper
      std::vector<Ball> balls;
      for (int i = 0; i < 5; ++i) balls.push_back({{rng.Range(-.09f, .09f), 0, rng.Range(-.07f, .07f)}, .06f});
      return Painted(Blobs(balls, .04f, .02f, 500), {0xE6DDB8, .3f, 0, .05f});
    }
    default:  // a scrap of peel
      return Painted(Slab(RoundedRectangle({.1f, .045f}, .04f), .015f, .01f), {0xFFB21E, .6f, 0, .12f}, TurnX(90));
  }
}

// The handles all end near y = 2.14, so the three looks suit the same animation and icon framing.
// A number other than 0 or 1 gets the flanged one.
Model PlungerLook(int tool) {
  Model plunger;
  switch (tool) {
    case 0:  // the classic: a red dome cup and a wooden handle
      plunger.Add(Lathe({{.42f, 0}, {.42f, .05f}, {.38f, .2f}, {.25f, .34f}, {.1f, .4f}, {0, .4f}}, .04f, 36),
                  {0xFF2E44, .9f, 0, .08f});
      plunger.Add(Torus(.41f, .04f, 36, 8), {0xD81F38, .85f}, At(0, .03f, 0));
      plunger.Add(Puck(.06f, .06f, .02f, 14), {0xD81F38, .85f}, At(0, .43f, 0));
      plunger.Add(Puck(.045f, .8f, .02f, 14), paint::kWood, At(0, 1.25f, 0));
      plunger.Add(Sphere(.07f, 12), paint::kWood, At(0, 2.07f, 0));
      break;
    case 1:  // bellows: stacked rings in sunny yellow with a grape grip
      for (int ring = 0; ring < 5; ++ring) {
        // Ring centres are about .1 apart while the tubes are .11 thick, so neighbours overlap and
        // the bellows shows no gaps.
        const float y = .07f + static_cast<float>(ring) * .09f;
        plunger.Add(Torus(.34f - static_cast<float>(ring) * .045f, .055f, 32, 8), paint::kSunny, At(0, y, 0));
      }
      plunger.Add(Lathe({{.4f, 0}, {.4f, .04f}, {.3f, .06f}, {0, .06f}}, .02f, 32), {0xFFAE1E, .9f, 0, .1f});
      plunger.Add(Puck(.05f, .78f, .02f, 14), paint::kMilk, At(0, 1.25f, 0));
      plunger.Add(Puck(.075f, .2f, .04f, 14), paint::kGrape, At(0, 1.95f, 0));
      break;
    default:  // flanged: a blue cup with a skirt and a T grip
      plunger.Add(Lathe({{.2f, -.02f}, {.26f, .04f}, {.44f, .1f}, {.4f, .24f}, {.22f, .38f}, {0, .42f}}, .04f, 36),
                  {0x1F9BFF, .9f, 0, .08f});
      plunger.Add(Torus(.43f, .035f, 36, 8), {0x35C8FF, .9f, 0, .12f}, At(0, .11f, 0));
      plunger.Add(Puck(.045f, .8f, .02f, 14), paint::kChrome, At(0, 1.25f, 0));
      plunger.Add(RoundBox({.3f, .055f, .055f}, .05f), paint::kCandyfloss, At(0, 2.08f, 0));
      break;
  }
  return plunger;
}

}  // namespace PumpTheSink
