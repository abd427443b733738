#include "game/minigames/dust_blowing/dust_blowing_models.h"

#include "art/props/props.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/random.h"

namespace BlowClean {

using namespace engine;
using namespace art;

namespace {

constexpr float kPitch = .325f;  // one key and its gap, along x and z
constexpr float kBaseY = -.16f;  // the base's underside, on the desk
constexpr Paint kCasing{0xB8C4E6, .75f, .55f, .06f};
constexpr Paint kWell{0x2E2F4E, .4f};
constexpr Paint kKey{0x3B3D63, .55f, 0, .04f};
constexpr Paint kLetter{0xE6ECFF, .3f, 0, .5f};

/// Chiclet rows from the space bar to the function keys: how many plain keys, and the widths (in keys) of the wider
/// ones at the row's two ends, which fill the row out to 14 keys.
struct KeyRow {
  int plain;
  float left, right;
  float depth;  ///< Share of a full key's depth.
};
constexpr KeyRow kKeyRows[] = {
    {4, 1.5f, 2.5f, 1},  // the space bar row: its middle key is the bar
    {10, 2.2f, 1.8f, 1}, {11, 1.7f, 1.3f, 1}, {12, 1, 1, 1}, {13, 1, 0, 1}, {14, 0, 0, .6f},
};

/// A flat stroke of a key's letter, facing up from its top, centred on that (x, z).
Model Stroke(Vec2 center, Vec2 half) {
  return Sheet({center.x - half.x, kKeyTopY + .004f, center.y + half.y}, {2 * half.x, 0, 0}, {0, 0, -2 * half.y},
               {1, 1});
}

void AddKey(Model& base, Rng& rng, float x, float z, float width, float depth, bool letter) {
  const float half = width * kPitch / 2 - .03f, halfDepth = depth * kPitch / 2 - .03f;
  base.Add(RoundBox({half, .03f, halfDepth}, .025f, 1), kKey, At(x, kKeyTopY - .03f, z));
  if (!letter) return;
  // A small glyph of two strokes, different on each key: printed on it, so flat.
  const float a = rng.Range(-.035f, .035f);
  base.Add(Stroke({x - .02f, z + .03f + a * .3f}, {.035f, .008f}), kLetter);
  base.Add(Stroke({x - .02f + a, z + .01f}, {.008f, .03f}), kLetter);
}

Model Keys() {
  Model keys;
  Rng rng(3);
  float z = kBaseZ - .15f;
  for (const KeyRow& row : kKeyRows) {
    float x = -7 * kPitch;
    if (row.depth < 1) z -= kPitch * (1 - row.depth) / 2;  // a thin row keeps the same gap to the one before
    const auto put = [&](float width, bool letter) {
      if (width <= 0) return;
      AddKey(keys, rng, x + width * kPitch / 2, z, width, row.depth, letter);
      x += width * kPitch;
    };
    put(row.left, false);
    if (row.plain == 4) {  // two, the bar, two
      put(1, true), put(1, true), put(6, false), put(1, true), put(1, true);
    } else {
      for (int i = 0; i < row.plain; ++i) put(1, true);
    }
    put(row.right, false);
    z += kPitch;
  }
  return keys;
}

Model Lid() {
  // Built standing on the hinge at the origin, its screen facing -z.
  constexpr float kHalfWidth = 2.5f, kHeight = 3.1f;
  Model lid = Painted(RoundBox({kHalfWidth, kHeight / 2, .06f}, .06f, 3), kCasing, At(0, kHeight / 2, 0));
  lid.Add(RoundBox({kHalfWidth - .06f, kHeight / 2 - .06f, .01f}, .05f, 2), Paint(0x1C1D33, .9f),
          At(0, kHeight / 2, -.06f));
  // The screen: a sky wallpaper with hills, a sun and two windows.
  lid.Add(RoundBox({kHalfWidth - .2f, kHeight / 2 - .24f, .01f}, .03f, 1), Paint(0x8FD8FF, .9f, 0, .55f),
          At(0, kHeight / 2 + .04f, -.07f));
  lid.Add(Puck(1.2f, .01f, .005f, 40), Paint(0x7BE08A, .9f, 0, .45f),
          At(-1.1f, .38f, -.08f) * TurnX(90) * Size(1, 1, .55f));
  lid.Add(Puck(1.5f, .01f, .005f, 40), Paint(0x4CC97A, .9f, 0, .45f),
          At(1.0f, .3f, -.085f) * TurnX(90) * Size(1, 1, .5f));
  lid.Add(Puck(.32f, .01f, .005f, 28), Paint(0xFFE066, .9f, 0, .8f), At(1.6f, 2.35f, -.085f) * TurnX(90));
  for (const auto& [x, y, tint] : {std::tuple{-.9f, 1.95f, 0xFFFFFFu}, std::tuple{.1f, 1.55f, 0xFFE3F0u}}) {
    lid.Add(RoundBox({.62f, .42f, .01f}, .05f, 1), Paint(tint, .9f, 0, .5f), At(x, y, -.09f));
    lid.Add(RoundBox({.62f, .07f, .012f}, .04f, 1), Paint(0x9A7BFF, .9f, 0, .5f), At(x, y + .36f, -.095f));
  }
  lid.Add(Puck(.03f, .01f, .005f, 10), Paint(0x111111, .9f), At(0, kHeight - .09f, -.075f) * TurnX(90));
  return lid;
}

}  // namespace

Model Laptop() {
  Model base = Painted(RoundBox({kBaseHalf.x, .08f, kBaseHalf.y}, .07f, 3), kCasing, At(0, kBaseY + .08f, kBaseZ));
  // The well the keys sit in, and the touch pad in front of it.
  base.Add(RoundBox({7 * kPitch + .06f, .02f, .96f}, .05f, 2), kWell, At(0, -.015f, kBaseZ + .61f));
  base.Add(RoundBox({1.05f, .012f, .58f}, .06f, 2), Paint(0xA9B5DA, .85f, .4f, .06f), At(0, -.002f, kBaseZ - 1.22f));
  // A glowing power light.
  base.Add(Puck(.04f, .012f, .005f, 12), Paint(0x6BFF9E, .9f, 0, .9f), At(2.2f, 0, kBaseZ - 1.75f));
  // Rubber feet and the hinge.
  base.Add(Tube({{-2.2f, 0, 0}, {2.2f, 0, 0}}, .09f, 16), Paint(0x8A96BC, .7f, .6f), At(0, .02f, kBaseZ + 1.95f));
  base.Add(Keys());
  base.Add(Lid(), At(0, .02f, kBaseZ + 1.98f) * TurnX(14));
  return base;
}

Model DustBunny(int seed) {
  Rng rng(static_cast<uint64_t>(seed));
  std::vector<Ball> balls;
  for (int i = 0; i < 7; ++i) balls.push_back({rng.InSphere() * Vec3(.15f, .05f, .15f), rng.Range(.06f, .11f)});
  // Some forty pixels across on screen: a net thinned far is still a fluffy ball.
  Model bunny = Painted(Blobs(balls, .05f, .02f, 300).Simplify(240, .04f), Paint(0x9C8F9E, .05f));
  // A few hairs caught in it.
  for (int i = 0; i < 3; ++i) {
    const Vec3 from = rng.InSphere() * Vec3(.12f, .03f, .12f) + Vec3(0, .06f, 0);
    bunny.Add(Tube({from, from + rng.InSphere() * Vec3(.22f, .02f, .22f)}, .006f, 4), Paint(0x5E5566, .1f));
  }
  return bunny;
}

Model Crumbs(int seed) {
  Rng rng(static_cast<uint64_t>(seed) + 40);
  Model crumbs;
  const Paint toast[] = {Paint(0xD9953F, .2f), Paint(0xB8742E, .2f), Paint(0xF2C77A, .2f)};
  for (int i = 0; i < 5; ++i) {
    const Vec3 at = rng.InSphere() * Vec3(.14f, 0, .14f);
    std::vector<Ball> lump{{Vec3(0), rng.Range(.035f, .06f)}, {rng.InSphere() * .03f, rng.Range(.02f, .04f)}};
    crumbs.Add(Blobs(lump, .02f, .012f, 80).Simplify(28, .08f), toast[i % 3], At(at.x, .02f, at.z));  // a few pixels
  }
  return crumbs;
}

Model Blower(int tool) {
  constexpr Paint kBodies[] = {paint::kAzure, paint::kCandyfloss, paint::kGrape};
  const Paint body = kBodies[tool];
  Model blower;
  switch (tool) {
    case 0:  // a round blower with a long nozzle, pointing down
      blower.Add(Lathe({{0, .15f}, {.3f, .2f}, {.34f, .55f}, {.2f, .75f}, {0, .78f}}, .08f, 28), body);
      blower.Add(TaperedTube({{0, .2f, 0}, {0, -.7f, 0}}, .1f, .06f, 14), paint::kMilk);
      blower.Add(Torus(.33f, .035f, 28, 6), paint::kMilk, At(0, .42f, 0));
      break;
    case 1:  // a pistol-grip air gun
      blower.Add(RoundBox({.16f, .16f, .42f}, .12f), body, At(0, .45f, -.1f));
      blower.Add(RoundBox({.09f, .3f, .12f}, .07f), paint::kInk, At(0, .15f, -.4f) * TurnX(-15));
      blower.Add(TaperedTube({{0, .35f, .25f}, {0, -.7f, .05f}}, .08f, .045f, 12), paint::kChrome);
      break;
    default:  // a bellows
      blower.Add(Slab(RoundedPolygon({{-.35f, 0}, {.35f, 0}, {.2f, .8f}, {-.2f, .8f}}, .12f), .08f, .05f), body,
                 At(0, .1f, 0) * TurnX(90) * At(0, -.4f, 0));
      blower.Add(Puck(.3f, .12f, .06f, 20), paint::kSunny, At(0, .35f, 0));
      blower.Add(TaperedTube({{0, .2f, -.4f}, {0, -.7f, -.6f}}, .07f, .04f, 12), paint::kGold);
      break;
  }
  blower.Add(HappyFace(), At(0, .5f, -.36f) * TurnY(180) * Size(.32f));
  return std::move(Model().Add(blower, At(0, .7f, 0)));
}

Model DeskSet() {
  constexpr float kDeskY = kBaseY;
  constexpr Paint kDesk{0xE9A85F, .35f, 0, .06f};
  Model set = Painted(RoundBox({4.6f, .14f, 4.6f}, .1f, 3), kDesk, At(0, kDeskY - .14f, .8f));
  // A mug of cocoa, a plant, books and a duck around the laptop.
  Model mug = Painted(Lathe({{0, 0}, {.36f, 0}, {.38f, .8f}, {.32f, .8f}, {.3f, .08f}, {0, .08f}}, .03f, 28),
                      paint::kCandyfloss);
  mug.Add(Torus(.2f, .05f, 20, 8), paint::kCandyfloss, At(.42f, .42f, 0) * TurnX(90));
  mug.Add(Puck(.31f, .01f, .005f, 24), Paint(0x7A4A2A, .9f), At(0, .68f, 0));
  set.Add(mug, At(1.9f, kDeskY, -2.75f) * TurnY(200));
  set.Add(PottedPlant(paint::kTangerine), At(-3.3f, kDeskY, 3.3f) * Size(1.3f));
  set.Add(RoundBox({.6f, .13f, .42f}, .03f), paint::kCherry, At(3.3f, kDeskY + .13f, 3.2f) * TurnY(-8));
  set.Add(RoundBox({.55f, .11f, .4f}, .03f), paint::kLagoon, At(3.3f, kDeskY + .37f, 3.2f) * TurnY(6));
  set.Add(RubberDuck(), At(-1.9f, kDeskY, -2.8f) * TurnY(200) * Size(.9f));
  // A pencil lying by the laptop.
  set.Add(TaperedTube({{0, 0, 0}, {1.1f, 0, 0}}, .06f, .055f, 6), paint::kSunny,
          At(-.4f, kDeskY + .06f, -2.6f) * TurnY(-8));
  return set;
}

}  // namespace BlowClean
