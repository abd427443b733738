/*
 * Builds the meshes of the fridge, its doors, the bin, the food and the hint ring from lathes,
 * tubes, boxes and sampled distance fields. The recipes in the unnamed namespace return unshaded
 * food, and DishModel picks one and shades it once it is complete. Food is modelled standing near
 * y 0 with its front toward -z, the viewer's side, so details meant to be seen sit at negative z.
 * Order matters where Warp or PaintBy is used, since parts added afterwards keep their own shape
 * and paint. Random draws come from seeded generators, so the same arguments give the same model.
 */
#include "game/minigames/fridge/fridge_models.h"

#include <array>

#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/random.h"

namespace MiniGame::RefrigeratorCleaning_Minigame::RefrigeratorCleaning_Scripts {

using namespace engine;
using namespace art;

namespace {

constexpr Paint kShelfGlass{0xBFEFFF, 1, .3f, .25f};
constexpr Paint kLamp{0xFFFBE6, .5f, 0, .9f};
constexpr Paint kMould{0x7FA33A, .1f, 0, .04f};
constexpr Paint kRot{0x5A3A22, .15f};
constexpr Paint kStem{0x5B3A1E, .3f};

/// Fuzzy spots of mould over a surface, as little melted balls.
void AddMould(Model& food, const std::vector<Vec3>& at, float size, int seed) {
  // A fixed seed per dish gives the same spots on every build.
  Rng rng(static_cast<uint64_t>(seed));
  std::vector<Ball> balls;
  for (const Vec3& spot : at) {
    // Five balls per spot, each moved by up to size, overlap into an uneven clump. For size .07
    // their radii run from about .03 to .056.
    for (int i = 0; i < 5; ++i) balls.push_back({spot + rng.InSphere() * size, size * rng.Range(.45f, .8f)});
  }
  food.Add(Blobs(balls, size * .5f, size * .25f, 900), kMould);
}

Model Cheese() {
  // A wedge with holes bitten in it.
  const auto field = [](Vec3 p) {
    // The block is centred at y .14 with half height .14, so it stands on y 0 and reaches .28.
    const float wedge = sd::Extrude(sd::Rectangle({p.x, p.z}, {.3f, .22f}, .03f), p.y - .14f, .14f, .03f);
    // Zero on the sloping top, which falls from y .28 at x -.3 to .04 at x .3. Clipping by it
    // turns the block into a wedge.
    const float slope = p.y - .28f + (p.x + .3f) * .4f;
    float cheese = sd::Clip(wedge, slope, .02f);
    // Two holes are centred on the front face at z -.22 and so open toward the viewer. The third
    // lies just above the slope, at y .1 where the top is at .08, and opens upward.
    for (const Vec3& hole : {Vec3(-.12f, .12f, -.22f), Vec3(.1f, .06f, -.22f), Vec3(.2f, .1f, .05f)}) {
      cheese = sd::Carve(cheese, sd::Ball(p, hole, .06f), .01f);
    }
    return cheese;
  };
  // The box must enclose the whole shape with some room, or the surface would be cut off at its
  // sides.
  Model cheese = Painted(Sculpt(field, {{-.4f, -.05f, -.3f}, {.4f, .35f, .3f}}, .018f, 2500), {0xFFC53D, .5f, 0, .1f});
  AddMould(cheese, {{-.2f, .26f, -.05f}, {.15f, .12f, -.2f}, {.22f, .15f, .1f}}, .07f, 3);
  return cheese;
}

Model Apple(Paint skin, bool isRotten) {
  // Lowers the upper profile and the stem together, so they stay joined: the shoulder at .4 sinks
  // to .32 in a rotten apple.
  const float squash = isRotten ? .8f : 1;
  // Each point is a radius and a height. Starting and ending at radius 0 closes the skin at the
  // bottom and in the dimple on top.
  Model apple = Painted(Lathe({{0, .02f},
                               {.16f, 0},
                               {.27f, .1f},
                               {.29f, .22f * squash},
                               {.22f, .4f * squash},
                               {.05f, .42f * squash},
                               {0, .38f * squash}},
                              .04f, 28),
                        skin);
  apple.Add(Tube({{0, .36f * squash, 0}, {.02f, .5f * squash, 0}, {.06f, .55f * squash, 0}}, .018f, 6), kStem);
  if (isRotten) {
    // Shifts the skin and stem by at most .03 in x and z. The mould and brown patches are added
    // afterwards, so they keep their given places and aren't bent.
    apple.Warp([](Vec3 p) { return p + Vec3(.03f * std::sin(p.y * 20), 0, .03f * std::cos(p.x * 17)); });
    AddMould(apple, {{.22f, .2f, -.15f}, {-.18f, .28f, -.16f}}, .06f, 7);
    for (const Vec3& spot : {Vec3(-.05f, .12f, -.27f), Vec3(.25f, .3f, .02f)}) {
      // The size is applied before the move, which flattens the patch around its own centre to a
      // depth of .04 instead of pulling it toward the origin.
      apple.Add(Sphere(.08f, 10), kRot, At(spot) * Size(1, .8f, .5f));
    }
  } else {
    apple.Add(Slab(RoundedPolygon({{0, 0}, {.14f, .05f}, {.2f, .0f}, {.1f, -.05f}}, .02f), .008f, .004f), paint::kLeaf,
              At(.04f, .5f, 0) * TurnZ(20));
    apple.Add(Sphere(.05f, 8), paint::kGlint, At(-.12f, .3f, -.2f) * Size(1, 1.4f, .4f));
  }
  return apple;
}

Model Carton(Paint body, Paint label, bool isSour) {
  // Box sizes are half extents, so lifting the box by its half height of .24 puts its base on y 0
  // and its top at .48, where the gable starts.
  Model carton = Painted(RoundBox({.16f, .24f, .16f}, .02f), body, At(0, .24f, 0));
  carton.Add(Slab({{-.165f, 0}, {.165f, 0}, {0, .13f}}, .15f, .01f), body, At(0, .48f, 0));
  carton.Add(RoundBox({.02f, .06f, .14f}, .01f), body, At(0, .63f, 0));
  // Slightly larger than the carton in x and z, so the label wraps round it without sharing its
  // surfaces.
  carton.Add(RoundBox({.17f, .09f, .165f}, .01f), label, At(0, .26f, 0));
  carton.Add(Puck(.05f, .02f, .008f, 14), paint::kAzure, At(.07f, .5f, -.07f) * TurnX(-42));
  if (isSour) {
    carton.Warp([](Vec3 p) {
      // Full at y .25 and fading to nothing at y 0 and .5, so the base keeps its footprint. At the
      // middle a half width of .16 grows to about .189; at y .375 the swelling is half as strong.
      const float bulge = std::max(0.f, 1 - std::abs(p.y - .25f) / .25f);
      return p * Vec3(1 + .18f * bulge, 1, 1 + .18f * bulge);
    });
    std::vector<Ball> drips;
    for (int i = 0; i < 4; ++i) {
      const float x = -.1f + .07f * static_cast<float>(i);
      // Added after the bulge so the drips stay round. They sit at z -.19 and -.2, close to the
      // label's swollen front at about -.195, and the lower row steps down from y .5 to .29.
      drips.push_back({{x, .62f - .04f * static_cast<float>(i % 2), -.19f}, .03f});
      drips.push_back({{x, .5f - .07f * static_cast<float>(i), -.2f}, .022f});
    }
    carton.Add(Blobs(drips, .03f, .01f, 600), {0xC8E66A, .9f, 0, .1f});
  }
  return carton;
}

Model Fish() {
  // A tired fish on a saucer: its head, its bones, its tail.
  Model fish = Painted(Lathe({{0, 0}, {.3f, 0}, {.34f, .04f}, {.31f, .05f}, {0, .02f}}, .01f, 32), paint::kMilk);
  fish.Add(Sphere(.1f, 14), {0x8FA3A0, .6f}, At(-.2f, .12f, 0) * Size(1, .8f, .7f));
  fish.Add(Sphere(.025f, 8), paint::kInk, At(-.25f, .14f, -.06f));
  fish.Add(Tube({{-.12f, .1f, 0}, {.2f, .09f, 0}}, .012f, 6), paint::kMilk);
  for (int i = 0; i < 5; ++i) {
    // Ribs stand at x -.06 to .18 in steps of .06, inside the spine's span of -.12 to .2. Each is
    // a vertical and a crosswise tube meeting at the spine.
    const float x = -.06f + .06f * static_cast<float>(i);
    fish.Add(Tube({{x, .16f, 0}, {x, .1f, 0}, {x, .04f, 0}}, .008f, 5), paint::kMilk);
    fish.Add(Tube({{x, .1f, -.08f}, {x, .1f, .08f}}, .008f, 5), paint::kMilk);
  }
  fish.Add(Slab({{0, 0}, {.12f, .08f}, {.12f, -.08f}}, .01f, .005f), {0x8FA3A0, .6f}, At(.2f, .09f, 0));
  // Sits on top of the head, whose centre at y .12 plus a flattened radius of .08 gives .2.
  AddMould(fish, {{-.2f, .2f, -.02f}}, .05f, 11);
  return fish;
}

Model Banana(bool isBlack) {
  std::vector<Vec3> path;
  for (int i = 0; i <= 8; ++i) {
    // Runs from -1 to 1. The cast comes before the division, so i = 1 gives -.75 and not the -1 of
    // a whole-number division. Squaring t then lifts both ends to y .21 while the middle stays at
    // .09.
    const float t = static_cast<float>(i) / 8 * 2 - 1;
    path.push_back({t * .32f, .09f + .12f * t * t, 0});
  }
  const Paint skin = isBlack ? Paint{0x3A2A1A, .3f} : paint::kSunny;
  Model banana = Painted(TaperedTube(path, .085f, .05f, 10), skin);
  banana.Add(Tube({path.back(), path.back() + Vec3(.05f, .04f, 0)}, .025f, 6), kStem);
  banana.Add(Sphere(.03f, 6), kStem, At(path.front()));
  if (isBlack) AddMould(banana, {{-.05f, .16f, -.05f}, {.18f, .16f, -.04f}}, .05f, 13);
  return banana;
}

Model Carrots() {
  Model carrots;
  for (int i = 0; i < 3; ++i) {
    const float x = -.14f + .14f * static_cast<float>(i);
    // The remainder brings the middle carrot .04 nearer to the viewer than its neighbours.
    const Vec3 root(x, .06f, -.04f * static_cast<float>(i % 2));
    // Thin at the root and thick at the top, leaning toward +x. The leaves start from the same top
    // point, so moving one end means moving both.
    carrots.Add(TaperedTube({root + Vec3(-.05f, 0, 0), root + Vec3(.12f, .4f, 0)}, .01f, .07f, 10), paint::kTangerine);
    for (int leaf = 0; leaf < 3; ++leaf) {
      const Vec3 top = root + Vec3(.12f, .4f, 0);
      carrots.Add(Tube({top, top + Vec3(-.06f + .06f * static_cast<float>(leaf), .16f, .02f)}, .014f, 5), paint::kLeaf);
    }
  }
  return carrots;
}

Model MilkBottle() {
  Model bottle =
      Painted(Lathe({{0, 0}, {.14f, 0}, {.15f, .36f}, {.07f, .52f}, {.065f, .58f}, {0, .58f}}, .02f, 28), paint::kMilk);
  bottle.Add(Puck(.075f, .035f, .01f, 20), paint::kAzure, At(0, .6f, 0));
  // An open band, so its profile never touches the axis. Its radius of .152 to .158 clears the
  // bottle, which is under .148 at these heights.
  bottle.Add(Lathe({{.152f, .12f}, {.158f, .14f}, {.158f, .26f}, {.152f, .28f}}, .005f, 28), paint::kAzure);
  return bottle;
}

Model Eggs() {
  Model box = Painted(RoundBox({.3f, .06f, .17f}, .03f), {0x9FD4FF, .3f}, At(0, .06f, 0));
  for (int i = 0; i < 6; ++i) {
    // The remainder picks one of three columns and the whole-number division one of two rows: egg
    // 4 lands at x 0, z .08.
    const Vec3 at(-.2f + .2f * static_cast<float>(i % 3), .1f, -.08f + .16f * static_cast<float>(i / 3));
    box.Add(Sphere(.075f, 14), {0xFFE9CF, .6f, 0, .08f}, At(at) * Size(1, 1.3f, 1));
  }
  return box;
}

Model Melon() {
  // A slice seen side on: rind, white band, red flesh and seeds.
  Model slice = Painted(Slab(RoundedPolygon({{-.3f, 0}, {.3f, 0}, {0, .34f}}, .04f), .06f, .02f), {0xFF4F6B, .7f},
                        At(0, .04f, 0));
  // Thicker than the flesh, .065 against .06, so the rind covers its lower edge. Its lowest points
  // at -.04 are lifted by .04 to rest on y 0.
  slice.Add(Slab(RoundedPolygon({{-.33f, -.04f}, {.33f, -.04f}, {.3f, .02f}, {-.3f, .02f}}, .02f), .065f, .02f),
            paint::kLeaf, At(0, .04f, 0));
  for (const Vec2& seed : {Vec2(-.1f, .1f), Vec2(.08f, .12f), Vec2(0, .2f), Vec2(-.02f, .08f)}) {
    // Seeds get the same .04 lift as the flesh and are centred just in front of its face at z
    // -.06, flattened so that they barely stand out.
    slice.Add(Sphere(.018f, 6), paint::kInk, At(seed.x, seed.y + .04f, -.062f) * Size(1, 1.5f, .5f));
  }
  return slice;
}

Model Broccoli() {
  std::vector<Ball> florets{{{0, .38f, 0}, .14f},
                            {{-.13f, .32f, 0}, .11f},
                            {{.13f, .33f, .02f}, .11f},
                            {{0, .3f, -.12f}, .1f},
                            {{0, .3f, .12f}, .1f}};
  Model head = Painted(Blobs(florets, .04f, .02f, 1500), {0x3FAF3A, .3f});
  // The stalk ends at y .28, above the middle floret's underside at .24, so no gap shows between
  // them.
  head.Add(TaperedTube({{0, 0, 0}, {0, .28f, 0}}, .06f, .04f, 10), {0xA6D86A, .4f});
  return head;
}

Model Juice() {
  Model bottle = Painted(Lathe({{0, 0}, {.12f, 0}, {.13f, .4f}, {.06f, .5f}, {.055f, .56f}, {0, .56f}}, .015f, 24),
                         {0xFF9A1F, 1, .2f, .2f});
  bottle.Add(Puck(.065f, .03f, .01f, 18), paint::kLeaf, At(0, .58f, 0));
  bottle.Add(Lathe({{.134f, .14f}, {.14f, .16f}, {.14f, .3f}, {.134f, .32f}}, .005f, 24), paint::kMilk);
  // Flattened to .015 and centred on the label's radius of .14, so half of the disc stands out as
  // a picture of the fruit.
  bottle.Add(Sphere(.05f, 10), paint::kTangerine, At(0, .23f, -.14f) * Size(1, 1, .3f));
  return bottle;
}

Model Cupcake() {
  Model cake = Painted(Lathe({{0, 0}, {.13f, 0}, {.17f, .18f}, {0, .18f}}, .01f, 24), paint::kLilac);
  // The lowest ball reaches down to y .09, inside the case that ends at .18, and the top one ends
  // at .46, where the cherry sinks in slightly.
  std::vector<Ball> cream{{{0, .24f, 0}, .15f}, {{0, .34f, 0}, .1f}, {{0, .41f, 0}, .05f}};
  cake.Add(Blobs(cream, .05f, .015f, 1200), {0xFFD1E6, .6f, 0, .1f});
  cake.Add(Sphere(.045f, 10), paint::kCherry, At(0, .47f, 0));
  return cake;
}

}  // namespace

Model FridgeBody(Paint shell, Paint liner, Paint trim) {
  const float w = kFridgeHalfWidth;
  const auto field = [w](Vec3 p) {
    // The shell spans y .12 to kFridgeTop and z 0 to kFridgeDepth, which leaves room for the feet
    // below.
    const float body = sd::Box(p - Vec3(0, (kFridgeTop + .12f) / 2, kFridgeDepth / 2),
                               {w, (kFridgeTop - .12f) / 2, kFridgeDepth / 2}, .08f);
    // The hollow runs from z -.05 to 1.75. Starting in front of the shell is what opens the
    // fridge, and kFridgeDepth must stay above 1.75 for a back wall to remain.
    const float main = sd::Box(p - Vec3(0, (.3f + 3.05f) / 2, .85f), {w - .12f, (3.05f - .3f) / 2, .9f}, .06f);
    const float freezer =
        sd::Box(p - Vec3(0, (kFreezerFloor + 4.36f) / 2, .85f), {w - .12f, (4.36f - kFreezerFloor) / 2, .9f}, .06f);
    return sd::Carve(sd::Carve(body, main, .02f), freezer, .02f);
  };
  // Cells as coarse as its roundings, since it is simplified to a few thousand triangles anyway.
  Model body = Sculpt(field, {{-w - .1f, .02f, -.1f}, {w + .1f, kFridgeTop + .1f, kFridgeDepth + .1f}}, .06f, 9000);
  body.PaintBy([&](Vec3 p) {
    // The limits lie inside the walls, between their inner and outer faces: the side walls are .12
    // thick and the split is at .06. The front rim, up to z .06, keeps the shell paint. Change
    // these numbers together with the hollows above.
    const bool isInside = p.z > .06f && std::abs(p.x) < w - .06f && p.y > .26f && p.y < 4.4f;
    return isInside ? liner : shell;
  });
  for (const float y : {kShelves[0], kShelves[1]}) {
    // The glass hangs below y by its full thickness, so its top is exactly at the shelf height
    // where food stands.
    body.Add(RoundBox({w - .13f, .025f, .78f}, .02f), kShelfGlass, At(0, y - .025f, .85f));
    body.Add(Tube({{-w + .13f, y, .08f}, {w - .13f, y, .08f}}, .03f, 8), trim);
  }
  body.Add(Tube({{-w + .13f, kFreezerFloor, .08f}, {w - .13f, kFreezerFloor, .08f}}, .03f, 8), trim);
  // Crisper drawers under the lowest shelf.
  for (const float side : {-1.f, 1.f}) {
    const Vec3 front(side * .52f, .75f, .2f);
    // Each drawer spans y .35 to 1.15 and starts at z .15, with a gap of .08 between the two. The
    // handle below sticks out .04 in front.
    body.Add(RoundBox({.48f, .4f, .7f}, .05f), {0xDFF6FF, .9f, .1f, .15f}, At(front + Vec3(0, 0, .65f)));
    body.Add(RoundBox({.3f, .04f, .03f}, .02f), trim, At(front + Vec3(0, .28f, -.06f)));
  }
  body.Add(RoundBox({.5f, .04f, .1f}, .03f), kLamp, At(0, 3.0f, .9f));
  body.Add(RoundBox({.4f, .04f, .1f}, .03f), kLamp, At(0, 4.3f, .9f));
  for (const float x : {-w + .2f, w - .2f}) body.Add(Puck(.1f, .05f, .02f, 12), paint::kRubber, At(x, .05f, .3f));
  return SelfShaded(std::move(body));
}

Model FridgeDoor(float height, Paint shell, Paint liner, Paint trim, int seed) {
  const float width = 2 * kFridgeHalfWidth;
  Model door =
      Painted(RoundBox({width / 2, height / 2 - .03f, .13f}, .09f, 3), shell, At(width / 2, height / 2, -.13f));
  door.Add(RoundBox({width / 2 - .12f, height / 2 - .15f, .04f}, .05f), liner, At(width / 2, height / 2, .02f));
  door.Add(Tube({{.12f, .1f, .005f}, {width - .12f, .1f, .005f}}, .04f, 8), paint::kInk);
  // A long handle on the outside, and racks of bottles and jars on the inside.
  door.Add(Tube({{width - .22f, height * .25f, -.27f}, {width - .22f, height * .75f, -.27f}}, .05f, 10), trim);
  for (const float y : {height * .25f, height * .75f}) {
    door.Add(Tube({{width - .22f, y, -.27f}, {width - .22f, y, -.2f}}, .035f, 8), trim);
  }
  Rng rng(static_cast<uint64_t>(seed));
  std::array glasses{paint::kCherry, paint::kMint, paint::kSunny, paint::kLagoon};
  // Stops .4 short of the top so that the jars fit: a door 3 high gets racks at .3, 1.15 and 2.0.
  for (float y = .3f; y < height - .4f; y += .85f) {
    door.Add(RoundBox({width / 2 - .2f, .12f, .12f}, .04f), {0xDFF6FF, .9f, .1f, .15f}, At(width / 2, y, .18f));
    // Jars are .18 wide and at least .28 apart, so they never overlap. Height, paint and step are
    // drawn in turn from one generator, so an added draw changes every later jar.
    for (float x = .35f; x < width - .3f; x += rng.Range(.28f, .4f)) {
      const float tall = rng.Range(.25f, .5f);
      const Paint glass = rng.Pick(glasses);
      door.Add(Lathe({{0, 0}, {.09f, 0}, {.09f, tall * .7f}, {.04f, tall}, {0, tall}}, .015f, 14), glass,
               At(x, y - .05f, .16f));
    }
  }
  return SelfShaded(std::move(door));
}

Model BinCan(Paint body, Paint trim) {
  // The profile climbs the outside, crosses the rim and comes down the inside to a floor at y .1,
  // which gives the can a real wall and an open top.
  Model can = Painted(Lathe({{0, 0},
                             {kBinRadius * .9f, 0},
                             {kBinRadius, kBinHeight - .05f},
                             {kBinRadius * .97f, kBinHeight},
                             {kBinRadius * .9f, kBinHeight},
                             {kBinRadius * .86f, .1f},
                             {0, .1f}},
                            .025f, 36),
                      body);
  can.Add(Torus(kBinRadius * .99f, .035f, 36, 8), trim, At(0, kBinHeight - .02f, 0));
  can.Add(Torus(kBinRadius * .91f, .03f, 36, 8), trim, At(0, .05f, 0));
  can.Add(RoundBox({.22f, .03f, .12f}, .02f), trim, At(0, .06f, -kBinRadius - .06f));
  can.Add(RoundBox({kBinRadius * .8f, .03f, kBinRadius * .8f}, .02f), paint::kInk, At(0, .12f, 0));
  return SelfShaded(std::move(can));
}

Model BinLid(Paint body, Paint trim) {
  // Hinged at the back: its centre lies a radius toward the viewer from its origin.
  Model lid =
      Painted(Lathe({{0, .1f}, {kBinRadius * .6f, .09f}, {kBinRadius, .02f}, {kBinRadius + .02f, 0}, {0, 0}}, .02f, 36),
              body, At(0, 0, -kBinRadius));
  // Turned upright and centred near the lid's top, so about half of the ring shows as a handle.
  lid.Add(Torus(.1f, .03f, 16, 6), trim, At(0, .11f, -kBinRadius) * TurnX(90));
  lid.Add(Puck(.07f, .03f, .01f, 12), trim, At(0, .0f, 0) * TurnZ(90));
  return SelfShaded(std::move(lid));
}

Model DishModel(Dish dish) {
  switch (dish) {
    case Dish::MouldyCheese:
      return SelfShaded(Cheese());
    case Dish::RottenApple:
      return SelfShaded(Apple({0x8C6A2A, .2f}, true));
    case Dish::SourMilk:
      return SelfShaded(Carton({0xE8F0D0, .4f}, {0x9AA35A, .3f}, true));
    case Dish::OldFish:
      return SelfShaded(Fish());
    case Dish::BlackBanana:
      return SelfShaded(Banana(true));
    case Dish::Apple:
      return SelfShaded(Apple({0xFF2E44, 1, 0, .05f}, false));
    case Dish::Carrots:
      return SelfShaded(Carrots());
    case Dish::MilkBottle:
      return SelfShaded(MilkBottle());
    case Dish::Eggs:
      return SelfShaded(Eggs());
    case Dish::Melon:
      return SelfShaded(Melon());
    case Dish::Broccoli:
      return SelfShaded(Broccoli());
    case Dish::Juice:
      return SelfShaded(Juice());
    case Dish::Cupcake:
      return SelfShaded(Cupcake());
  }
  // A value without a case above yields an empty model.
  return {};
}

Model HintRing(float radius) {
  // Turned to face the viewer, as a torus lies flat by default. The thin outer ring leaves a gap
  // of about .013 around the main one.
  Model ring = Painted(Torus(radius, .035f, 40, 8), {0xFFE352, .6f, 0, .8f}, TurnX(90));
  ring.Add(Torus(radius + .06f, .012f, 40, 5), {0xFFFFFF, .3f, 0, .9f}, TurnX(90));
  return ring;
}

}  // namespace MiniGame::RefrigeratorCleaning_Minigame::RefrigeratorCleaning_Scripts
