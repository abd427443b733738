/*
 * Builds the rooms' meshes in code: each function starts from an empty Model, adds primitives with
 * a paint and a placing matrix, and returns it by value. A piece with two forms takes its paints
 * from the RoomStyle, while `isHeaven` chooses between different geometry or fixed colours.
 * Matrices apply from right to left, so a shape is sized, then turned, then moved. Scattered
 * shapes draw from a generator with a fixed or caller-given seed, so a rebuild gives the same
 * layout, but one extra draw shifts the values drawn after it.
 */
#include "game/meta/shop/shop_models.h"

#include "art/noise.h"
#include "art/sets/stage.h"
#include "art/shapes/primitives.h"
#include "engine/core/random.h"

namespace ShopMeta {

using namespace engine;
using namespace art;

namespace {

// In a paint, the number after the colour is the gloss and the last is the glow, as Ground passes
// them; a paint that stops earlier keeps the defaults.
constexpr Paint kCloud{0xFFFFFF, .35f, 0, .18f};
constexpr Paint kCloudShade{0xE6E4FF, .3f, 0, .1f};
constexpr Paint kBasalt{0x3A2030, .45f};
constexpr Paint kAsh{0xD2BDB6, .65f, 0, .1f};
constexpr Paint kRockRim{0x6A2E34, .5f, 0, .06f};
constexpr Paint kEmber{0xFF7A00, .9f, 0, .5f};
/// Lava is drawn unlit (lit, its rims and reflections turn it pink): these are its colours as they stand.
constexpr Paint kLava{0xFF4A00};
constexpr Paint kLavaCore{0xFFB020};

/// A column from the floor to `height`, with a base and a capital.
Model Column(float height, float radius, Paint stone, Paint trim) {
  // Both discs are centred .05 from an end and the shaft runs from .1 to height - .1, so `height`
  // has to exceed .2. At .72 the shaft ends at .62 and the capital is centred on .67.
  Model column;
  column.Add(Puck(radius * 1.5f, .05f, .02f), trim, At(0, .05f, 0));
  column.Add(Spin({{0, .1f}, {radius, .1f}, {radius * .85f, height - .1f}, {0, height - .1f}}, 16), stone);
  column.Add(Puck(radius * 1.5f, .05f, .02f), trim, At(0, height - .05f, 0));
  return column;
}

/// A ring of `count` spheres, for trim.
void AddBeads(Model& model, float radius, float y, int count, float size, Paint paint) {
  // The angle is i/count of a turn, so the last bead stops one step short of the first instead of
  // doubling it.
  for (int i = 0; i < count; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(count);
    model.Add(Sphere(size, 10), paint, At(radius * std::cos(angle), y, radius * std::sin(angle)));
  }
}

}  // namespace

RoomStyle HeavenStyle() {
  return {.stone = {0xFFF7FB, .7f, 0, .12f}, .trim = paint::kGold, .accent = {0x8FD6FF, .9f}, .liquid = paint::kGlass};
}

/// Hell's pieces are carved from pale ash, so that they stand out from its floor and rocks of dark basalt.
RoomStyle HellStyle() {
  return {.stone = kAsh,
          .trim = {0xFF3D3D, .9f, 0, .2f},
          .accent = {0xFFB21F, .9f, 0, .4f},
          .liquid = kEmber,
          .isHeaven = false};
}

// Works on a copy, so accent, liquid and `isHeaven` carry over. The trim has to change together
// with the stone: heaven's ordinary trim is the same gold that the stone now becomes, and the
// details would merge into it.
RoomStyle EpicStyle(const RoomStyle& style) {
  RoomStyle epic = style;
  epic.stone = paint::kGold;
  epic.trim = style.isHeaven ? Paint{0xFFFFFF, .9f, 0, .3f} : Paint{0xFF2E44, 1, 0, .35f};
  return epic;
}

Model Fountain(const RoomStyle& style) {
  Model fountain;
  // The outline goes from the axis out along the floor, up the outer wall to the rim at .26, then
  // down inside to a floor at .16, which leaves a hollow for the water at .22.
  fountain.Add(Lathe({{0, 0}, {.62f, 0}, {.66f, .12f}, {.6f, .26f}, {.5f, .26f}, {.5f, .16f}, {0, .16f}}, .03f, 32),
               style.stone);
  fountain.Add(Puck(.5f, .02f, .01f), style.liquid, At(0, .22f, 0));
  fountain.Add(Column(.72f, .09f, style.stone, style.trim), At(0, .15f, 0));
  fountain.Add(Lathe({{0, 0}, {.1f, 0}, {.34f, .1f}, {.36f, .16f}, {.3f, .16f}, {0, .1f}}, .02f, 28), style.stone,
               At(0, .82f, 0));
  fountain.Add(Puck(.3f, .015f, .01f), style.liquid, At(0, .95f, 0));
  fountain.Add(Sphere(.09f, 14), style.trim, At(0, 1.06f, 0));
  AddBeads(fountain, .64f, .27f, 14, .035f, style.trim);
  return fountain;
}

Model Gate(const RoomStyle& style) {
  Model gate;
  for (const float x : {-.46f, .46f}) gate.Add(Column(1.05f, .09f, style.stone, style.trim), At(x, 0, 0));
  gate.Add(Torus(.46f, .07f, 32, 10), style.stone, At(0, 1.05f, 0) * TurnX(90) * Size(1, 1, 1));
  // Seven bars from x = -.33 to .33, their tops on a circle of radius .42, a little inside the
  // ring: the middle one ends at 1.43, the outer ones at about 1.27. The clamp keeps the root real
  // for a bar placed beyond .42.
  for (int i = -3; i <= 3; ++i) {
    const float x = static_cast<float>(i) * .11f;
    const float top = 1.05f + std::sqrt(std::max(0.f, .42f * .42f - x * x)) - .04f;
    gate.Add(Tube({{x, .08f, 0}, {x, top, 0}}, .022f, 8), style.trim);
    gate.Add(Sphere(.035f, 8), style.trim, At(x, .55f, 0));
  }
  gate.Add(Slab(StarOutline(5, .13f, .06f, .02f), .03f, .015f), style.accent, At(0, 1.62f, 0));
  return gate;
}

// Stacks layers that overlap slightly: columns from .2 to .92, a disc centred on .95, a roof from
// .98 to 1.39, and a ball at 1.44 that dips into its peak. A change to the column height has to
// move what lies above.
Model Temple(const RoomStyle& style) {
  Model temple;
  temple.Add(Puck(.62f, .06f, .03f, 32), style.stone, At(0, .06f, 0));
  temple.Add(Puck(.56f, .05f, .02f, 32), style.trim, At(0, .15f, 0));
  for (int i = 0; i < 6; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / 6;
    temple.Add(Column(.72f, .06f, style.stone, style.trim), At(.44f * std::cos(angle), .2f, .44f * std::sin(angle)));
  }
  temple.Add(Puck(.56f, .05f, .02f, 32), style.trim, At(0, .95f, 0));
  temple.Add(Spin({{0, 0}, {.52f, 0}, {.5f, .12f}, {.42f, .26f}, {.28f, .36f}, {0, .41f}}, 32), style.accent,
             At(0, .98f, 0));
  temple.Add(Sphere(.07f, 12), style.trim, At(0, 1.44f, 0));
  return temple;
}

Model Rainbow(const RoomStyle& style) {
  Model rainbow;
  const Paint bands[] = {{0xFF4F7B, .8f, 0, .2f}, {0xFFB21F, .8f, 0, .2f}, {0xFFE352, .8f, 0, .2f},
                         {0x7BE03A, .8f, 0, .2f}, {0x35C8FF, .8f, 0, .2f}, {0xB56BFF, .8f, 0, .2f}};
  for (int i = 0; i < 6; ++i) {
    // The radii step down by .075 while a band is .08 thick, so neighbours overlap by .005 and
    // leave no gap. With the centre at .1, roughly the upper half of each ring stands above the
    // floor.
    rainbow.Add(Torus(.72f - .075f * static_cast<float>(i), .04f, 40, 8), bands[i], At(0, .1f, 0) * TurnX(90));
  }
  for (const float x : {-.62f, .62f}) {
    for (int i = 0; i < 4; ++i) {
      const float dx = (static_cast<float>(i) - 1.5f) * .09f;
      rainbow.Add(Sphere(.13f + .03f * static_cast<float>(i % 2), 14), i % 2 ? kCloudShade : kCloud,
                  At(x + dx, .1f, .03f * static_cast<float>(i % 3)));
    }
  }
  rainbow.Add(Sphere(.06f, 10), style.trim, At(0, .86f, 0));
  return rainbow;
}

Model StarTree(const RoomStyle& style) {
  Model tree;
  tree.Add(Puck(.28f, .06f, .03f), style.trim, At(0, .06f, 0));
  tree.Add(TaperedTube({{0, .08f, 0}, {.04f, .45f, 0}, {-.02f, .8f, 0}}, .09f, .05f, 10), paint::kWood);
  // The constant seed gives the normal and the epic tree the same crown, so the swap between them
  // does not move the leaves.
  Rng rng(7);
  for (int i = 0; i < 7; ++i) {
    const Vec3 at = Vec3(0, 1.02f, 0) + rng.InSphere() * Vec3(.3f, .18f, .3f);
    tree.Add(Sphere(.2f + .06f * rng.Value(), 14), i % 2 ? style.accent : style.stone, At(at));
  }
  for (int i = 0; i < 5; ++i) {
    const Vec3 at = Vec3(0, 1.0f, 0) + rng.OnSphere() * Vec3(.42f, .3f, .42f);
    tree.Add(Slab(StarOutline(5, .07f, .035f, .01f), .02f, .01f), style.trim, At(at));
  }
  tree.Add(Slab(StarOutline(5, .14f, .065f, .02f), .035f, .015f), style.trim, At(0, 1.42f, 0));
  return tree;
}

Model Cauldron(const RoomStyle& style) {
  Model cauldron;
  for (int i = 0; i < 3; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / 3;
    cauldron.Add(TaperedTube({{.3f * std::cos(angle), .3f, .3f * std::sin(angle)},
                              {.42f * std::cos(angle), 0, .42f * std::sin(angle)}},
                             .05f, .035f, 8),
                 style.stone);
  }
  cauldron.Add(Lathe({{0, .1f},
                      {.3f, .12f},
                      {.5f, .35f},
                      {.5f, .58f},
                      {.4f, .78f},
                      {.46f, .84f},
                      {.38f, .84f},
                      {.34f, .76f},
                      {0, .74f}},
                     .03f, 32),
               style.stone);
  cauldron.Add(Torus(.43f, .04f, 32, 8), style.trim, At(0, .83f, 0));
  cauldron.Add(Puck(.36f, .02f, .01f), {0x7BE03A, .9f, 0, .6f}, At(0, .76f, 0));
  Rng rng(3);
  for (int i = 0; i < 6; ++i) {
    // At most .26 from the centre and .08 in radius, a bubble reaches .34 and stays within the
    // brew's .36.
    const Vec2 spot = rng.InCircle() * .26f;
    cauldron.Add(Sphere(.04f + .04f * rng.Value(), 10), {0xA5FF5A, .9f, 0, .7f}, At(spot.x, .8f, spot.y));
  }
  return cauldron;
}

// The seat faces -z, towards the viewer, with its back at z = .26. Box sizes count from the
// centre: the .18 block at .3 spans .12 to .48 and so rests on the base.
Model Throne(const RoomStyle& style) {
  Model throne;
  throne.Add(RoundBox({.42f, .06f, .36f}, .03f), style.trim, At(0, .06f, 0));
  throne.Add(RoundBox({.34f, .18f, .3f}, .06f), style.stone, At(0, .3f, 0));
  throne.Add(RoundBox({.3f, .06f, .26f}, .05f), style.accent, At(0, .52f, -.02f));
  throne.Add(RoundBox({.34f, .5f, .08f}, .06f), style.stone, At(0, .9f, .26f));
  for (const float side : {-1.f, 1.f}) {
    throne.Add(RoundBox({.06f, .14f, .28f}, .04f), style.stone, At(side * .36f, .58f, 0));
    throne.Add(
        TaperedTube({{side * .26f, 1.3f, .26f}, {side * .42f, 1.52f, .24f}, {side * .38f, 1.72f, .2f}}, .07f, .01f, 10),
        style.trim);
  }
  throne.Add(Sphere(.07f, 12), style.accent, At(0, 1.22f, .18f));
  return throne;
}

Model EpicOrnament(const RoomStyle& style, float height) {
  Model ornament;
  if (style.isHeaven) {
    ornament.Add(Torus(.22f, .03f, 32, 8), {0xFFE352, 1, .3f, .6f}, At(0, height + .18f, 0));
    const std::vector<Vec2> wing{{0, 0},      {.16f, .05f}, {.34f, .2f}, {.42f, .42f},
                                 {.3f, .36f}, {.2f, .3f},   {.06f, .18f}};
    // One outline serves both wings, as the negative x scale mirrors it for side = -1. At z = .1
    // they lie behind the middle of the piece.
    for (const float side : {-1.f, 1.f}) {
      ornament.Add(Slab(RoundedPolygon(wing, .05f), .03f, .02f), {0xFFFFFF, .6f, 0, .3f},
                   At(side * .16f, height * .6f, .1f) * Size(side * 1.3f, 1.3f, 1));
    }
  } else {
    for (const float side : {-1.f, 1.f}) {
      ornament.Add(
          TaperedTube({{side * .12f, height, 0}, {side * .3f, height + .16f, 0}, {side * .26f, height + .34f, 0}}, .06f,
                      .01f, 10),
          {0xFFE9D6, .9f});
    }
    ornament.Add(Sphere(.09f, 12), kEmber, At(0, height + .12f, 0));
    ornament.Add(TaperedTube({{0, height + .1f, 0}, {.03f, height + .32f, 0}}, .07f, .005f, 10), kEmber);
  }
  return ornament;
}

Model CloudPuff(const RoomStyle& style, int seed) {
  Model puff;
  const Paint light = style.isHeaven ? kCloud : Paint{0x5A3E4C, .2f, 0, .05f};
  const Paint shade = style.isHeaven ? kCloudShade : Paint{0x6E4650, .2f, 0, .08f};
  // The cast comes first, so the product is worked out in 64 bits; seeds 1 and 2 become 36 and 67.
  Rng rng(static_cast<uint64_t>(seed) * 31 + 5);
  for (int i = 0; i < 6; ++i) {
    const Vec3 at = rng.InSphere() * Vec3(.09f, .03f, .06f) + Vec3(0, .04f, 0);
    puff.Add(Sphere(.04f + .02f * rng.Value(), 8), i % 3 ? light : shade, At(at));
  }
  return puff;
}

Model Ribbon(const RoomStyle& style, float height) {
  const Paint paint = style.isHeaven ? paint::kGold : Paint{0xFF6A10, .2f, 0, .3f};
  Model ribbon;
  for (const float turn : {0.f, 90.f}) {
    // The size applies while the ring still lies flat: x narrows to .8, and z, which the turn
    // makes vertical, stretches to 1.05. A height of 1.05 gives a band about .84 across that
    // reaches just over the top. The second pass turns it a quarter, to cross the first.
    ribbon.Add(Torus(height * .5f, .035f, 32, 6), paint,
               At(0, height * .5f, 0) * TurnY(turn) * TurnX(90) * Size(.8f, 1, 1.05f));
  }
  for (const float side : {-1.f, 1.f}) {
    ribbon.Add(Torus(.09f, .03f, 16, 6), paint,
               At(side * .09f, height + .05f, 0) * TurnZ(side * 30) * TurnX(90) * Size(1, .6f, 1));
  }
  ribbon.Add(Sphere(.045f, 10), paint, At(0, height + .02f, 0));
  return ribbon;
}

Model Plinth(const RoomStyle& style, int seed) {
  Model plinth;
  Rng rng(static_cast<uint64_t>(seed) * 17 + 3);
  if (style.isHeaven) {
    for (int i = 0; i < 9; ++i) {
      const float angle = glm::two_pi<float>() * static_cast<float>(i) / 9;
      const float radius = .68f + .08f * rng.Value();
      plinth.Add(Sphere(.2f + .06f * rng.Value(), 10), i % 3 ? kCloud : kCloudShade,
                 At(radius * std::cos(angle), -.04f, radius * std::sin(angle)) * Size(1, .6f, 1));
    }
    plinth.Add(Puck(.74f, .05f, .04f, 40), kCloud, At(0, .02f, 0));
    plinth.Add(Torus(.76f, .02f, 48, 6), paint::kGold, At(0, .09f, 0));
    return plinth;
  }
  plinth.Add(Lathe({{0, 0}, {.8f, 0}, {.76f, .08f}, {.7f, .1f}, {0, .1f}}, .03f, 9), kBasalt);
  for (int i = 0; i < 5; ++i) {
    // Each crack keeps to its own fifth of the circle, since the jitter adds at most half of the
    // 72 degrees. At y = .105 the tube lies half sunk in the rock's top at .1.
    const float angle = glm::two_pi<float>() * (static_cast<float>(i) + rng.Value() * .5f) / 5;
    plinth.Add(Tube({{.25f * std::cos(angle), .105f, .25f * std::sin(angle)},
                     {.7f * std::cos(angle + .2f), .105f, .7f * std::sin(angle + .2f)}},
                    .022f, 6),
               kLava);
  }
  plinth.Add(Torus(.78f, .025f, 9, 6), kRockRim, At(0, .09f, 0));
  return plinth;
}

Model SteppingStones(const RoomStyle& style, Vec3 from, Vec3 to) {
  Model stones;
  const Paint paint = style.isHeaven ? Paint{0xFFE38A, .9f, .2f, .25f} : Paint{0x6A3A5E, .4f};
  // Stones go about .24 apart, with none on the ends, where the plinths are. From {.5, 0, 2.05} to
  // {-1, 0, 2.05} the length of 1.5 gives 6.25, cut to 6, hence five stones. Ends closer than .48
  // give a count of 1 and no stones, so two equal ends never reach the Normalize below.
  const int count = std::max(1, static_cast<int>(glm::length(to - from) / .24f));
  for (int i = 1; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(count);
    const Vec3 side = Normalize(glm::cross(to - from, kUp)) * (i % 2 ? .06f : -.06f);
    stones.Add(Puck(.065f, .012f, .008f, 10), paint, At(Lerp(from, to, t) + side + Vec3(0, .012f, 0)));
  }
  return stones;
}

Model Ground(const RoomStyle& style, const Area& extent) {
  Model ground = Floor(extent, 1);
  const Paint base = style.isHeaven ? Paint{0xDCEBFF, .2f, 0, .08f} : Paint{0x2A1420, .25f, 0, .02f};
  const Paint tint = style.isHeaven ? Paint{0xFFE3F2, .2f, 0, .08f} : Paint{0x5A2030, .25f, 0, .06f};
  ground.PaintBy([&](Vec3 p) {
    // The smoothstep is flat beyond -.6 and .6, which leaves broad patches of either colour with
    // soft edges between them. Only the colour blends; gloss and glow stay the base's.
    const float wave = glm::smoothstep(-.6f, .6f, std::sin(p.x * .9f + std::cos(p.z * .7f) * 2));
    return Paint(Lerp(base.color, tint.color, wave), base.gloss, 0, base.glow);
  });
  return ground;
}

namespace {

/// A spire of dark rock, lit warm where the lava's light catches its foot.
Model Spire(Rng& rng) {
  Model spire;
  const float height = .9f + rng.Value();
  // Seven sides repeat about every 51 degrees, so a turn of up to 60 covers every facing.
  spire.Add(Spin({{0, 0}, {.5f, 0}, {.2f, height}, {0, height + .2f}}, 7), kBasalt, TurnY(rng.Value() * 60));
  spire.Add(Spin({{0, 0}, {.56f, 0}, {.46f, .14f}, {0, .14f}}, 7), kRockRim, TurnY(rng.Value() * 60));
  return spire;
}

/// A glowing crack that wanders over the ground from `from`, a thread of lava.
Model Crack(Rng& rng, Vec3 from, float length) {
  std::vector<Vec3> path{from};
  float heading = rng.Value() * glm::two_pi<float>();
  for (int i = 0; i < 6; ++i) {
    // At most .7 radians either way for each step, so the crack bends gradually; the six steps add
    // up to `length`.
    heading += (rng.Value() - .5f) * 1.4f;
    path.push_back(path.back() + Vec3(std::cos(heading), 0, std::sin(heading)) * (length / 6));
  }
  Model crack = TaperedTube(path, .022f, .006f, 6);
  crack.PaintBy([](Vec3) { return kLava; });
  return crack;
}

}  // namespace

Model Lava() {
  Model lava;
  Rng rng(13);
  // A river winds across the back of the room, with a bright core.
  const auto river = [](float width) {
    // Captures the width by value, because the outer lambda's parameter is gone by the time the
    // surface calls this one. uv.x runs x from -5.5 to 4.5, and uv.y spreads the width to both
    // sides of a wave about z = 5.2.
    return [width](Vec2 uv) {
      const float x = -5.5f + 10 * uv.x;
      return Vec3(x, .01f + .004f * width, 5.2f + .6f * std::sin(x * 1.1f) + (uv.y - .5f) * width);
    };
  };
  lava.Add(Surface({48, 2}, river(.7f)), kLava);
  lava.Add(Surface({48, 2}, river(.25f)), kLavaCore);
  for (int i = 0; i < 10; ++i) {
    const float side = i % 2 ? 1.f : -1.f;
    // Pools fall on x = 1.7 to 2.7 or on -3.7 to -2.7, which keeps the middle free for the pieces.
    const Vec3 at{side * (2.2f + rng.Value()) - .5f, .012f, 5.5f * rng.Value()};
    const float radius = .18f + .2f * rng.Value();
    lava.Add(Puck(radius, .006f, .004f, 20), kLava, At(at) * Size(1.4f, 1, 1));
    // The extra .004 of height keeps the core from sharing a surface with its pool and flickering.
    lava.Add(Puck(radius * .5f, .006f, .004f, 16), kLavaCore, At(at + Vec3(0, .004f, 0)) * Size(1.4f, 1, 1));
  }
  // Pools among the rocks along the front.
  for (const float x : {-2.1f, .15f, 1.4f}) {
    lava.Add(Puck(.2f, .006f, .004f, 20), kLava, At(x, .012f, .3f) * Size(1.5f, 1, 1));
    lava.Add(Puck(.09f, .006f, .004f, 16), kLavaCore, At(x, .016f, .3f) * Size(1.5f, 1, 1));
  }
  for (int i = 0; i < 14; ++i) {
    lava.Add(Crack(rng, {-4.5f + 8 * rng.Value(), .004f, -1 + 7 * rng.Value()}, .5f + .6f * rng.Value()));
  }
  return lava;
}

namespace {

void AddHellScenery(Model& scenery, Rng& rng) {
  for (int i = 0; i < 10; ++i) {
    const float side = i % 2 ? 1.f : -1.f;
    // The same strips as the side pools in Lava, but at .005 against their .012, so the lava stays
    // on top where the two meet.
    const Vec3 at{side * (2.2f + rng.Value()) - .5f, .005f, 5.5f * rng.Value()};
    scenery.Add(Puck(.3f + .25f * rng.Value(), .006f, .004f, 20), kRockRim, At(at) * Size(1.4f, 1, 1));
  }
}

}  // namespace

Model Scenery(const RoomStyle& style) {
  Model scenery;
  Rng rng(style.isHeaven ? 11 : 12);
  for (int i = 0; i < 26; ++i) {
    const float side = i % 2 ? 1.f : -1.f;
    // x comes to 2.9 to 4.5 or to -5.5 to -3.9, a frame outside the pieces, which stand between -1
    // and .5.
    const Vec3 at{side * (3.4f + 1.6f * rng.Value()) - .5f, 0, -1 + 8.5f * rng.Value()};
    if (style.isHeaven) {
      for (int j = 0; j < 4; ++j) {
        scenery.Add(Sphere(.35f + .3f * rng.Value(), 11), j % 2 ? kCloudShade : kCloud,
                    At(at + rng.InSphere() * Vec3(.5f, .15f, .4f)));
      }
    } else {
      scenery.Add(Spire(rng), At(at));
    }
  }
  // A bank along the front, which a tall screen shows below the first pieces.
  for (int i = 0; i < 10; ++i) {
    const Vec3 at{-3.2f + .55f * static_cast<float>(i) + .2f * rng.Value(), 0, .1f + .3f * rng.Value()};
    // With i = 4, x is -1 to -.8 and is dropped whatever the draw; with i = 3, at -1.55 to -1.35,
    // the draw decides.
    if (at.x > -1.5f && at.x < -.5f) continue;  // Where the chest stands.
    if (style.isHeaven) {
      for (int j = 0; j < 3; ++j) {
        scenery.Add(Sphere(.1f + .08f * rng.Value(), 11), j % 2 ? kCloudShade : kCloud,
                    At(at + rng.InSphere() * Vec3(.3f, .08f, .2f)));
      }
    } else {
      scenery.Add(Sphere(.14f + .08f * rng.Value(), 7), kBasalt, At(at) * Size(1.4f, .5f, 1));
      scenery.Add(Spire(rng), At(at + Vec3(.12f, 0, .08f)) * Size(.22f));
    }
  }
  if (!style.isHeaven) AddHellScenery(scenery, rng);
  return scenery;
}

Model Dressing(const RoomStyle& style, const std::vector<Vec3>& spots) {
  Model dressing;
  Rng rng(style.isHeaven ? 21 : 22);
  for (const Vec3& spot : spots) {
    for (int i = 0; i < 3; ++i) {
      // Beside and behind the plinth, where nothing stands between it and the camera.
      const float angle = glm::radians(-5 + 80 * static_cast<float>(i) + 25 * rng.Value());
      // z points away from the camera, so the angles of -5 to 20, 75 to 100 and 155 to 180 degrees
      // fall to the right, behind and to the left. The distance clears the plinth, whose foot in
      // hell is .8 * .6 = .48 wide from its centre.
      const Vec3 at = spot + Vec3(std::cos(angle), 0, std::sin(angle)) * (.62f + .1f * rng.Value());
      if (style.isHeaven) {
        // A lamp of gold on a post, or a tuft of cloud with a star in it.
        if (i == 1) {
          dressing.Add(TaperedTube({{0, 0, 0}, {0, .34f, 0}}, .025f, .018f, 8), paint::kGold, At(at));
          dressing.Add(Sphere(.06f, 12), {0xFFF4C2, .9f, 0, .9f}, At(at + Vec3(0, .4f, 0)));
          dressing.Add(Torus(.07f, .012f, 16, 6), paint::kGold, At(at + Vec3(0, .4f, 0)));
        } else {
          for (int j = 0; j < 3; ++j) {
            dressing.Add(Sphere(.09f + .04f * rng.Value(), 9), j % 2 ? kCloudShade : kCloud,
                         At(at + Vec3(.09f * static_cast<float>(j - 1), .03f, .03f * rng.Value())));
          }
          dressing.Add(Slab(StarOutline(5, .06f, .03f, .01f), .02f, .01f), paint::kGold, At(at + Vec3(0, .2f, 0)));
        }
      } else {
        // A cluster of ember crystals, or a rock with lava in its crown.
        if (i == 1) {
          for (int j = 0; j < 3; ++j) {
            // Tips rise .22 to .32 and lean at most .06 each way. Both ends already include `at`,
            // so the shape gets no matrix.
            const Vec3 lean = Vec3((rng.Value() - .5f) * .12f, .22f + .1f * rng.Value(), (rng.Value() - .5f) * .12f);
            dressing.Add(TaperedTube({at + Vec3(.04f * static_cast<float>(j - 1), 0, 0), at + lean}, .035f, .004f, 6),
                         {0xFF8A24, .3f, 0, .3f});
          }
        } else {
          dressing.Add(Sphere(.11f + .04f * rng.Value(), 7), kBasalt, At(at) * Size(1.2f, .7f, 1));
          dressing.Add(Puck(.05f, .008f, .004f, 10), kLava, At(at + Vec3(0, .08f, 0)));
        }
      }
    }
  }
  return dressing;
}

}  // namespace ShopMeta
