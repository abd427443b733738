/*
 * Builds the kitchen's fixed shapes out of painted primitives. Each function returns a model
 * placed about its own origin, which the scene then moves into position. Sizes hang on the shared
 * basin, counter and spout constants, so a change to those carries through the sink and tap.
 */
#include "game/minigames/dish_washing/dish_washing_models.h"

#include "art/props/props.h"
#include "art/shapes/primitives.h"

namespace MiniGame::WashingDishes_Minigame::WashingDishes_Scripts {

using namespace engine;
using namespace art;

namespace {

constexpr Paint kSteel{0xD8E2F5, .9f, .7f, .05f};
constexpr Paint kCounter{0xFFF6EA, .5f, 0, .1f};

}  // namespace

Model Sink() {
  const Vec3 half = kBasinHalfSize;
  Model sink;
  // The counter around the basin, in four slabs, with a rounded front edge.
  constexpr float kReach = 4, kDepth = .12f;
  // The boxes take half sizes. Here the depth is 2.05 - .85 = 1.2, so the slab is centred at z =
  // -1.45 and spans -2.05 to -.85, meeting the basin's edge.
  const float frontDepth = -kCounterFrontZ - half.z;
  sink.Add(RoundBox({kReach, kDepth, frontDepth / 2}, .05f, 2), kCounter, At(0, -kDepth, -half.z - frontDepth / 2));
  sink.Add(RoundBox({kReach, kDepth, .5f}, .05f, 2), kCounter, At(0, -kDepth, half.z + .5f));
  for (const float side : {-1.f, 1.f}) {
    // Each side slab fills x from 1.25 to 4: half width 1.375, centre 2.625.
    sink.Add(RoundBox({(kReach - half.x) / 2, kDepth, half.z}, .05f, 2), kCounter,
             At(side * (half.x + (kReach - half.x) / 2), -kDepth, 0));
  }
  // The basin: a floor, four walls and a steel lip.
  sink.Add(RoundBox({half.x, .03f, half.z}, .03f, 2), kSteel, At(0, -half.y, 0));
  for (const float side : {-1.f, 1.f}) {
    sink.Add(RoundBox({.03f, half.y / 2, half.z}, .03f, 2), kSteel, At(side * half.x, -half.y / 2, 0));
    sink.Add(RoundBox({half.x, half.y / 2, .03f}, .03f, 2), kSteel, At(0, -half.y / 2, side * half.z));
  }
  // A ring of radius 1 stretched into an oval, 1.3 by .9, so the lip lies just outside the walls.
  sink.Add(Torus(1, .04f, 48, 6), kSteel, At(0, .005f, 0) * Size(half.x + .05f, 1, half.z + .05f));
  sink.Add(Puck(.16f, .01f, .008f, 20), paint::kChrome, At(0, -half.y + .035f, .2f));
  sink.Add(Torus(.09f, .015f, 16, 4), paint::kInk, At(0, -half.y + .045f, .2f));
  return sink;
}

Model TapBody() {
  Model tap = Painted(Puck(.2f, .05f, .03f, 24), paint::kChrome, At(0, .05f, 0));
  tap.Add(Puck(.11f, .55f, .03f, 20), paint::kChrome, At(0, .6f, 0));
  // The path climbs to .25 above the mouth, runs forward to the mouth's z, then drops to it, so
  // the water leaves pointing straight down.
  tap.Add(BentTube({{0, 1.1f, 0},
                    {0, kSpoutMouth.y + .25f, 0},
                    {0, kSpoutMouth.y + .25f, kSpoutMouth.z},
                    {0, kSpoutMouth.y, kSpoutMouth.z}},
                   .16f, .075f, 16),
          paint::kChrome);
  tap.Add(Puck(.08f, .02f, .01f, 16), {0x9BEEF5, .9f, .4f, .2f}, At(kSpoutMouth));
  return tap;
}

Model TapLever() {
  Model lever = Painted(Sphere(.09f, 14), paint::kChrome);
  // The handle rises along +x from the pivot at the origin. The tap's opening tilt of -15 degrees
  // about z brings its end from y = .12 down to about 0, so the open lever lies level.
  lever.Add(Tube({{0, 0, 0}, {.45f, .12f, 0}}, .035f, 10), paint::kChrome);
  lever.Add(Sphere(.06f, 12), paint::kAzure, At(.47f, .13f, 0));
  return lever;
}

Model DishRack(float length, Paint wire) {
  Model rack;
  const float half = length / 2;
  for (const float z : {-.25f, .25f}) {
    rack.Add(Tube({{-half, .04f, z}, {half, .04f, z}}, .025f, 8), wire);
    rack.Add(Tube({{-half, .4f, z * 1.3f}, {half, .4f, z * 1.3f}}, .02f, 8), wire);
  }
  // Rounds down and then spreads the wires evenly: a length of 1.4 gives 8 gaps of .175 and 9
  // pairs of wires, one at each end. `length` must be at least .16, or `slots` is 0 and divides by
  // zero below.
  const int slots = static_cast<int>(length / .16f);
  for (int slot = 0; slot <= slots; ++slot) {
    const float x = -half + length * static_cast<float>(slot) / static_cast<float>(slots);
    rack.Add(BentTube({{x, .04f, -.25f}, {x, .4f, -.33f}}, .05f, .018f, 6), wire);
    rack.Add(BentTube({{x, .04f, .25f}, {x, .4f, .33f}}, .05f, .018f, 6), wire);
  }
  for (const float x : {-half, half}) {
    rack.Add(Sphere(.05f, 8), {0xFF5C9E, .9f}, At(x, .02f, -.25f))
        .Add(Sphere(.05f, 8), {0xFF5C9E, .9f}, At(x, .02f, .25f));
  }
  return rack;
}

Model CabinetFront() {
  Model front = Painted(RoundBox({4, 2, .05f}, .03f, 1), {0xFFB3C6, .3f}, At(0, -2.2f, .06f));
  for (int door = -3; door <= 3; ++door) {
    const float x = static_cast<float>(door) * 1.1f;
    front.Add(RoundBox({.5f, 1.6f, .05f}, .06f, 2), {0xFF8AA8, .45f}, At(x, -1.95f, 0));
    // Knobs sit on the side nearer the middle; the centre door is treated like those to its right.
    front.Add(Sphere(.07f, 10), paint::kSunny, At(x + (door < 0 ? .38f : -.38f), -.55f, -.07f));
  }
  return front;
}

Model SoapCorner() {
  Model corner = SoapBottle(paint::kMint);
  corner.Add(Sponge(), At(.55f, 0, -.15f) * TurnY(20) * Size(.6f));
  return corner;
}

}  // namespace MiniGame::WashingDishes_Minigame::WashingDishes_Scripts
