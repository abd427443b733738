#include "game/minigames/dishwasher/dishwasher_models.h"

#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/random.h"

namespace FitInTheDishwasher {

using namespace engine;
using namespace art;

namespace {

constexpr Paint kSteel{0xDDE6FF, .9f, .7f};
constexpr Paint kTub{0x8C9AD8, .8f, .5f};
constexpr Paint kWire{0xF4F7FF, .8f, .3f, .08f};
constexpr Paint kSauce{0xE8452C, .5f, 0, .05f};

/// Smears of sauce on the upper side of a dish of that radius.
void AddSmears(Model& dish, float radius, float height, int seed) {
  Rng rng(seed);
  for (int i = 0; i < 4; ++i) {
    const Vec2 at = rng.InCircle() * radius * .6f;
    dish.Add(Sphere(1, 10), kSauce, At(at.x, height, at.y) * TurnY(rng.Range(0, 180)) * Size(.07f, .012f, .04f));
  }
}

}  // namespace

Model Cabinet() {
  const auto body = [](Vec3 p) {
    const float box = sd::Box(p - Vec3(0, .9f, kCabinetFront + 1), {1.55f, .9f, 1}, .06f);
    return sd::Carve(box, sd::Box(p - Vec3(0, 1, kCabinetFront), {1.3f, .66f, .9f}, .1f), .03f);
  };
  Model cabinet = Painted(
      Sculpt(body, {{-1.7f, -.1f, kCabinetFront - .1f}, {1.7f, 1.9f, kCabinetFront + 2.1f}}, .05f, 5000), kSteel);
  cabinet.Add(RoundBox({1.3f, .05f, .9f}, .04f), kTub, At(0, .36f, kCabinetFront + .95f));
  cabinet.Add(Sheet({-1.3f, .34f, kCabinetFront + 1.85f}, {2.6f, 0, 0}, {0, 1.32f, 0}, {8, 6}), kTub);
  // The upper rack, pushed in, and the spray arm.
  for (float x = -1.1f; x <= 1.11f; x += .22f) {
    cabinet.Add(Tube({{x, 1.3f, kCabinetFront + .2f}, {x, 1.3f, kCabinetFront + 1.7f}}, .014f, 5), kWire);
  }
  cabinet.Add(RoundBox({.7f, .03f, .06f}, .025f), kSteel, At(0, .48f, kCabinetFront + 1) * TurnY(30));
  // The worktop and the cupboards beside the machine.
  cabinet.Add(RoundBox({3.6f, .07f, 1.15f}, .05f), {0xFFF6EA, .6f, 0, .1f}, At(0, 1.87f, kCabinetFront + .95f));
  for (const float side : {-1.f, 1.f}) {
    const Vec3 door(side * 2.55f, .95f, kCabinetFront + .02f);
    cabinet.Add(RoundBox({.95f, .85f, .05f}, .05f), {0xFF9CB8, .5f}, At(door));
    cabinet.Add(
        Tube({{side * 1.78f, 1.5f, kCabinetFront - .06f}, {side * 1.78f, 1.15f, kCabinetFront - .06f}}, .03f, 8),
        paint::kMilk);
  }
  cabinet.Add(RoundBox({3.6f, .06f, .05f}, .03f), {0x27307E, .3f}, At(0, .05f, kCabinetFront + .1f));
  return cabinet;
}

Model Door() {
  Model door = Painted(RoundBox({1.5f, .06f, .8f}, .05f), kSteel, At(0, -.06f, -.8f));
  door.Add(RoundBox({1.3f, .02f, .7f}, .02f), kTub, At(0, .005f, -.78f));
  door.Add(Tube({{-.5f, -.03f, -1.66f}, {.5f, -.03f, -1.66f}}, .035f, 8), paint::kInk);
  return door;
}

Model Rack() {
  Model rack;
  const Vec3 h = kRackHalfSize;
  for (float x = -h.x; x <= h.x + .01f; x += .125f) rack.Add(Tube({{x, 0, -h.z}, {x, 0, h.z}}, .013f, 5), kWire);
  for (float z = -h.z; z <= h.z + .01f; z += .19f) rack.Add(Tube({{-h.x, 0, z}, {h.x, 0, z}}, .013f, 5), kWire);
  for (const float y : {0.f, h.y, 2 * h.y}) {
    rack.Add(BentTube({{-h.x, y, -h.z}, {h.x, y, -h.z}, {h.x, y, h.z}, {-h.x, y, h.z}, {-h.x, y, -h.z}}, .08f, .02f, 6),
             paint::kAzure);
  }
  for (float x = -h.x; x <= h.x + .01f; x += .25f) {
    for (const float z : {-h.z, h.z}) rack.Add(Tube({{x, 0, z}, {x, 2 * h.y, z}}, .013f, 5), kWire);
  }
  // Tines that hold the plates, in the back half.
  for (float x = -1.1f; x <= 1.11f; x += .2f) {
    for (float z = .25f; z <= .8f; z += .18f) rack.Add(Tube({{x, 0, z}, {x, .24f, z - .05f}}, .012f, 5), kWire);
  }
  for (const float x : {-h.x, h.x}) {
    for (const float z : {-.7f, .7f}) rack.Add(Puck(.06f, .025f, .012f, 12), paint::kInk, At(x, -.04f, z) * TurnZ(90));
  }
  return SelfShaded(std::move(rack));
}

Model Plate(Paint glaze, Paint rim) {
  Model plate = Painted(
      Lathe({{0, 0}, {.2f, 0}, {.34f, .065f}, {.37f, .085f}, {.35f, .09f}, {.2f, .03f}, {0, .03f}}, .012f, 40), glaze);
  plate.Add(Torus(.335f, .012f, 40, 5), rim, At(0, .085f, 0));
  AddSmears(plate, .2f, .035f, static_cast<int>(glaze.color.r * 100));
  return SelfShaded(std::move(plate));
}

Model Mug(Paint glaze) {
  Model mug =
      Painted(Lathe({{0, 0}, {.14f, 0}, {.155f, .34f}, {.13f, .34f}, {.12f, .05f}, {0, .05f}}, .02f, 28), glaze);
  mug.Add(BentTube({{.14f, .28f, 0}, {.27f, .27f, 0}, {.27f, .09f, 0}, {.14f, .08f, 0}}, .06f, .026f, 8), glaze);
  mug.Add(Puck(.121f, .005f, .003f, 24), {0x9C5B34, .7f}, At(0, .27f, 0));
  return SelfShaded(std::move(mug));
}

Model Bowl(Paint glaze) {
  Model bowl = Painted(
      Lathe({{0, 0}, {.11f, 0}, {.25f, .08f}, {.29f, .19f}, {.27f, .19f}, {.22f, .09f}, {0, .04f}}, .015f, 36), glaze);
  bowl.Add(Torus(.28f, .012f, 36, 5), paint::kMilk, At(0, .19f, 0));
  AddSmears(bowl, .1f, .05f, 5);
  return SelfShaded(std::move(bowl));
}

Model Tumbler() {
  Model glass = Painted(Lathe({{0, 0}, {.1f, 0}, {.12f, .32f}, {.11f, .32f}, {.09f, .03f}, {0, .03f}}, .01f, 28),
                        {0x9FE4FF, 1, .4f, .2f});
  glass.Add(Torus(.116f, .008f, 28, 4), paint::kMilk, At(0, .32f, 0));
  return SelfShaded(std::move(glass));
}

}  // namespace FitInTheDishwasher
