#include "game/minigames/dishwasher/dishwasher_models.h"

#include <algorithm>
#include <cmath>

#include "art/shapes/distance.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/random.h"

namespace FitInTheDishwasher {

using namespace engine;
using namespace art;

namespace {

constexpr Paint kSteel{0xE4EBFF, .9f, .75f};
constexpr Paint kLiner{0xD2DCFA, .9f, .6f};
constexpr Paint kWire{0x3B4BB8, .9f, 0, .05f};
constexpr Paint kCoat{0x2F8CFF, .95f, 0, .04f};
constexpr Paint kPanel{0x27307E, .9f};
constexpr Paint kTop{0xFFFFFF, .45f, 0, .06f};
constexpr Paint kSauce{0xE0391F, .7f, 0, .06f};
constexpr Paint kCoffee{0x6E3A1E, .8f};

// Plates and bowls are a hundred pixels or so across, cups half that: at these counts their outlines stay within a
// third of a pixel of round, and two steps round a rim as well as more do.
constexpr int kDishSides = 32;
constexpr int kCupSides = 24;
constexpr int kDishBevelSteps = 2;

/// A straight wire of four sides with flat ends: wires are a pixel or two across on screen, where that reads as round,
/// and there are hundreds of them. Its sides are turned as `Tube` turns them, so it is as wide on screen as one.
Model Wire(Vec3 from, Vec3 to, float radius) {
  const Vec3 along = Normalize(to - from);
  const Vec3 across = Normalize(kTubeAcross - along * glm::dot(kTubeAcross, along));
  const Vec3 over = glm::cross(along, across);
  return std::move(Model().AddPatch(5, 4, [&](int side, int row) {
    const Vec2 around = Polar(kTau * static_cast<float>(side) / 4);
    const Vec3 out = across * around.x + over * around.y;
    const Vec3 end = row < 2 ? from : to;
    if (row == 0 || row == 3) return Vertex{end, row == 0 ? -along : along};
    return Vertex{end + out * radius, out};
  }));
}

/// A cylinder along y with a single bevel step, for knobs and wheels a few pixels across.
Model Stud(float radius, float halfHeight, float bevel, int sides) {
  return Lathe({{0, -halfHeight}, {radius, -halfHeight}, {radius, halfHeight}, {0, halfHeight}}, bevel, sides, 1);
}

/// A wiped arc of sauce lying on a surface whose height at radius r is `surface(r)`: a thin wash, the thick of it
/// along the first part, and a few drops.
void AddSmear(Model& dish, Rng& rng, float reach, Paint sauce, Paint glaze,
              const std::function<float(float)>& surface) {
  const Vec2 start = rng.InCircle() * reach;
  const float heading = rng.Range(0, 6.283f);
  const float length = rng.Range(.2f, .3f);
  const float bend = rng.Range(1.5f, 2.5f) * (rng.Chance(.5f) ? 1 : -1);
  std::vector<Vec2> line;
  for (int i = 0; i <= 8; ++i) {
    const float t = i / 8.f;
    const float a = heading + bend * t;
    Vec2 at = start + Vec2(std::cos(a), std::sin(a)) * length * t;
    at *= std::min(1.f, reach * 1.6f / std::max(glm::length(at), 1e-4f));  // stays on the dish's floor
    line.push_back(at);
  }
  // Drawn round, then pressed flat onto the glaze: each path is lifted to suit its squash. Flat, their sides never
  // show, so a few do.
  const auto laid = [&](size_t count, float squash, float lift) {
    std::vector<Vec3> path;
    for (size_t i = 0; i < count; ++i)
      path.push_back({line[i].x, (surface(glm::length(line[i])) + lift) / squash, line[i].y});
    return path;
  };
  Paint wash = sauce;
  wash.color = Lerp(glaze.color, sauce.color, .55f);
  dish.Add(TaperedTube(laid(line.size(), .1f, .001f), .07f, .035f, 8), wash, Size(1, .1f, 1));
  dish.Add(TaperedTube(laid(6, .15f, .007f), .04f, .014f, 8), sauce, Size(1, .15f, 1));
  for (int i = 0; i < 3; ++i) {
    const Vec2 at = line[8] + rng.InCircle() * .1f;
    dish.Add(Sphere(rng.Range(.01f, .018f), 8), sauce,
             At(at.x, surface(glm::length(at)) + .002f, at.y) * Size(1, .4f, 1));
  }
}

}  // namespace

namespace {

/// The machine's body: the tub carved out of a steel box, lined inside.
Model Tub() {
  const Vec3 tub(0, 1, kCabinetFront + .85f);
  const auto body = [tub](Vec3 p) {
    const float box = sd::Box(p - Vec3(0, .9f, kCabinetFront + 1), {1.55f, .9f, 1}, .06f);
    return sd::Carve(box, sd::Box(p - tub, {1.3f, .66f, 1.f}, .1f), .04f);
  };
  // Cut short of its foot behind the door, its top under the worktop's edge and its back behind the tub, which no one
  // sees.
  const Bounds seen{{-1.7f, .1f, kCabinetFront - .1f}, {1.7f, 1.76f, kCabinetFront + 1.93f}};
  Model cabinet = Sculpt(body, seen, .05f, 3000);
  cabinet.PaintBy([tub](Vec3 p) {
    const Vec3 q = glm::abs(p - tub);
    return q.x < 1.33f && q.y < .69f && p.z > kCabinetFront + .03f ? kLiner : kSteel;
  });
  // Pressed ribs on the back wall, and rails for both racks on the sides.
  for (float x = -1.f; x <= 1.01f; x += .25f) {
    cabinet.Add(RoundBox({.04f, .5f, .02f}, .02f, 1), kLiner, At(x, 1, kCabinetFront + 1.78f));
  }
  for (const float side : {-1.f, 1.f}) {
    for (const float y : {.52f, 1.24f}) {
      cabinet.Add(Tube({{side * 1.27f, y, kCabinetFront + .05f}, {side * 1.27f, y, kCabinetFront + 1.7f}}, .025f, 6),
                  kSteel);
    }
  }
  return cabinet;
}

Model SprayArm() {
  Model arm = Painted(RoundBox({.95f, .035f, .09f}, .03f, 1), {0x9BEEF5, .9f, .2f, .1f});
  const Model nozzle = Stud(.022f, .01f, .004f, 6);
  for (float x = -.85f; x <= .86f; x += .17f) {
    if (std::abs(x) > .12f) arm.Add(nozzle, kPanel, At(x, .035f, x > 0 ? .03f : -.03f));
  }
  return arm;
}

/// The sump on the tub's floor, its filter, and the spray arm on its hub.
Model Sump(const Model& arm) {
  const Vec3 hub(0, .36f, kCabinetFront + 1.15f);
  Model sump = Painted(Stud(.3f, .02f, .01f, 24), kPanel, At(hub + Vec3(0, 0, .45f)));
  sump.Add(Stud(.24f, .03f, .01f, 24), kSteel, At(hub + Vec3(0, .01f, .45f)));
  for (float x = -.18f; x <= .19f; x += .06f) {
    sump.Add(RoundBox({.008f, .01f, .2f}, .005f, 1), kPanel, At(hub + Vec3(x, .04f, .45f)));
  }
  sump.Add(Stud(.11f, .05f, .02f, 16), kSteel, At(hub + Vec3(0, .05f, 0)));
  sump.Add(arm, At(hub + Vec3(0, .09f, 0)) * TurnY(28));
  return sump;
}

/// The upper rack, pushed in, with its own arm below.
Model UpperRack(const Model& arm) {
  constexpr float y = 1.28f, front = kCabinetFront + .25f, back = kCabinetFront + 1.75f;
  Model rack;
  for (float x = -1.15f; x <= 1.16f; x += .115f) rack.Add(Wire({x, y, front}, {x, y, back}, .012f), kWire);
  for (float z = front; z <= back + .01f; z += .25f) rack.Add(Wire({-1.2f, y, z}, {1.2f, y, z}, .012f), kWire);
  rack.Add(BentTube({{-1.2f, y + .14f, front},
                     {1.2f, y + .14f, front},
                     {1.2f, y + .14f, back},
                     {-1.2f, y + .14f, back},
                     {-1.2f, y + .14f, front}},
                    .08f, .024f, 6),
           kCoat);
  for (float x = -1.2f; x <= 1.21f; x += .3f) rack.Add(Wire({x, y, front}, {x, y + .14f, front}, .012f), kWire);
  rack.Add(Stud(.08f, .03f, .015f, 12), kCoat, At(0, y - .07f, kCabinetFront + 1));
  rack.Add(arm, At(0, y - .1f, kCabinetFront + 1) * TurnY(-20) * Size(.75f, 1, 1));
  return rack;
}

/// Along the top of the opening: the buttons and the display.
Model ControlStrip() {
  Model strip = Painted(RoundBox({1.4f, .055f, .03f}, .025f), kPanel, At(0, 1.735f, kCabinetFront - .02f));
  for (int i = 0; i < 4; ++i) {
    strip.Add(Stud(.035f, .015f, .008f, 12), i == 0 ? Paint{0x5CF0A8, .9f, 0, .7f} : kSteel,
              At(.55f + i * .17f, 1.735f, kCabinetFront - .05f) * TurnX(90));
  }
  strip.Add(RoundBox({.22f, .03f, .01f}, .01f, 1), {0x7FE8FF, .9f, 0, .6f}, At(-.7f, 1.735f, kCabinetFront - .05f));
  return strip;
}

}  // namespace

Model Cabinet() {
  const Model arm = SprayArm();
  Model cabinet = Tub();
  cabinet.Add(Sump(arm));
  cabinet.Add(UpperRack(arm));
  cabinet.Add(ControlStrip());
  cabinet.Add(RoundBox({1.58f, .06f, .06f}, .03f, 1), kPanel, At(0, .04f, kCabinetFront + .12f));
  return cabinet;
}

namespace {

constexpr Vec3 kBasin(2.45f, kWorktopHeight, kCabinetFront + .95f);

}  // namespace

Model Worktop() {
  const auto top = [](Vec3 p) {
    const float slab = sd::Box(p - Vec3(0, kWorktopHeight - .04f, kCabinetFront + 1.1f), {3.7f, .08f, 1.2f}, .05f);
    return sd::Carve(slab, sd::Box(p - kBasin, {.62f, .3f, .5f}, .12f), .03f);
  };
  Model worktop = Painted(
      Sculpt(top, {{-3.9f, kWorktopHeight - .2f, kCabinetFront - .2f}, {3.9f, kWorktopHeight + .1f, 4.5f}}, .06f, 2500),
      kTop);
  worktop.ProjectUv(kRight * .45f, kForward * 1.1f + kUp * 1.1f);
  return worktop;
}

Model Sink() {
  const Vec3 basin = kBasin;
  const auto bowl = [basin](Vec3 p) {
    return std::max(sd::Shell(sd::Box(p - basin, {.6f, .28f, .48f}, .12f), .03f), p.y - kWorktopHeight + .02f);
  };
  Model sink = Painted(
      Sculpt(bowl, {{1.7f, kWorktopHeight - .4f, kCabinetFront + .3f}, {3.2f, kWorktopHeight, 3.7f}}, .05f, 1200),
      kSteel);
  sink.Add(Stud(.07f, .01f, .005f, 12), kPanel, At(basin + Vec3(0, -.27f, 0)));
  sink.Add(BentTube({{2.45f, kWorktopHeight, kCabinetFront + 1.65f},
                     {2.45f, kWorktopHeight + .55f, kCabinetFront + 1.65f},
                     {2.45f, kWorktopHeight + .55f, kCabinetFront + 1.2f},
                     {2.45f, kWorktopHeight + .42f, kCabinetFront + 1.2f}},
                    .12f, .045f, 10),
           paint::kChrome);
  sink.Add(Stud(.09f, .03f, .015f, 16), paint::kChrome, At(2.45f, kWorktopHeight + .02f, kCabinetFront + 1.65f));
  sink.Add(RoundBox({.04f, .03f, .14f}, .025f, 1), paint::kChrome,
           At(2.45f, kWorktopHeight + .4f, kCabinetFront + 1.75f) * TurnX(-30));
  return sink;
}

Model Cupboards() {
  Model cupboards;
  for (const float side : {-1.f, 1.f}) {
    cupboards.Add(RoundBox({1.05f, .92f, 1}, .04f), {0xFFB3C9, .4f}, At(side * 2.65f, .92f, kCabinetFront + 1));
    cupboards.Add(RoundBox({.98f, .8f, .04f}, .05f), {0xFF9CB8, .5f}, At(side * 2.65f, .95f, kCabinetFront - .02f));
    cupboards.Add(RoundBox({.9f, .72f, .02f}, .04f), {0xFFB3C9, .5f}, At(side * 2.65f, .95f, kCabinetFront - .06f));
    cupboards.Add(
        Tube({{side * 1.85f, 1.55f, kCabinetFront - .12f}, {side * 1.85f, 1.15f, kCabinetFront - .12f}}, .035f, 10),
        paint::kMilk);
    cupboards.Add(RoundBox({1.05f, .06f, .06f}, .03f, 1), kPanel, At(side * 2.65f, .04f, kCabinetFront + .12f));
  }
  return cupboards;
}

Model CutleryBasket() {
  const Vec3 h{.2f, .13f, .14f};
  Model basket;
  for (const float y : {.02f, h.y, 2 * h.y}) {
    basket.Add(BentTube({{-h.x, y, -h.z}, {h.x, y, -h.z}, {h.x, y, h.z}, {-h.x, y, h.z}, {-h.x, y, -h.z}}, .05f,
                        y > h.y ? .018f : .012f, 6),
               y > h.y ? kCoat : kWire);
  }
  for (float x = -h.x; x <= h.x + .01f; x += .1f) {
    for (const float z : {-h.z, h.z}) basket.Add(Wire({x, .02f, z}, {x, 2 * h.y, z}, .01f), kWire);
  }
  basket.Add(RoundBox({h.x, .01f, h.z}, .01f, 1), kWire, At(0, .02f, 0));
  // Handles standing up out of it, and one spoon put in the wrong way round.
  const Paint handles[] = {paint::kCandyfloss, paint::kSunny, paint::kMint, paint::kTangerine};
  for (int i = 0; i < 4; ++i) {
    const float x = -.13f + i * .085f;
    const float lean = (i % 2 ? 9.f : -7.f);
    basket.Add(RoundBox({.022f, .12f, .012f}, .011f, 1), handles[i],
               At(x, .3f, (i % 2 ? .04f : -.04f)) * TurnZ(lean) * TurnX(lean * .6f));
  }
  basket.Add(Tube({{.1f, .05f, .02f}, {.11f, .3f, .02f}}, .01f, 6), paint::kChrome);
  basket.Add(Sphere(.05f, 8), paint::kChrome, At(.112f, .34f, .02f) * TurnX(-15) * Size(.7f, 1, .3f));
  return basket;
}

Model Door() {
  const float mid = -kDoorLength / 2;
  Model door = Painted(RoundBox({1.5f, .07f, kDoorLength / 2}, .06f), kSteel, At(0, -.07f, mid));
  door.Add(RoundBox({1.34f, .03f, kDoorLength / 2 - .09f}, .03f), kLiner, At(0, -.01f, mid + .02f));
  door.Add(BentTube({{-1.38f, .0f, -.06f},
                     {-1.38f, .0f, -kDoorLength + .06f},
                     {1.38f, .0f, -kDoorLength + .06f},
                     {1.38f, .0f, -.06f}},
                    .1f, .03f, 8),
           kSteel);
  for (const float side : {-1.f, 1.f}) {
    door.Add(Tube({{side * 1.2f, .03f, -.1f}, {side * 1.2f, .03f, -kDoorLength + .2f}}, .022f, 8), kSteel);
  }
  // Pressed ribs across the liner, which the rack leaves in view near the handle.
  for (int i = 0; i < 4; ++i) {
    for (const float x : {-1.f, .9f}) {
      door.Add(RoundBox({.25f, .012f, .022f}, .012f, 1), kSteel, At(x, .02f, -kDoorLength + .15f + i * .09f));
    }
  }
  // The soap drawer, its lid flung open, and the cap of the rinse aid beside it.
  const Vec3 soap(-.45f, .02f, -kDoorLength + .3f);
  door.Add(RoundBox({.26f, .035f, .16f}, .03f), kPanel, At(soap));
  door.Add(RoundBox({.2f, .02f, .11f}, .02f, 1), {0x171A45, .6f}, At(soap + Vec3(0, .025f, 0)));
  door.Add(RoundBox({.11f, .04f, .07f}, .02f, 1), {0x2FA4FF, .9f, 0, .1f}, At(soap + Vec3(-.04f, .06f, 0)) * TurnY(8));
  door.Add(RoundBox({.06f, .042f, .072f}, .02f, 1), paint::kMilk, At(soap + Vec3(.1f, .061f, 0)) * TurnY(8));
  door.Add(RoundBox({.26f, .02f, .16f}, .02f, 1), kSteel,
           At(soap + Vec3(0, .03f, .16f)) * TurnX(-105) * At(0, 0, .16f));
  door.Add(Stud(.12f, .03f, .012f, 20), kPanel, At(.35f, .03f, soap.z));
  door.Add(Stud(.09f, .03f, .012f, 20), paint::kAzure, At(.35f, .06f, soap.z));
  door.Add(RoundBox({.012f, .01f, .06f}, .006f, 1), paint::kMilk, At(.35f, .095f, soap.z) * TurnY(40));
  door.Add(CutleryBasket(), At(.95f, .02f, soap.z + .02f));
  // The handle along the near edge.
  door.Add(RoundBox({.7f, .05f, .05f}, .04f), kPanel, At(0, -.09f, -kDoorLength - .03f));
  door.Add(Tube({{-.6f, -.09f, -kDoorLength - .1f}, {.6f, -.09f, -kDoorLength - .1f}}, .045f, 10), paint::kChrome);
  return door;
}

Model Rack() {
  Model rack;
  const Vec3 h = kRackHalfSize;
  for (float x = -h.x; x <= h.x + .01f; x += .125f) rack.Add(Wire({x, 0, -h.z}, {x, 0, h.z}, .015f), kWire);
  for (float z = -h.z; z <= h.z + .01f; z += .19f) rack.Add(Wire({-h.x, 0, z}, {h.x, 0, z}, .015f), kWire);
  for (const float y : {0.f, h.y, 2 * h.y}) {
    rack.Add(BentTube({{-h.x, y, -h.z}, {h.x, y, -h.z}, {h.x, y, h.z}, {-h.x, y, h.z}, {-h.x, y, -h.z}}, .1f,
                      y > 0 ? .028f : .022f, 6),
             kCoat);
  }
  for (float x = -h.x; x <= h.x + .01f; x += .25f) {
    for (const float z : {-h.z, h.z}) rack.Add(Wire({x, 0, z}, {x, 2 * h.y, z}, .014f), kWire);
  }
  for (float z = -h.z + .19f; z <= h.z - .1f; z += .19f) {
    for (const float x : {-h.x, h.x}) rack.Add(Wire({x, 0, z}, {x, 2 * h.y, z}, .014f), kWire);
  }
  // Rows of tines that hold the plates upright, in the back half.
  for (const float z : {.18f, .36f, .64f, .82f}) {
    const Model tine = Wire({0, 0, 0}, {0, .26f, z < .5f ? -.05f : .05f}, .012f);
    for (float x = -1.15f; x <= 1.16f; x += .1f) rack.Add(tine, kWire, At(x, 0, z));
    rack.Add(Tube({{-1.17f, 0, z}, {1.17f, 0, z}}, .018f, 6), kCoat);
  }
  // Short pegs for the cups in the front half.
  const Model peg = Wire({0, 0, 0}, {0, .12f, 0}, .012f);
  for (float x = -1.1f; x <= 1.11f; x += .2f) {
    for (const float z : {-.8f, -.1f}) rack.Add(peg, kWire, At(x, 0, z));
  }
  for (const float x : {-h.x, h.x}) {
    for (const float z : {-.7f, .7f}) {
      rack.Add(Stud(.07f, .03f, .014f, 12), paint::kInk, At(x, -.04f, z) * TurnZ(90));
      rack.Add(Stud(.03f, .034f, .01f, 8), kSteel, At(x, -.04f, z) * TurnZ(90));
    }
  }
  return SelfShaded(std::move(rack));
}

Model DryingMat(Vec2 halfSize, Paint rubber) {
  Model mat = Painted(Slab(RoundedRectangle(halfSize, .12f), .03f, .025f), rubber, At(0, -.03f, 0) * TurnX(90));
  Paint ridge = rubber;
  ridge.color = ridge.color * engine::Color{1.15f, 1.15f, 1.15f, 1};
  for (float x = -halfSize.x + .15f; x <= halfSize.x - .14f; x += .14f) {
    mat.Add(RoundBox({.025f, .015f, halfSize.y - .12f}, .014f, 1), ridge, At(x, .005f, 0));
  }
  return mat;
}

Model TeaTowel(float halfWidth, float drop) {
  // Its section over the bar, from the tail behind to the hem in front: (z, y).
  const std::vector<Vec2> section = {{.13f, -.03f},  {.07f, .05f},        {0, .075f},    {-.07f, .04f},
                                     {-.09f, -.06f}, {-.1f, -drop * .5f}, {-.09f, -drop}};
  Model towel = Painted(Surface({12, 24},
                                [&](Vec2 uv) {
                                  const float at = uv.y * (section.size() - 1);
                                  const int i = std::min(static_cast<int>(at), static_cast<int>(section.size()) - 2);
                                  const Vec2 p = glm::mix(section[i], section[i + 1], at - i);
                                  const float x = (uv.x * 2 - 1) * halfWidth;
                                  const float ripple = .018f * std::sin(x * 19) * std::min(1.f, -p.y / drop * 2);
                                  return Vec3(x, p.y, p.x - std::max(ripple, -p.y * .02f));
                                }),
                        {0xFFFFFF, .1f});
  for (Vertex& v : towel.vertices) v.uv *= Vec2(halfWidth * 5, drop * 4);
  return towel;
}

Crockery Plate(Paint glaze, Paint rim, int seed) {
  Model plate = Painted(Lathe({{0, 0},
                               {.18f, 0},
                               {.21f, .02f},
                               {.365f, .07f},
                               {.4f, .09f},
                               {.385f, .097f},
                               {.245f, .048f},
                               {.23f, .042f},
                               {0, .042f}},
                              .012f, kDishSides, kDishBevelSteps),
                        glaze);
  plate.Add(Torus(.37f, .012f, kDishSides, 4), rim, At(0, .093f, 0));
  plate.Add(Torus(.3f, .006f, kDishSides, 4), rim, At(0, .068f, 0));
  const Model dot = Sphere(.015f, 8);
  for (int i = 0; i < 12; ++i) {
    const float a = i * 6.283f / 12;
    plate.Add(dot, rim, At(std::cos(a) * .335f, .08f, std::sin(a) * .335f) * Size(1, .4f, 1));
  }
  Model dirt;
  Rng rng(static_cast<uint64_t>(seed));
  const auto surface = [](float r) { return r < .24f ? .043f : .043f + (r - .24f) * .33f; };
  for (int i = 0; i < 2; ++i) AddSmear(dirt, rng, .16f, kSauce, glaze, surface);
  return {SelfShaded(std::move(plate)), std::move(dirt)};
}

Crockery Mug(Paint glaze, int seed) {
  Model mug = Painted(Lathe({{0, 0}, {.14f, 0}, {.165f, .05f}, {.165f, .36f}, {.14f, .36f}, {.13f, .06f}, {0, .06f}},
                            .02f, kCupSides, kDishBevelSteps),
                      glaze);
  mug.Add(BentTube({{.15f, .3f, 0}, {.29f, .29f, 0}, {.29f, .1f, 0}, {.15f, .09f, 0}}, .07f, .028f, 8), glaze);
  mug.Add(Torus(.152f, .012f, kCupSides, 4), paint::kMilk, At(0, .355f, 0));
  mug.Add(Torus(.138f, .012f, kCupSides, 4), paint::kMilk, At(0, .008f, 0));  // the foot, on show upside down
  mug.Add(Stud(.07f, .004f, .002f, 16), paint::kMilk, At(0, -.002f, 0));
  // Dregs in the bottom, and a drip that ran down the side.
  Model dirt = Painted(Stud(.13f, .006f, .003f, kCupSides), kCoffee, At(0, .066f, 0));
  Rng rng(static_cast<uint64_t>(seed));
  const float a = rng.Range(1.f, 2.2f);
  const Vec3 out(std::cos(a), 0, std::sin(a));
  dirt.Add(TaperedTube({out * .168f + Vec3(0, .35f, 0), out * .168f + Vec3(0, .22f, 0)}, .022f, .012f, 6), kCoffee);
  return {SelfShaded(std::move(mug)), std::move(dirt)};
}

Crockery Bowl(Paint glaze, Paint rim, int seed) {
  Model bowl = Painted(Lathe({{0, 0}, {.12f, 0}, {.27f, .09f}, {.31f, .21f}, {.29f, .21f}, {.24f, .1f}, {0, .05f}},
                             .015f, kDishSides, kDishBevelSteps),
                       glaze);
  bowl.Add(Torus(.3f, .014f, kDishSides, 4), rim, At(0, .21f, 0));
  bowl.Add(Torus(.115f, .013f, kCupSides, 4), rim, At(0, .008f, 0));
  bowl.Add(Torus(.285f, .01f, kDishSides, 4), rim, At(0, .13f, 0) * Size(1.04f, 1, 1.04f));
  Model dirt;
  Rng rng(static_cast<uint64_t>(seed));
  const auto surface = [](float r) { return r < .24f ? .052f + r * .21f : .102f + (r - .24f) * 2.2f; };
  for (int i = 0; i < 2; ++i) AddSmear(dirt, rng, .12f, kSauce, glaze, surface);
  return {SelfShaded(std::move(bowl)), std::move(dirt)};
}

Crockery Tumbler() {
  Model glass = Painted(Lathe({{0, 0}, {.1f, 0}, {.125f, .34f}, {.113f, .34f}, {.088f, .035f}, {0, .035f}}, .01f,
                              kCupSides, kDishBevelSteps),
                        {0x9FE4FF, 1, .4f, .22f});
  glass.Add(Torus(.12f, .009f, kCupSides, 4), paint::kMilk, At(0, .34f, 0));
  // A film of milk left in the bottom.
  Model dirt = Painted(Lathe({{0, 0}, {.088f, 0}, {.094f, .07f}, {0, .07f}}, .01f, 16, 1), {0xFFFDF6, .6f, 0, .15f},
                       At(0, .036f, 0));
  return {SelfShaded(std::move(glass)), std::move(dirt)};
}

}  // namespace FitInTheDishwasher
