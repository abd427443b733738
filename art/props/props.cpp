/*
 * Builds small props as painted meshes. Each function makes a base from a turned profile, a
 * primitive or a sculpted distance field, then adds parts to it, and shares no state with the
 * others. Transforms apply from right to left, so in At * Size a part is scaled about its own
 * origin before it is moved. Random details come from a fixed or given seed, so a prop comes out
 * the same each time.
 */
#include "art/props/props.h"

#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/random.h"

namespace art {

using namespace engine;

Model RubberDuck() {
  const auto body = [](Vec3 p) {
    float d = sd::Blend(sd::Egg(p - Vec3(0, .3f, 0), {.5f, .33f, .38f}), sd::Ball(p, {-.2f, .76f, 0}, .28f), .1f);
    d = sd::Blend(d, sd::Limb(p, {.3f, .36f, 0}, {.55f, .6f, 0}, .18f, .06f), .1f);
    // Taking the absolute z mirrors the egg, so one shape gives a wing on either side.
    return sd::Blend(d, sd::Egg({p.x - .06f, p.y - .35f, std::abs(p.z) - .33f}, {.26f, .15f, .1f}), .03f);
  };
  Model duck = Painted(Sculpt(body, {{-.6f, -.1f, -.55f}, {.7f, 1.15f, .55f}}, .05f, 1000), {0xFFD526, .8f, 0, .12f});
  duck.Add(Sphere(.15f, 12), paint::kTangerine, At(-.47f, .7f, 0) * Size(1, .45f, 1));
  for (const float side : {-1.f, 1.f}) duck.Add(Sphere(.05f, 8), paint::kInk, At(-.36f, .84f, side * .19f));
  return duck;
}

Model Pail(Paint body) {
  // The profile goes up the outside, over the rim and down to .6, where it closes across the axis:
  // the pail is a shallow cup, not hollow to its foot.
  Model pail = Painted(Lathe({{0, 0}, {.4f, 0}, {.52f, .78f}, {.46f, .78f}, {.44f, .6f}, {0, .6f}}, .06f), body);
  pail.Add(Torus(.51f, .055f, 24), paint::kMilk, At(0, .78f, 0));
  pail.Add(BentTube({{-.54f, .66f, 0}, {-.5f, .4f, -.56f}, {.5f, .4f, -.56f}, {.54f, .66f, 0}}, .45f, .03f, 6),
           paint::kMilk);
  return pail;
}

Model PottedPlant(Paint pot) {
  Model plant = Painted(Lathe({{0, 0}, {.2f, 0}, {.28f, .38f}, {0, .38f}}, .05f, 20), pot);
  plant.Add(Torus(.27f, .045f, 20), pot, At(0, .39f, 0)).Add(Puck(.25f, .02f, .01f, 12), paint::kMud, At(0, .39f, 0));
  Model leaf = Painted(Sphere(1, 10), paint::kLeaf, At(0, .36f, 0) * Size(.13f, .38f, .028f));
  // Bending grows with the square of the height, so the tip at .74 moves by about .23 while the
  // root stays put. The x term cups the leaf's edges the other way. Done before the copies are
  // added, so it is worked out once.
  leaf.Warp([](Vec3 p) { return p + kForward * (p.y * p.y * .42f - p.x * p.x * 2); });
  for (int i = 0; i < 9; ++i) {
    const float age = static_cast<float>(i) / 8;
    const Paint green{Lerp(Rgb(0x86E346), Rgb(0x2FB457), age), .55f, 0, .08f};
    // Each leaf is 1100 / 8 = 137.5 degrees on from the last, the golden angle, so leaves do not
    // stack up. Later ones lean out further, up to 42 degrees, and shrink from 1.05 to .8.
    plant.Add(leaf, green, At(0, .36f, 0) * TurnY(age * 1100) * TurnX(age * 42) * Size(1.05f - age * .25f));
  }
  return plant;
}

Model SoapBottle(Paint body) {
  Model bottle = Painted(Lathe({{0, 0}, {.25f, 0}, {.27f, .58f}, {.09f, .7f}, {0, .7f}}, .11f, 20), body);
  bottle.Add(Puck(.1f, .05f, .025f, 14), paint::kMilk, At(0, .73f, 0));
  bottle.Add(BentTube({{0, .74f, 0}, {0, .95f, 0}, {-.24f, .92f, 0}}, .06f, .042f, 8), paint::kMilk);
  bottle.Add(Sphere(.17f, 14), paint::kMilk, At(0, .31f, -.2f) * Size(1, 1.1f, .45f));
  bottle.Add(Sphere(.07f, 10), paint::kAzure, At(0, .31f, -.26f) * Size(1, 1.2f, .5f));
  return bottle;
}

Model Sponge(Paint scourer) {
  Rng rng(3);
  std::vector<Ball> pores;
  for (int i = 0; i < 9; ++i) {
    // The centres lie just outside the foam's face at z = -.46, so each ball carves an open dimple
    // rather than a hidden hole.
    const Vec3 center(-.56f + static_cast<float>(i) * .14f, (i % 2 ? .06f : -.14f) + rng.Range(-.04f, .04f), -.47f);
    pores.push_back({center, rng.Range(.05f, .085f)});
  }
  const auto foam = [&](Vec3 p) {
    float d = sd::Box(p, {.75f, .28f, .46f}, .17f);
    for (const Ball& pore : pores) d = sd::Carve(d, sd::Ball(p, pore.center, pore.radius), .03f);
    return d;
  };
  Model sponge = Painted(Sculpt(foam, {{-.85f, -.4f, -.55f}, {.85f, .4f, .55f}}, .04f, 1100), {0xFFD02E, .2f, 0, .12f},
                         At(0, .28f, 0));
  // Add returns a reference, so without the move the whole mesh would be copied. The pad's
  // underside, at .46, is sunk in the foam, whose top is at .56.
  return std::move(sponge.Add(RoundBox({.76f, .12f, .47f}, .11f), scourer, At(0, .58f, 0)));
}

Model ScrubBrush(Paint back, Paint handle) {
  Model brush = Painted(RoundBox({.78f, .14f, .34f}, .135f, 3), back, At(0, .54f, 0));
  brush.Add(BentTube({{-.45f, .6f, 0}, {-.36f, 1.06f, 0}, {.45f, 1.06f, 0}, {.5f, .6f, 0}}, .24f, .1f), handle);
  for (float x = -3; x <= 3; ++x) {
    for (float z = -1; z <= 1; ++z) {
      // The tufts start inside the back, whose underside is at .4, and splay outward: the
      // outermost goes from x = .57 to .675.
      brush.Add(Tube({{x * .19f, .44f, z * .19f}, {x * .225f, .08f, z * .24f}}, .085f, 6), {0xFFD75E, .3f, 0, .12f});
    }
  }
  return brush;
}

Model FoamHeap(Vec3 spread, int seed) {
  const float size = std::sqrt(spread.x * spread.z);
  Rng rng(seed);
  std::vector<Ball> balls;
  for (int i = 0; i < 44; ++i) {
    Vec3 point = rng.InSphere();
    point.y = std::abs(point.y);
    // Balls shrink from the middle outward, so the heap is bulky inside and finely bubbled at its
    // edge. Their size follows the ground area, not the height: a spread of 4 by 1 gives a `size`
    // of 2.
    balls.push_back({point * spread, size * Lerp(.45f, .17f, glm::length(point)) * rng.Range(.8f, 1.2f)});
  }
  return Painted(Blobs(balls, size * .08f, size * .085f, 1400), paint::kLather);
}

Model Puddle(int seed, int sides) {
  const auto phase = static_cast<float>(seed);
  Model puddle = Spin({{1, 0}, {.98f, .014f}, {.94f, .02f}, {.8f, .02f}, {.6f, .02f}, {.3f, .02f}, {0, .02f}}, sides);
  for (Vertex& vertex : puddle.vertices) {
    const float angle = std::atan2(vertex.position.z, vertex.position.x);
    // Whole multiples of the angle make the wave join up where atan2 jumps from pi to -pi. The
    // factor stays between .8 and 1.2.
    const float shore = 1 + .12f * std::sin(3 * angle + phase) + .08f * std::sin(5 * angle + 2 * phase);
    vertex.position *= Vec3(shore, 1, shore);
  }
  return puddle;
}

Model HappyFace() {
  Model face = Painted(BentTube({{-.11f, -.08f, 0}, {0, -.2f, 0}, {.11f, -.08f, 0}}, .2f, .026f, 6), paint::kInk);
  for (const float side : {-1.f, 1.f}) {
    face.Add(Sphere(.1f, 12), paint::kInk, At(side * .25f, .06f, 0) * Size(.9f, 1.15f, .5f));
    // The shift of -.025 is not multiplied by `side`, so both eyes catch the light on the same
    // side.
    face.Add(Sphere(.035f, 8), paint::kGlint, At(side * .25f - .025f, .11f, -.035f));
    face.Add(Sphere(.09f, 10), {0xFF9DB8, .2f, 0, .15f}, At(side * .41f, -.11f, 0) * Size(1, .7f, .3f));
  }
  return face;
}

}  // namespace art
