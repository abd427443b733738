/*
 * Shapes the car seat, the cabin round it and the two cleaning tools as painted models. The
 * cushion and the back are sculpted from distance fields, while the rest is put together from
 * rounded boxes, tubes and pucks, each set in place by a matrix. Foam heaps and stains are
 * scattered from a seed. Positions share the seat's coordinates, so parts of different models meet
 * without further offsets.
 */
#include "game/minigames/car_seat/car_seat_models.h"

#include "art/palette.h"
#include "art/shapes/distance.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/random.h"

namespace MiniGame::Glimwasher_Minigame::Glimwasher_Scripts {

using namespace engine;
using namespace art;

namespace {

constexpr Paint kChrome{0xDCE3EA, .95f, .9f};
constexpr Paint kPlastic{0x2C2F36, .45f};

/// Quilted channels along z, pressed into a plump slab.
float CushionField(Vec3 p) {
  // Swells the slab by .06 at z = 0 and by nothing from |z| = 1 outward, where the clamp stops it
  // turning negative. The top is therefore at .62 along the front and rear and at .68 in the
  // middle. `AddHose` repeats this curve to lay the stains on the surface, so the two must change
  // together.
  const float plump = .06f * std::max(0.f, 1 - p.z * p.z);
  // The sizes are half extents, so the top lies at .42 + .2 = .62, which is `kCushionTop` before
  // the swelling.
  float d = sd::Box(p - Vec3(0, .42f, 0), Vec3(1.02f, .2f + plump, .95f), .16f);
  // Folding x at the centre lets one bolster box and one set of grooves serve both sides.
  const float side = std::abs(p.x);
  // Bolsters rise along both sides.
  d = sd::Blend(d, sd::Box(Vec3(side - .9f, p.y - .58f, p.z), Vec3(.16f, .14f, .9f), .13f), .1f);
  // Raising the distance pushes the surface inward. Grooves run at |x| = .085 and .425, full depth
  // within .02 of the line and gone at .08. The cut-off at .68 falls between the second groove's
  // fade and the start of a third at .765, so it leaves no step.
  if (side < .68f) d += .025f * SmoothStep(.06f, 0, std::abs(std::fmod(side + .085f, .34f) - .17f) - .02f);
  return d;
}

float BackField(Vec3 p) {
  const float side = std::abs(p.x);
  float d = sd::Box(p, Vec3(1, 1.05f, .2f), .17f);
  d = sd::Blend(d, sd::Box(Vec3(side - .88f, p.y, p.z + .1f), Vec3(.17f, 1, .18f), .14f), .12f);
  // Adding 1.1 keeps the `fmod` argument positive over the slab, whose lower edge is at -1.05. The
  // grooves then lie .42 apart, at y = -.89, -.47, -.05, .37 and .79, on the face toward the
  // viewer alone.
  if (side < .66f && p.z < 0) d += .022f * SmoothStep(.05f, 0, std::abs(std::fmod(p.y + 1.1f, .42f) - .21f) - .02f);
  return d;
}

}  // namespace

Model SeatCushion(const SeatPaint& paint) {
  // The bounds have to hold the whole shape: the bolsters reach |x| = 1.06 and y = .72, and the
  // swollen underside goes down to .16.
  Model cushion = Sculpt(CushionField, {{-1.25f, .1f, -1.15f}, {1.25f, .8f, 1.15f}}, .04f, 7000);
  cushion.PaintBy([&](Vec3 p) { return std::abs(p.x) > .8f ? paint.bolster : paint.cloth; });
  for (const float x : {-.8f, .8f}) {
    cushion.Add(Tube({{x, kCushionTop - .02f, -.9f}, {x, kCushionTop - .02f, .9f}}, .018f, 6), paint.stitch);
  }
  return cushion;
}

Model SeatFrame(const SeatPaint& paint) {
  Model frame;
  Model back = Sculpt(BackField, {{-1.2f, -1.2f, -.45f}, {1.2f, 1.2f, .45f}}, .045f, 6000);
  back.PaintBy([&](Vec3 p) { return std::abs(p.x) > .78f ? paint.bolster : paint.cloth; });
  // The back is modelled about its own centre, so it is tilted first and then moved. The headrest
  // and posts use the same matrix and lean with it.
  const Mat4 lean = At(0, 1.55f, 1.05f) * TurnX(-14);
  frame.Add(back, lean);
  frame.Add(Painted(RoundBox({.62f, .3f, .18f}, .15f, 3), paint.bolster), lean * At(0, 1.55f, 0));
  // The posts run from 1 to 1.3, into the back's top at 1.05 and the headrest's underside at 1.25,
  // so no gap shows at either end.
  for (const float x : {-.32f, .32f}) frame.Add(Tube({{x, 1, 0}, {x, 1.3f, 0}}, .035f), kChrome, lean);
  frame.Add(Painted(RoundBox({1.05f, .14f, 1}, .08f), kPlastic), At(0, .1f, 0));
  for (const float x : {-.75f, .75f}) frame.Add(Painted(RoundBox({.06f, .05f, 1.3f}, .03f), kChrome), At(x, .0f, 0));
  frame.Add(Painted(RoundBox({.09f, .16f, .06f}, .04f), {0xE33B3B, .7f}), At(1.22f, .6f, .7f) * TurnZ(-15));
  frame.Add(Painted(RoundBox({.07f, .12f, .05f}, .03f), kPlastic), At(1.25f, .42f, .72f) * TurnZ(-15));
  return frame;
}

Model CarDoor(const CabinPaint& paint) {
  Model door;
  door.Add(Painted(RoundBox({.16f, .78f, 2.1f}, .12f, 3), paint.trim), At(-1.62f, .72f, .3f));
  door.Add(Painted(RoundBox({.05f, .42f, 1.5f}, .06f, 2), paint.insert), At(-1.47f, .86f, .35f));
  door.Add(Painted(RoundBox({.2f, .08f, .8f}, .07f, 3), paint.accent), At(-1.4f, 1.16f, .25f));
  door.Add(Tube({{-1.42f, 1.3f, .95f}, {-1.36f, 1.34f, 1.15f}, {-1.42f, 1.3f, 1.35f}}, .03f, 8), kChrome);
  door.Add(Painted(RoundBox({.08f, .14f, .55f}, .05f), paint.trim), At(-1.42f, .3f, .2f));
  // A puck lies flat by default; the quarter turn stands it up to face the seat.
  door.Add(Puck(.22f, .03f, .02f), {0x3D4452, .4f}, At(-1.44f, .55f, -.75f) * TurnZ(90));
  door.Add(Painted(RoundBox({.03f, .7f, 1.9f}, .12f, 3), paint::kGlass), At(-1.68f, 2.25f, .45f));
  door.Add(Painted(RoundBox({.09f, .06f, 2.1f}, .05f), paint.trim), At(-1.6f, 1.52f, .3f));
  return door;
}

Model CentreConsole(const CabinPaint& paint) {
  Model console;
  console.Add(Painted(RoundBox({.35f, .45f, 1.5f}, .14f, 3), paint.trim), At(1.62f, .45f, .3f));
  console.Add(Painted(RoundBox({.32f, .06f, .6f}, .05f, 2), paint.accent), At(1.62f, .94f, .75f));
  console.Add(Puck(.12f, .03f, .02f), {0x3D4452, .4f}, At(1.55f, .91f, -.35f));
  // The cup's wall ends at .9 + .34 = 1.24, and the next puck closes it at 1.25. Move the cup, its
  // holder, the top and the straw together.
  console.Add(Lathe({{.09f, 0}, {.1f, .3f}, {.11f, .34f}}, .015f, 18), paint.accent, At(1.55f, .9f, -.35f));
  console.Add(Puck(.115f, .025f, .015f), paint::kMilk, At(1.55f, 1.25f, -.35f));
  console.Add(Tube({{1.59f, 1.27f, -.35f}, {1.61f, 1.42f, -.35f}}, .012f, 6), paint::kCherry);
  return console;
}

Model FloorMat(const CabinPaint& paint) {
  Model mat;
  mat.Add(Painted(RoundBox({1.15f, .025f, .85f}, .02f), paint.trim), At(0, -.02f, -1.95f));
  for (int rib = 0; rib < 7; ++rib) {
    // Seven ribs from z = -2.6 to -1.28, inside the mat's -2.8 to -1.1. Their tops are at .03, the
    // mat's at .005.
    const float z = -2.6f + .22f * static_cast<float>(rib);
    mat.Add(Painted(RoundBox({.95f, .02f, .04f}, .015f), Paint{Lerp(paint.trim.color, Rgb(0xFFFFFF), .15f), .45f}),
            At(0, .01f, z));
  }
  // Applied from right to left: the box is tipped on its side, swung round on the floor, then
  // moved. Its band and straw take the same matrix, so they stay attached.
  const Mat4 fallen = At(.35f, .12f, -1.8f) * TurnY(-28) * TurnZ(90);
  mat.Add(Painted(RoundBox({.13f, .2f, .08f}, .03f, 2), paint::kSunny), fallen);
  // The band is .001 larger than the box in x and z, which keeps its faces from coinciding with
  // the box's and flickering.
  mat.Add(Painted(RoundBox({.131f, .08f, .081f}, .03f, 2), paint::kMint), fallen * At(0, -.04f, 0));
  mat.Add(Tube({{0, .2f, 0}, {0, .36f, 0}, {.05f, .42f, 0}}, .012f, 6), paint::kCandyfloss, fallen);
  return mat;
}

Model FoamWand() {
  Model wand;
  wand.Add(TaperedTube({{0, .05f, 0}, {0, .45f, 0}}, .045f, .08f, 14), {0xFFC21F, .9f});
  wand.Add(Tube({{0, .45f, 0}, {.15f, 1.3f, -.25f}}, .06f, 14), {0x1F9BFF, .9f});
  wand.Add(Painted(RoundBox({.09f, .2f, .12f}, .06f), {0x1F9BFF, .9f}), At(.2f, 1.5f, -.3f) * TurnX(-16));
  wand.Add(Painted(RoundBox({.04f, .12f, .04f}, .03f), kPlastic), At(.2f, 1.3f, -.44f) * TurnX(-30));
  wand.Add(Tube({{.22f, 1.7f, -.3f}, {.5f, 2.6f, -.1f}, {1.2f, 3.5f, .4f}, {2.1f, 5.6f, 1.1f}}, .07f, 10),
           {0x3D4452, .5f});
  return wand;
}

Model UpholsteryVacuum() {
  Model vacuum;
  vacuum.Add(Painted(RoundBox({.36f, .06f, .14f}, .05f, 3), kPlastic), At(0, .07f, 0));
  vacuum.Add(Painted(RoundBox({.34f, .02f, .03f}, .015f), {0xFF4F7B, .8f}), At(0, .04f, -.13f));
  vacuum.Add(Painted(RoundBox({.18f, .07f, .1f}, .05f), {0xFF4F7B, .85f}), At(0, .16f, .02f));
  vacuum.Add(Tube({{0, .2f, .05f}, {.3f, 1.1f, -.5f}, {.6f, 2, -1}}, .07f, 12), {0xB7BEC8, .9f, .7f});
  vacuum.Add(Tube({{.6f, 2, -1}, {1.1f, 3.4f, -1.6f}, {1.9f, 5.6f, -2.6f}}, .09f, 10), {0x3D4452, .5f});
  return vacuum;
}

Model FoamHeap(int seed) {
  Rng rng(seed);
  Model heap;
  for (int i = 0; i < 14; ++i) {
    // Separate declarators draw in a fixed order. As arguments of one call the draws could come in
    // any order, and a seed might give another heap elsewhere.
    const float a = rng.Range(0, 2 * kPi), r = rng.Range(0, .14f), size = rng.Range(.045f, .09f);
    heap.Add(Sphere(size, 10), {0xFFFFFF, .9f, 0, .25f},
             At(r * std::cos(a), size * .6f + (.14f - r) * .4f, r * std::sin(a)));
  }
  return heap;
}

Model StainBlob(int seed) {
  Rng rng(seed);
  Model blob;
  for (int i = 0; i < 7; ++i) {
    // The first blob sits in the centre and draws no radius, so the splash has no hole in the
    // middle; the others ring it.
    const float a = rng.Range(0, 2 * kPi), r = i == 0 ? 0 : rng.Range(.06f, .13f), size = rng.Range(.05f, .1f);
    // Flattened to .12 of its height, the largest blob rises only .012 from its centre.
    blob.Add(Sphere(size, 10), {0x3A2616, .55f}, At(r * std::cos(a), .005f, r * std::sin(a)) * Size(1, .12f, 1));
  }
  return blob;
}

}  // namespace MiniGame::Glimwasher_Minigame::Glimwasher_Scripts
