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

Model TableTop() { return Painted(RoundBox({1.45f, .07f, 1.05f}, .06f, 3), kLacquer, At(0, kTableTop - .07f, 0)); }

Model TableFrame() {
  Model table;
  table.Add(RoundBox({1.38f, .04f, .98f}, .03f), kWalnutDark, At(0, kTableTop - .17f, 0));
  table.Add(RoundBox({1.25f, .035f, .85f}, .03f), kLacquer, At(0, .28f, 0));
  for (const float x : {-1.22f, 1.22f}) {
    for (const float z : {-.82f, .82f}) {
      table.Add(Lathe({{.0f, 0}, {.07f, 0}, {.09f, .4f}, {.07f, .8f}, {.08f, .88f}, {0, .88f}}, .02f, 16), kWalnutDark,
                At(x, 0, z));
    }
  }
  return table;
}

Model CheesePuff(int seed) {
  // A capsule, bent into a curl and covered in knobs.
  Model puff = Painted(RoundBox({.085f, .042f, .042f}, .04f, 4), kPuff);
  const float curl = 2.5f + .8f * static_cast<float>(seed % 3);
  const auto phase = static_cast<float>(seed) * 1.7f;
  puff.Warp([curl, phase](Vec3 p) {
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
    const float open = SmoothStep(-.2f, .42f, p.x);
    return Vec3(p.x, p.y * (1 + open * .6f) + open * .04f, p.z * (1 + open * .15f));
  });
  bag.Add(RoundBox({.22f, .005f, .16f}, .004f), {0xFFD226, .8f}, At(-.05f, .1f, 0));
  bag.Add(RoundBox({.03f, .1f, .31f}, .02f), {0xC0202A, .9f, .2f}, At(-.44f, 0, 0));
  return bag;
}

Model Bowl(Paint paint) {
  return Painted(
      Lathe({{0, .02f}, {.12f, 0}, {.2f, .06f}, {.26f, .2f}, {.24f, .21f}, {.18f, .08f}, {0, .07f}}, .01f, 28), paint);
}

Model Collector() {
  Model tool;
  const Paint shell{0xFFCE1F, .9f, 0, .2f};
  tool.Add(TaperedTube({{0, .02f, 0}, {0, .3f, .12f}, {0, .55f, .3f}}, .07f, .12f, 16), {0x363C72, .6f});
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
  tool.Add(RoundBox({.12f, .2f, .14f}, .09f, 3), body, At(.35f, 1.3f, -1) * TurnZ(-18) * TurnX(-42));
  tool.Add(Puck(.11f, .17f, .04f, 20), paint::kGlass, At(.26f, 1.05f, -.72f) * TurnZ(-18) * TurnX(-42));
  tool.Add(BentTube({{.7f, 2.4f, -2}, {.78f, 2.7f, -2.2f}, {.9f, 2.6f, -2.45f}}, .1f, .06f), {0x363C72, .6f});
  return tool;
}

}  // namespace MiniGame::CheesyPuff_Minigame::CheesyPuff_Scripts
