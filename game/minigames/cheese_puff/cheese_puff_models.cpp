/*
 * Builds the meshes of the cheese puff scene from rounded boxes, tubes, lathed profiles and pucks,
 * each painted as it is added. Each function returns a fresh model in its own local space and
 * keeps no state, so the scene can place, scale and repeat them freely. Heights are worked out
 * from the table top or from a tool's mouth, so a part moved alone can come apart from its
 * neighbours.
 */
#include "game/minigames/cheese_puff/cheese_puff_models.h"

#include "art/noise.h"
#include "art/palette.h"
#include "art/shapes/placement.h"
#include "art/shapes/primitives.h"
#include "engine/core/random.h"

namespace MiniGame::CheesyPuff_Minigame::CheesyPuff_Scripts {

using namespace engine;
using namespace art;

namespace {

constexpr Paint kLacquer{0xF6F1EA, .6f, 0, .1f};
constexpr Paint kWalnutDark{0x8A4E2A, .35f};
constexpr Paint kPuff{0xFF7A00, .2f};
constexpr Paint kPuffDust{0xFFA21F, .1f};

}  // namespace

// Box sizes are half extents: the centre sits .07 below kTableTop and the box is .07 high each
// way, so its upper face lands on kTableTop.
Model TableTop() { return Painted(RoundBox({1.45f, .07f, 1.05f}, .06f, 3), kLacquer, At(0, kTableTop - .07f, 0)); }

Model TableFrame() {
  Model table;
  table.Add(RoundBox({1.38f, .04f, .98f}, .03f), kWalnutDark, At(0, kTableTop - .17f, 0));
  table.Add(RoundBox({1.25f, .035f, .85f}, .03f), kLacquer, At(0, .28f, 0));
  for (const float x : {-1.22f, 1.22f}) {
    for (const float z : {-.82f, .82f}) {
      // The legs end at .88, a little above the underside of the top at .86, so no gap shows
      // between them.
      table.Add(Lathe({{.0f, 0}, {.07f, 0}, {.09f, .4f}, {.07f, .8f}, {.08f, .88f}, {0, .88f}}, .02f, 16), kWalnutDark,
                At(x, 0, z));
    }
  }
  return table;
}

Model Sofa() {
  constexpr Paint kCover{0x1FB9D6, .1f}, kShade{0x17A0C8, .1f}, kPiping{0x9BEEF5, .3f, 0, .08f};
  Model sofa = Painted(RoundBox({3.2f, .28f, .75f}, .12f, 2), kShade, At(0, .38f, .75f));
  for (int i = -1; i <= 1; ++i) {
    // Cushions are 1.0 wide and stand 1.02 apart, which leaves a .02 seam: the left one ends at x
    // -.52 and the middle one starts at -.5.
    const float x = 1.02f * static_cast<float>(i);
    sofa.Add(RoundBox({.5f, .17f, .62f}, .15f, 3), kCover, At(x, .8f, .62f));
    sofa.Add(Tube({{x - .46f, .97f, .02f}, {x + .46f, .97f, .02f}}, .025f, 6), kPiping);
    sofa.Add(RoundBox({.5f, .55f, .2f}, .18f, 3), kCover, At(x, 1.55f, 1.3f) * TurnX(-10));
  }
  for (const float side : {-1.f, 1.f}) {
    // The arms' inner faces are at 1.9 - .32 = 1.58, just outside the cushions, which end at 1.52.
    sofa.Add(RoundBox({.32f, .5f, .78f}, .28f, 3), kShade, At(side * 1.9f, .85f, .75f));
    sofa.Add(Tube({{side * 1.9f, 1.35f, 0}, {side * 1.9f, 1.36f, 1.4f}}, .03f, 6), kPiping);
  }
  sofa.Add(RoundBox({.32f, .3f, .1f}, .14f, 3), {0xFFCB33, .15f}, At(-1.15f, 1.35f, 1.02f) * TurnZ(12) * TurnX(-18));
  sofa.Add(RoundBox({.28f, .27f, .1f}, .13f, 3), {0xC29BFF, .15f}, At(1.2f, 1.3f, 1.02f) * TurnZ(-10) * TurnX(-18));
  return sofa;
}

Model Remotes() {
  Model remotes = Painted(RoundBox({.07f, .025f, .26f}, .025f, 2), paint::kInk);
  for (int row = 0; row < 4; ++row) {
    for (const float x : {-.03f, .03f}) {
      remotes.Add(Puck(.014f, .008f, .004f, 8), paint::kMilk, At(x, .026f, -.12f + .07f * static_cast<float>(row)));
    }
  }
  remotes.Add(Puck(.025f, .008f, .004f, 10), paint::kCherry, At(0, .026f, .19f));
  // Every piece of the game pad is placed through this matrix, so the pad moves and turns as one.
  const Mat4 pad = At(-.1f, 0, .68f) * TurnY(95);
  remotes.Add(Painted(RoundBox({.2f, .04f, .1f}, .04f, 2), paint::kGrape), pad);
  for (const float x : {-.2f, .2f})
    remotes.Add(Painted(Sphere(.1f, 12), paint::kGrape, Size(1, .45f, 1.1f)), pad * At(x, 0, -.04f));
  remotes.Add(Puck(.03f, .012f, .006f, 10), paint::kSunny, pad * At(.1f, .045f, 0));
  remotes.Add(Puck(.03f, .012f, .006f, 10), paint::kMint, pad * At(-.1f, .045f, 0));
  return remotes;
}

Model CheesePuff(int seed) {
  // A capsule, bent into a curl and covered in knobs.
  Model puff = Painted(RoundBox({.085f, .042f, .042f}, .04f, 4), kPuff);
  // The seed picks one of three bends, 2.5, 3.3 or 4.1. At the tip, x = .085, the bend pushes z by
  // about .018 for the first and .030 for the last.
  const float curl = 2.5f + .8f * static_cast<float>(seed % 3);
  const auto phase = static_cast<float>(seed) * 1.7f;
  puff.Warp([curl, phase](Vec3 p) {
    // The factor runs from .86 to 1.14 and scales only the distance from the long axis. The x of
    // each point stays as it was, so the knobs change neither the puff's length nor the bend added
    // after them.
    const float knobs = 1 + .14f * std::sin(p.x * 110 + phase) * std::sin(p.y * 95 + phase) * std::sin(p.z * 100);
    const Vec3 centre{p.x, 0, 0};
    Vec3 q = centre + (p - centre) * knobs;
    q.z += curl * q.x * q.x;
    return q;
  });
  puff.PaintBy([](Vec3 p) { return p.y > .025f ? kPuffDust : kPuff; });
  return puff;
}

Model SnackBag() {
  Model bag = Painted(RoundBox({.42f, .09f, .3f}, .08f, 3), {0xE8323C, .9f, .2f, .2f});
  bag.Warp([](Vec3 p) {
    // Goes from 0 at the closed end to 1 at the mouth. There a point at y .09 rises to .184 while
    // one at -.09 drops only to -.104, so the bag gapes mostly upward.
    const float open = SmoothStep(-.2f, .42f, p.x);
    return Vec3(p.x, p.y * (1 + open * .6f) + open * .04f, p.z * (1 + open * .15f));
  });
  bag.Add(RoundBox({.22f, .005f, .16f}, .004f), {0xFFD226, .8f}, At(-.05f, .1f, 0));
  bag.Add(RoundBox({.03f, .1f, .31f}, .02f), {0xC0202A, .9f, .2f}, At(-.44f, 0, 0));
  return bag;
}

Model Bowl(Paint paint) {
  // The profile climbs the outside to the rim and comes back down the inside, which gives the bowl
  // a wall and a floor with thickness.
  return Painted(
      Lathe({{0, .02f}, {.12f, 0}, {.2f, .06f}, {.26f, .2f}, {.24f, .21f}, {.18f, .08f}, {0, .07f}}, .01f, 28), paint);
}

Model Collector() {
  Model tool;
  const Paint shell{0xFFCE1F, .9f, 0, .2f};
  tool.Add(TaperedTube({{0, .02f, 0}, {0, .3f, .12f}, {0, .55f, .3f}}, .07f, .12f, 16), {0x363C72, .6f});
  // The scene puts the collector's MagnetPointEnd at this bin's centre, so the two positions have
  // to change together.
  tool.Add(Puck(.2f, .2f, .04f, 24), paint::kGlass, At(0, .72f, .42f) * TurnX(58));
  tool.Add(RoundBox({.17f, .16f, .22f}, .09f, 3), shell, At(0, .95f, .72f) * TurnX(58));
  tool.Add(BentTube({{0, 1.02f, .95f}, {0, 1.35f, .9f}, {0, 1.3f, .55f}}, .12f, .055f), shell);
  tool.Add(Torus(.075f, .02f, 24, 8), {0x363C72, .6f}, At(0, .03f, 0));
  return tool;
}

Model StickVacuum() {
  Model tool;
  const Paint body{0x8A55F0, .85f, 0, .16f};
  tool.Add(RoundBox({.45f, .07f, .16f}, .06f, 3), body, At(0, .08f, 0));
  tool.Add(RoundBox({.42f, .02f, .04f}, .015f), {0x363C72, .6f}, At(0, .015f, -.1f));
  tool.Add(Puck(.07f, .07f, .02f, 16), {0x363C72, .6f}, At(0, .18f, .04f) * TurnX(-60));
  // The wand leans right and toward the viewer, so that the head stays in sight.
  tool.Add(Tube({{0, .2f, 0}, {.35f, 1.3f, -1}, {.7f, 2.4f, -2}}, .045f, 12), paint::kChrome);
  // Centred on the wand's middle point and turned to follow its slope; the bin below shares the
  // same turn.
  tool.Add(RoundBox({.12f, .2f, .14f}, .09f, 3), body, At(.35f, 1.3f, -1) * TurnZ(-18) * TurnX(-42));
  tool.Add(Puck(.11f, .17f, .04f, 20), paint::kGlass, At(.26f, 1.05f, -.72f) * TurnZ(-18) * TurnX(-42));
  tool.Add(BentTube({{.7f, 2.4f, -2}, {.78f, 2.7f, -2.2f}, {.9f, 2.6f, -2.45f}}, .1f, .06f), {0x363C72, .6f});
  return tool;
}

}  // namespace MiniGame::CheesyPuff_Minigame::CheesyPuff_Scripts
