/*
 * Builds the game's models from rounded boxes, tubes, discs and blobs: the open tower with its
 * parts, the dust sheet, the clumps and three air guns. Each function returns a fresh model and
 * shares no state with the others. The scene relies on their measures: the tower stands on y = 0
 * with its parts reaching toward -z, and the guns end at z = .3, so a part moved here may need its
 * clump, ray or jet moved there.
 */
#include "game/minigames/compressor/compressor_models.h"

#include "art/palette.h"
#include "art/props/props.h"
#include "art/shapes/placement.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/random.h"

namespace MiniGame::CompressorCleaner::CompressorCleaner_Scripts {

using namespace engine;
using namespace art;

namespace {

constexpr Paint kCase{0x8A55F0, .6f};
constexpr Paint kBoard{0x2FCB7A, .35f};
constexpr Paint kBoardTrace{0x7BE03A, .5f, 0, .08f};
constexpr Paint kSlot{0x2B2A5C, .5f};

/// A case fan: a ring with five swept blades, facing -z.
Model Fan(float radius, Paint hub) {
  Model fan;
  fan.Add(Torus(radius, radius * .12f, 32, 8), paint::kInk, TurnX(90));
  fan.Add(Puck(radius * .3f, .06f, .03f, 20), hub, TurnX(90));
  for (int blade = 0; blade < 5; ++blade) {
    // Read from right to left: the blade is pitched by 25 degrees, pushed out from the hub, then
    // turned to its place; 72 degrees is a fifth of a circle.
    fan.Add(RoundBox({radius * .36f, radius * .14f, .015f}, .012f), paint::kMilk,
            TurnZ(blade * 72.f) * At(radius * .55f, 0, 0) * TurnX(25));
  }
  return fan;
}

}  // namespace

Model ComputerTower() {
  Model tower;
  // The shell, open at the front, with a lip round the opening.
  tower.Add(RoundBox({1.4f, 1.9f, .6f}, .12f), kCase, At(0, 1.9f, .65f));
  // The last point repeats the first, which closes the lip along the bottom.
  tower.Add(Tube(Fillet(
                     std::vector<Vec3>{
                         {-1.35f, .05f, 0}, {-1.35f, 3.75f, 0}, {1.35f, 3.75f, 0}, {1.35f, .05f, 0}, {-1.35f, .05f, 0}},
                     .12f),
                 .06f, 10),
            paint::kMilk);
  for (const float x : {-1.1f, 1.1f}) tower.Add(Puck(.16f, .08f, .04f, 16), paint::kRubber, At(x, -.02f, .65f));
  // The board, with bright traces.
  tower.Add(RoundBox({1.2f, 1.7f, .05f}, .03f), kBoard, At(0, 2, .02f));
  for (int trace = 0; trace < 7; ++trace) {
    const float y = .7f + trace * .42f;
    // Half lengths go round in threes: .9, .75, .6. The board's face is at z = -.03 and a trace
    // spans -.025 to -.045, so it is sunk in a little and leaves no gap.
    tower.Add(RoundBox({.9f - trace % 3 * .15f, .012f, .01f}, .006f), kBoardTrace, At(-.1f, y, -.035f));
  }
  // Cooler on the processor, with its fan; memory beside it; a graphics card across; the power supply below.
  tower.Add(RoundBox({.5f, .5f, .14f}, .05f), paint::kChrome, At(-.25f, 2.75f, -.12f));
  // The cooler's front lies at -.12 - .14 = -.26, so the fan has to move with it to stay just
  // before it.
  tower.Add(Fan(.42f, paint::kSunny), At(-.25f, 2.75f, -.3f));
  for (int stick = 0; stick < 4; ++stick) {
    // Sticks .1 wide, set .16 apart, leave gaps of .06.
    tower.Add(RoundBox({.05f, .55f, .08f}, .02f), stick % 2 ? paint::kCherry : paint::kTangerine,
              At(.55f + stick * .16f, 2.75f, -.1f));
  }
  tower.Add(RoundBox({1.05f, .2f, .22f}, .05f), paint::kInk, At(-.05f, 1.6f, -.18f));
  tower.Add(Fan(.17f, paint::kCandyfloss), At(-.55f, 1.6f, -.41f));
  tower.Add(Fan(.17f, paint::kCandyfloss), At(.35f, 1.6f, -.41f));
  tower.Add(RoundBox({.35f, .06f, .05f}, .02f), paint::kGold, At(.7f, 1.36f, -.05f));
  for (int slot = 0; slot < 2; ++slot)
    tower.Add(RoundBox({.7f, .04f, .04f}, .015f), kSlot, At(0, 1.05f - slot * .2f, -.06f));
  tower.Add(RoundBox({1.2f, .32f, .25f}, .06f), paint::kRubber, At(0, .42f, -.2f));
  tower.Add(Fan(.22f, paint::kAzure), At(.7f, .42f, -.47f));
  // Cables, in colours that read at a glance.
  tower.Add(BentTube({{-.9f, .6f, -.3f}, {-1.f, 1.2f, -.3f}, {-.9f, 2.2f, -.25f}, {-.6f, 2.3f, -.2f}}, .15f, .05f),
            paint::kAzure);
  tower.Add(BentTube({{.2f, .7f, -.3f}, {1.f, .9f, -.25f}, {1.f, 2.f, -.2f}, {.9f, 2.15f, -.12f}}, .15f, .04f),
            paint::kSunny);
  return tower;
}

Model DustCoat() {
  // The upward edge comes first: its cross product with the rightward edge points along -z, toward
  // the viewer.
  Model coat = Painted(Sheet({-1.25f, .1f, -.5f}, {0, 3.6f, 0}, {2.5f, 0, 0}, {6, 4}), Paint(0xB9A89A, .05f));
  return coat;
}

Model DustClump(int seed) {
  // The seed alone decides the shape, so the same number gives the same clump.
  Rng rng(static_cast<uint64_t>(seed));
  std::vector<Ball> balls;
  // The spread is half as deep as it is wide, which keeps the clump flat. Inside the braces the
  // position is drawn before the radius, so the random sequence stays fixed.
  for (int i = 0; i < 7; ++i) balls.push_back({rng.InSphere() * Vec3(.2f, .14f, .1f), rng.Range(.1f, .17f)});
  return Painted(Blobs(balls, .06f, .025f, 320), Paint(0xC2B4AA, .05f));
}

Model AirGun(int look) {
  constexpr Paint kBodies[] = {paint::kSunny, paint::kTangerine, paint::kAzure};
  // Must be 0, 1 or 2, as it indexes the three bodies; the default case below serves 2.
  const Paint body = kBodies[look];
  Model gun;
  switch (look) {
    case 0:  // a pistol air gun with a long chrome nozzle
      gun.Add(RoundBox({.14f, .17f, .36f}, .12f), body, At(0, 0, -.55f));
      gun.Add(RoundBox({.09f, .32f, .12f}, .07f), paint::kInk, At(0, -.38f, -.75f) * TurnX(15));
      // The nozzle ends at z = .3 in each look, which is where the scene starts the air ray.
      gun.Add(TaperedTube({{0, 0, -.25f}, {0, 0, .3f}}, .06f, .035f, 12), paint::kChrome);
      break;
    case 1:  // a chunky blow gun with a ringed barrel
      // The outline begins and ends at radius 0, which closes the body; TurnX then lays it along z
      // with its back at -.9.
      gun.Add(Lathe({{0, -.9f}, {.2f, -.85f}, {.24f, -.4f}, {.14f, -.25f}, {0, -.22f}}, .06f, 24), body, TurnX(90));
      for (int ring = 0; ring < 3; ++ring)
        gun.Add(Torus(.09f, .025f, 20, 6), paint::kMilk, At(0, 0, -.15f + ring * .1f) * TurnX(90));
      gun.Add(TaperedTube({{0, 0, -.3f}, {0, 0, .3f}}, .07f, .045f, 12), paint::kChrome);
      gun.Add(RoundBox({.08f, .3f, .1f}, .06f), paint::kInk, At(0, -.38f, -.7f) * TurnX(10));
      break;
    default:  // a slim duster with a bent nozzle
      gun.Add(RoundBox({.11f, .11f, .42f}, .09f), body, At(0, 0, -.6f));
      gun.Add(BentTube({{0, 0, -.2f}, {0, 0, .1f}, {0, .05f, .3f}}, .1f, .04f), paint::kGold);
      gun.Add(RoundBox({.08f, .28f, .1f}, .06f), paint::kMilk, At(0, -.33f, -.8f) * TurnX(15));
      break;
  }
  // The trigger and the hose going off to the compressor.
  gun.Add(RoundBox({.03f, .1f, .04f}, .02f), paint::kCherry, At(0, -.22f, -.55f));
  // Before their tilt the grips end between y = -.61 and -.7, so one hose starting at -.65 suits
  // all three.
  gun.Add(BentTube({{0, -.65f, -.8f}, {0, -1.2f, -.9f}, {.3f, -2.6f, -1.f}}, .3f, .05f), paint::kCherry);
  gun.Add(HappyFace(), At(.15f, .02f, -.55f) * TurnY(90) * Size(.2f));
  return gun;
}

}  // namespace MiniGame::CompressorCleaner::CompressorCleaner_Scripts
