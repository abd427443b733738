/*
 * Builds the dishes, brushes and sink furniture out of primitive shapes, each function returning a
 * finished Model by value. Parts are added with a paint and a placement matrix, and the rightmost
 * factor of a matrix product acts first. Bends and stretches come last, so that they carry trims
 * and body along together. The scene relies on some of the heights and radii here, such as the
 * plate's foot and the worktop's top, so a change of size has to be followed there.
 */
#include "game/minigames/dish_brushing/dish_brushing_models.h"

#include "art/palette.h"
#include "art/props/props.h"
#include "art/shapes/placement.h"
#include "art/shapes/primitives.h"

namespace MiniGame::BrushingDishes_Minigame::BrushingDishes_Scripts {

using namespace engine;
using namespace art;

namespace {

/// A plate's cross-section: a foot, a flat well at y = 0, and a rim that rises to the edge.
const std::vector<Vec2> kPlateProfile{{0, -.08f},    {.7f, -.08f}, {.74f, -.05f}, {.98f, -.02f}, {1.36f, .12f},
                                      {1.42f, .14f}, {1.4f, .17f}, {1.3f, .15f},  {1.02f, .03f}, {0, .0f}};

}  // namespace

// The profile starts and ends on the axis, running out along the underside and back over the top,
// so the turned body is closed. The second ring sits on the outer edge and makes the full radius
// 1.43.
Model Plate(Paint body, Paint rim) {
  Model plate = Painted(Lathe(kPlateProfile, .02f, 48), body);
  plate.Add(Torus(1.24f, .018f, 64, 6), rim, At(0, .105f, 0));
  plate.Add(Torus(1.4f, .03f, 64, 8), rim, At(0, .15f, 0));
  return plate;
}

Model Platter(Paint body, Paint rim) {
  Model platter = Painted(Lathe(kPlateProfile, .02f, 48), body);
  for (int i = 0; i < 16; ++i) {
    const float angle = kTau * static_cast<float>(i) / 16;
    // Sixteen flattened beads, 22.5 degrees apart, make the scalloped edge.
    platter.Add(Sphere(.07f, 10), rim, At(std::cos(angle) * 1.4f, .16f, std::sin(angle) * 1.4f) * Size(1, .5f, 1));
  }
  platter.Add(Torus(1.18f, .02f, 64, 6), rim, At(0, .09f, 0));
  // Warping after the beads and ring are in place keeps them on the rim. The bead circle of radius
  // 1.4 becomes 1.57 in x and 1.29 in z. The move lets the result leave without a copy.
  return std::move(platter.Warp([](Vec3 p) { return Vec3(p.x * 1.12f, p.y, p.z * .92f); }));
}

// Skins 0 and 1 have their own branch; any other number gives the sponge.
Model DishBrush(int skin) {
  Model brush;
  if (skin == 0) {
    // A round head of white bristles on a long pink handle.
    brush.Add(Puck(.24f, .05f, .03f, 32), paint::kAzure, At(0, .21f, 0));
    brush.Add(Spin({{0, 0}, {.28f, 0}, {.29f, .16f}, {0, .16f}}, 32), {0xFFFFFF, .3f, 0, .1f});
    for (int i = 0; i < 14; ++i) {
      const float angle = kTau * static_cast<float>(i) / 14;
      brush.Add(Puck(.03f, .015f, .01f, 8), {0xE3EEFF, .3f}, At(std::cos(angle) * .29f, .04f, std::sin(angle) * .29f));
    }
    brush.Add(TaperedTube({{.15f, .26f, -.15f}, {.55f, .5f, -.55f}, {.9f, .7f, -.9f}}, .07f, .09f), paint::kCandyfloss);
    brush.Add(Torus(.06f, .025f, 16, 6), paint::kSunny, At(.95f, .72f, -.95f) * TurnX(90) * TurnZ(45));
  } else if (skin == 1) {
    // The drop acts before the scaling, so it lowers the scrubber by .4 * .42 = .168.
    brush.Add(ScrubBrush(paint::kSunny, paint::kGrape), TurnY(-45) * Size(.42f) * At(0, -.4f, 0));
  } else {
    // A sponge on a wand.
    brush.Add(Sponge({0xFF7F1F, .3f}), TurnY(-45) * Size(.55f));
    brush.Add(Tube({{.05f, .35f, -.05f}, {.6f, .6f, -.6f}, {.95f, .75f, -.95f}}, .07f), paint::kLagoon);
    brush.Add(Sphere(.1f), paint::kMilk, At(.97f, .76f, -.97f));
  }
  return brush;
}

Model Sink(Paint worktop) {
  Model sink;
  const float half = 1.75f;
  // The worktop is a frame of slabs round the basin.
  const float outer = 6;
  // Box sizes are half extents. This slab is (6 - 1.75) / 2 = 2.125 deep each way about z =
  // -3.875, so it spans -6 to -1.75 and meets the basin's edge. Its top is at .55 + .1 = .65, the
  // height at which the scene stands its props.
  sink.Add(RoundBox({outer, .1f, (outer - half) / 2}, .04f), worktop, At(0, .55f, -(outer + half) / 2));
  sink.Add(RoundBox({outer, .1f, (outer - half) / 2}, .04f), worktop, At(0, .55f, (outer + half) / 2));
  sink.Add(RoundBox({(outer - half) / 2, .1f, half}, .04f), worktop, At(-(outer + half) / 2, .55f, 0));
  sink.Add(RoundBox({(outer - half) / 2, .1f, half}, .04f), worktop, At((outer + half) / 2, .55f, 0));
  // The basin: a floor and four walls of brushed steel, with a rolled lip.
  const Paint steel{0xE3ECFF, .85f, .5f, .04f};
  // Centred .03 down with a half height of .03, the floor has its upper face at y = 0.
  sink.Add(RoundBox({half, .03f, half}, .02f), steel, At(0, -.03f, 0));
  for (const float side : {-1.f, 1.f}) {
    sink.Add(RoundBox({half, .3f, .03f}, .02f), steel, At(0, .3f, side * half));
    sink.Add(RoundBox({.03f, .3f, half}, .02f), steel, At(side * half, .3f, 0));
  }
  sink.Add(Puck(.16f, .02f, .01f, 24), {0x8E9AC8, .8f, .8f}, At(1.2f, .005f, 1.2f));
  // The first corner is repeated at the end to close the lip into a loop.
  sink.Add(BentTube({{-half - .05f, .62f, half + .05f},
                     {half + .05f, .62f, half + .05f},
                     {half + .05f, .62f, -half - .05f},
                     {-half - .05f, .62f, -half - .05f},
                     {-half - .05f, .62f, half + .05f}},
                    .1f, .05f),
           paint::kChrome);
  // The tap.
  sink.Add(Puck(.14f, .06f, .02f, 20), paint::kChrome, At(0, .7f, half + .35f));
  // The spout rises behind the basin and comes forward to z = 1.6, inside the back wall at 1.75.
  sink.Add(BentTube({{0, .7f, half + .35f}, {0, 1.45f, half + .35f}, {0, 1.45f, half - .15f}, {0, 1.2f, half - .15f}},
                    .22f, .07f),
           paint::kChrome);
  for (const float side : {-1.f, 1.f}) {
    sink.Add(Puck(.1f, .05f, .02f, 16), paint::kChrome, At(side * .45f, .72f, half + .35f));
    sink.Add(RoundBox({.03f, .02f, .1f}, .015f), side < 0 ? Paint(0x1F9BFF) : Paint(0xFF2E44),
             At(side * .45f, .8f, half + .3f));
  }
  return sink;
}

Model TeaTowel(Paint cloth, Paint band) {
  Model towel = Painted(RoundBox({.6f, .035f, .4f}, .03f, 2), cloth, At(0, .035f, 0));
  // The bands are larger than the cloth by .005 in x and .002 in y, so their faces stand just
  // proud of it and don't coincide with it.
  for (const float z : {-.26f, .26f}) towel.Add(RoundBox({.605f, .037f, .06f}, .03f, 2), band, At(0, .035f, z));
  towel.Add(Painted(RoundBox({.6f, .03f, .2f}, .03f, 2), cloth, At(0, .1f, -.18f) * TurnX(-4)));
  // One ripple goes through cloth, bands and fold together, so they stay in contact.
  towel.Warp([](Vec3 p) { return p + Vec3(0, .012f * std::sin(p.x * 9 + p.z * 4), 0); });
  return towel;
}

Model UtensilJar(Paint jar) {
  // The profile climbs the outside, crosses the lip and comes down inside to y = .06, which leaves
  // the jar hollow.
  Model set = Painted(Lathe({{0, 0}, {.26f, 0}, {.28f, .55f}, {.23f, .55f}, {.21f, .06f}, {0, .06f}}, .03f, 28), jar);
  const Paint wood{0xE9A85F, .35f, 0, .06f};
  for (const float lean : {-14.f, 2.f, 16.f}) {
    // The foot shifts by .006 per degree of lean: 16 degrees put it at x = .096, inside the inner
    // radius of .21. The handle and bowl share this matrix and so lean as one.
    const Mat4 place = At(lean * .006f, .08f, 0) * TurnZ(lean);
    set.Add(Tube({{0, 0, 0}, {0, .95f, 0}}, .025f, 6), wood, place);
    set.Add(Painted(Sphere(.09f, 10), wood, At(0, 1.02f, 0) * Size(1, 1.3f, .5f)), place);
  }
  set.Add(Tube({{.05f, .1f, .06f}, {.12f, 1.05f, .06f}}, .02f, 6), paint::kChrome);
  set.Add(Torus(.09f, .012f, 16, 4), paint::kChrome, At(.13f, 1.13f, .06f) * TurnZ(-8) * Size(1, 1.6f, 1) * TurnX(90));
  return set;
}

Model CleanStack(Paint glaze, Paint band) {
  Model stack;
  for (int i = 0; i < 3; ++i) {
    // A plate is .26 high from foot to rim band, or .0676 at this scale, so steps of .07 keep the
    // plates from cutting into each other.
    stack.Add(Plate(glaze, band),
              At(0, .07f * static_cast<float>(i), 0) * TurnY(17.f * static_cast<float>(i)) * Size(.26f));
  }
  return stack;
}

}  // namespace MiniGame::BrushingDishes_Minigame::BrushingDishes_Scripts
