/*
 * Builds the stall's models from simple solids, each function returning a finished one. Plain
 * parts take a single paint, while the cone and the floss are coloured point by point from
 * position. The lumps come from generators with given seeds, so the same call gives the same
 * shape. Heights and sockets must agree with the header's constants, by which the scene places
 * cones and spinner.
 */
#include "game/minigames/cotton_candy/cotton_candy_models.h"

#include "art/noise.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/random.h"

namespace CottonCandyModels {

using namespace engine;
using namespace art;

namespace {

constexpr Paint kPaper{0xFFF9F2, .35f, 0, .12f};
constexpr Paint kPinkPaper{0xFF6FAE, .4f, 0, .06f};
constexpr Paint kCartRed{0xFF4F7B, .85f};
constexpr Paint kCartCream{0xFFF4E2, .7f, 0, .1f};
// Spun sugar lets light through, so its shaded side glows.
constexpr Paint kSugar{0xFFA3D2, 0, 0, .3f};
const Color kPaleSugar = Rgb(0xFFE0F0);

/// Fine pale strands wound round the upright axis, as the floss is wound round its stick, over deeper tufts.
Model Tufted(Model model, int seed) {
  return std::move(model.PaintBy([seed](Vec3 p) {
    const float around = std::atan2(p.z, p.x);
    const float wobble = 2.5f * Noise(p * 2.5f, seed);
    // Height counts far more than angle here, so the noise changes quickly upwards and slowly
    // around, which draws it out into thin, nearly level strands. The wobble bends them. Each of
    // the three noises has its own seed, so their patterns don't coincide.
    const float strand = Noise(Vec3(p.y * 55 + wobble, around * 4, 0), seed + 1);
    const float tuft = Noise(p * 6.f, seed + 2);
    Paint paint = kSugar;
    const float shade = .9f + .16f * tuft;
    // No pale below .4 and at most .7 of it from .85 up; a strand of .625 is halfway, so it gets
    // .35.
    paint.color =
        Lerp(kSugar.color, kPaleSugar, .7f * glm::smoothstep(.4f, .85f, strand)) * Color{shade, shade, shade, 1};
    return paint;
  }));
}

}  // namespace

Model PaperCone() {
  Model cone = Painted(
      Lathe({{0, 0}, {.03f, .02f}, {.13f, kConeLength}, {.11f, kConeLength + .02f}, {0, kConeLength}}, .015f, 24),
      kPaper);
  return std::move(cone.PaintBy([](Vec3 p) {
    // The angle as a share of a turn, shifted with height so the stripe climbs: 2.75 turns over
    // the cone's 1.25. Taking off the floor also brings negative angles into 0 to 1, as -.25
    // becomes .75, and the first .38 is pink.
    const float turn = std::atan2(p.z, p.x) / kTau + p.y * 2.2f;
    return turn - std::floor(turn) < .38f ? kPinkPaper : kPaper;
  }));
}

Model FlossCore(int seed) {
  Rng rng(static_cast<uint64_t>(seed));
  // Broad soft lumps, well melted: the tufts round it give the fuzz.
  std::vector<Ball> balls{{Vec3(0), .34f}};
  // Centred .27 out, even the smallest lump reaches in to .15, well inside the middle ball's .34,
  // so none floats free.
  for (int i = 0; i < 24; ++i) balls.push_back({rng.OnSphere() * .27f, rng.Range(.12f, .18f)});
  return Tufted(Blobs(balls, .12f, .02f, 3000), seed);
}

Model BowlFloss() {
  std::vector<Ball> balls;
  Rng rng(4);
  for (int i = 0; i < 22; ++i) {
    // Centres lie about .12 apart on the ring, less than two of the smallest radii (.2), so
    // neighbours overlap and the ring closes.
    const float angle = kTau * static_cast<float>(i) / 22;
    balls.push_back(
        {Vec3(std::cos(angle) * .42f, 1.12f + rng.Range(0.f, .05f), std::sin(angle) * .42f), rng.Range(.1f, .15f)});
  }
  return Tufted(Blobs(balls, .06f, .025f, 3000), 9);
}

Model SugarAndLid() {
  // The radius of .26 must stay under the .3 of `JarGlass`.
  Model jar = Painted(Puck(.26f, .17f, .05f, 24), {0xFF6FB5, .3f, 0, .12f}, At(0, .19f, 0));
  jar.Add(Puck(.25f, .05f, .02f, 24), paint::kGold, At(0, .62f, 0));
  return std::move(jar.Add(Sphere(.05f, 10), paint::kGold, At(0, .7f, 0)));
}

Model JarGlass() {
  return Painted(Lathe({{0, 0}, {.3f, 0}, {.3f, .52f}, {.24f, .58f}, {0, .58f}}, .04f, 24), {0xE8F8FF, 1, .2f, .05f});
}

Model ConeStand() {
  Model stand = Painted(RoundBox({.32f, .09f, .26f}, .05f), paint::kWood, At(0, .09f, 0));
  return std::move(stand.Add(Torus(.07f, .025f, 20, 6), paint::kChrome, At(kStandSocket)));
}

Model Machine() {
  // Candy stripes down the cart, each a rounded board of its own.
  Model cart = Painted(RoundBox({.9f, .45f, .55f}, .08f), kCartCream, At(0, .5f, 0));
  for (int board = 0; board < 6; ++board) {
    // Centres run from -.75 to .75, and the depth sets each board slightly proud of the cart's
    // front.
    cart.Add(RoundBox({.075f, .4f, .03f}, .025f), kCartRed, At(-.75f + .3f * board, .5f, -.56f));
  }
  cart.Add(RoundBox({.96f, .05f, .6f}, .03f), paint::kGold, At(0, .98f, 0));
  cart.Add(RoundBox({.96f, .05f, .6f}, .03f), paint::kGold, At(0, .06f, 0));
  for (const float x : {-.7f, .7f}) cart.Add(Puck(.1f, .05f, .03f, 16), paint::kRubber, At(x, .05f, -.45f) * TurnX(90));
  // The bowl, wide and shallow, on the cart's top.
  cart.Add(
      Lathe({{0, 1}, {.25f, 1}, {.66f, 1.05f}, {.74f, 1.34f}, {.7f, 1.36f}, {.62f, 1.1f}, {.2f, 1.06f}, {0, 1.06f}},
            .02f, 40),
      paint::kChrome);
  // Covers the bowl's lip, which lies between radius .7 and .74 at heights 1.34 to 1.36.
  cart.Add(Torus(.72f, .035f, 40, 8), paint::kCandyfloss, At(0, 1.35f, 0));
  for (const Vec3& holder : kHolders) {
    cart.Add(Puck(.03f, .12f, .01f, 10), paint::kChrome, At(holder + Vec3(0, -.12f, 0)));
    cart.Add(Torus(.08f, .025f, 20, 6), paint::kChrome, At(holder + Vec3(0, .02f, 0)));
  }
  return cart;
}

Model SpinnerHead() {
  Model head = Painted(Puck(.16f, .05f, .02f, 20), paint::kGold);
  for (int i = 0; i < 6; ++i) {
    // Moved out first, then turned about the axis. The other order would leave all six beads in
    // one place.
    head.Add(Sphere(.03f, 8), paint::kMilk, TurnY(60.f * i) * At(.14f, .05f, 0));
  }
  return head;
}

}  // namespace CottonCandyModels
