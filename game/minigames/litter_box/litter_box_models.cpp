/*
 * Builds the game's models from code. Tray, bin and cat start as distance fields that `Sculpt`
 * turns into meshes; the litter is a displaced sheet, and the rest is put together from blobs,
 * slabs, tubes and spheres. Colour comes either with each part or from `PaintBy`, which picks a
 * paint by position and so has to run before parts that keep their own paint are added. Random
 * draws use given or fixed seeds, so a model comes out the same each time.
 */
#include "game/minigames/litter_box/litter_box_models.h"

#include "art/noise.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/random.h"

namespace MiniGame::LitterBox_Minigame::LitterBox_Scripts {

using namespace engine;
using namespace art;

namespace {

constexpr Paint kSand{0xF5DEAE, .15f, 0, .04f};

}  // namespace

Model Tray(Paint shell, Paint rim) {
  const auto field = [](Vec3 p) {
    // The block spans floor to rim: its centre is at (-.5 + .34) / 2 = -.08 and its half height is
    // .42.
    const Vec3 center{0, (kFloor + kRim) / 2, 0};
    const Vec3 outer{kTrayHalf.x + kWall, (kRim - kFloor) / 2, kTrayHalf.y + kWall};
    float d = sd::Box(p - center, outer, .16f);
    // The hollow reaches from y = -.1 to 1.3: its bottom hides beneath the litter at 0, and its
    // top clears the rim, which leaves the tray open.
    d = sd::Carve(d, sd::Box(p - Vec3(0, .6f, 0), {kTrayHalf.x, .7f, kTrayHalf.y}, .12f), .04f);
    // Cuts the front wall away above y = 0 only. The cut runs from z = -1.65 to -.85, past the
    // wall's outer face at -1.37, and leaves a sill level with the litter.
    const float front = sd::Box(p - Vec3(0, .5f, -kTrayHalf.y), {kTrayHalf.x, .5f, .4f}, .08f);
    return sd::Carve(d, front, .06f);
  };
  const Bounds box{{-kTrayHalf.x - .3f, kFloor - .1f, -kTrayHalf.y - .3f},
                   {kTrayHalf.x + .3f, kRim + .1f, kTrayHalf.y + .3f}};
  Model tray = Painted(Sculpt(field, box, .04f, 6000), shell);
  tray.PaintBy([=](Vec3 p) { return p.y > kRim - .07f ? rim : shell; });
  return tray;
}

Model Litter() {
  // The sheet runs this far into the walls, half their thickness of .12, so that no gap shows
  // along the edge.
  constexpr float kEdge = .06f;
  // u runs along z and v along x, so that the surface faces up.
  Model litter = Surface({100, 88}, [](Vec2 uv) {
    const Vec2 p = (Vec2(uv.y, uv.x) * 2.f - 1.f) * (kTrayHalf + kEdge);
    // The edges are given in reverse: 1 at the nearest wall, falling to 0 at .25 from it.
    const float nearWall = SmoothStep(.25f, 0, std::min(kTrayHalf.x - std::abs(p.x), kTrayHalf.y - std::abs(p.y)));
    // Coarse and fine grain are centred on zero by the -.5. With both noises at .5, the litter
    // lies at -.015 in the open and heaps up to .075 at a wall.
    const float y = (Noise(p * 5.f, 3) - .5f) * .05f + (Noise(p * 19.f, 5) - .5f) * .018f + nearWall * .09f - .015f;
    return Vec3(p.x, y, p.y);
  });
  return std::move(litter.PaintBy([](Vec3 p) {
    const float speck = Noise(Vec2(p.x, p.z) * 26.f, 9);
    if (speck > .8f) return Paint{0x6FCBFF, .3f, 0, .1f};
    if (speck < .2f) return Paint{0xFFF6DE, .2f, 0, .08f};
    return Paint(Lerp(Rgb(0xEACB92), Rgb(0xF8E4B8), Noise(Vec2(p.x, p.z) * 7.f, 2)), .15f, 0, .04f);
  }));
}

Model Clump(int seed) {
  Rng rng(seed);
  std::vector<Ball> balls;
  for (int k = 0; k < 7; ++k) {
    const Vec2 d = rng.InCircle() * .09f;
    // Braces evaluate left to right, so the height is drawn before the radius and a seed keeps its
    // shape on every compiler.
    balls.push_back({{d.x, .07f + rng.Range(-.02f, .03f), d.y}, rng.Range(.05f, .085f)});
  }
  Model clump = Painted(Blobs(balls, .03f, .012f, 500), kSand);
  // Roughens the smooth blobs by pushing each point to or from the clump's middle, which lies at y
  // = .07.
  clump.Warp([seed](Vec3 p) { return p + Normalize(p - Vec3(0, .07f, 0)) * (Noise(p * 30.f, seed) - .5f) * .025f; });
  return std::move(clump.PaintBy([seed](Vec3 p) {
    // The shifted seed keeps these patches apart from the specks; a higher value gives the paler
    // brown.
    const float wet = Noise(p * 12.f, seed + 3);
    const float speck = Noise(p * 45.f, seed);
    if (speck > .73f) return Paint{0x7FD3FF, .3f, 0, .08f};
    return Paint(Lerp(Rgb(0xB9895A), Rgb(0xD9AE78), wet), .25f, 0, .03f);
  }));
}

// The blade is .68 wide here, twice the outline's .34. The scene divides by that same .68 to scale
// the scoop, so the two numbers have to change together.
Model Scoop() {
  Model scoop;
  // The blade: a dish with slots, lying flat.
  std::vector<Vec2> outline = RoundedRectangle({.34f, .26f}, .12f);
  Model blade = Slab(outline, .025f, .02f, 2);
  scoop.Add(blade, paint::kAzure, At(0, .05f, 0) * TurnX(90));
  for (int k = -3; k <= 3; ++k) {
    // The slots are darker bars set into the blade, not holes: seven of them, from x = -.255 to
    // .255.
    scoop.Add(RoundBox({.018f, .03f, .17f}, .015f, 1), {0x1466C8, .6f}, At(static_cast<float>(k) * .085f, .06f, -.02f));
  }
  // Its rim, high at the back and the sides.
  scoop.Add(BentTube({{-.34f, .08f, -.24f}, {-.34f, .16f, .26f}, {.34f, .16f, .26f}, {.34f, .08f, -.24f}}, .1f, .035f),
            paint::kAzure);
  // The handle, up toward the viewer's right and back: short, so that it stays on the screen however the scoop tilts.
  const Vec3 base{0, .16f, .26f}, tip{.08f, .68f, .64f};
  // The middle point is moved off the straight line, which gives the handle a slight bow.
  scoop.Add(TaperedTube({base, Lerp(base, tip, .5f) + Vec3(0, .03f, -.03f), tip}, .07f, .06f, 12), paint::kCandyfloss);
  scoop.Add(Sphere(.085f, 14), paint::kSunny, At(tip + Vec3(0, .02f, .02f)));
  for (const float t : {.3f, .5f, .7f})
    scoop.Add(Torus(.068f, .018f, 14, 6), paint::kMilk, At(Lerp(base, tip, t)) * TurnX(40));
  // Comes last, so that all parts count in the shading. The scoop moves, and the scene leaves it
  // out of the occlusion it bakes for the room.
  return SelfShaded(std::move(scoop));
}

Model Bin() {
  // Unlike the tray, the bin is built up from y = 0, to a height of .45; the scene sets it down at
  // `kBin`, which is on the floor.
  const float height = kBinTop - kFloor;
  const auto field = [height](Vec3 p) {
    const float outer = sd::Box(p - Vec3(0, height / 2, 0), {kBinHalf.x, height / 2, kBinHalf.y}, .12f);
    // Raising the hollow by .06 leaves a bottom that thick and breaks through the top, since it
    // ends at .51 and the bin at .45.
    return sd::Carve(
        outer, sd::Box(p - Vec3(0, height / 2 + .06f, 0), {kBinHalf.x - .06f, height / 2, kBinHalf.y - .06f}, .08f),
        .03f);
  };
  Model bin = Painted(
      Sculpt(field,
             {{-kBinHalf.x - .1f, -.05f, -kBinHalf.y - .1f}, {kBinHalf.x + .1f, height + .05f, kBinHalf.y + .1f}}, .03f,
             3000),
      paint::kMint);
  bin.PaintBy([height](Vec3 p) { return p.y > height - .04f ? paint::kMilk : paint::kMint; });
  // Paws along its front.
  for (const float x : {-.75f, 0.f, .75f}) {
    const Mat4 paw = At(x, height * .45f, -kBinHalf.y - .005f) * FacingViewer();
    bin.Add(Sphere(.07f, 12), paint::kMilk, paw * Size(1, .25f, 1));
    for (int k = 0; k < 4; ++k) {
      // Four toes fan out at -.9, -.3, .3 and .9 radians, evenly about the paw's middle.
      const float a = -.9f + static_cast<float>(k) * .6f;
      bin.Add(Sphere(.03f, 8), paint::kMilk, paw * At(std::sin(a) * .1f, 0, -std::cos(a) * .1f) * Size(1, .25f, 1));
    }
  }
  return bin;
}

Model CatBowl() {
  // The profile pairs radius with height: out along the base, up to the lip at .2, then back down
  // inside to the bowl's floor at .06.
  Model bowl = Painted(Lathe({{0, 0}, {.32f, 0}, {.42f, .18f}, {.38f, .2f}, {.3f, .06f}, {0, .06f}}, .03f, 28, 2),
                       paint::kCandyfloss);
  Rng rng(4);
  for (int k = 0; k < 22; ++k) {
    const Vec2 d = rng.InCircle() * .26f;
    bowl.Add(Sphere(.045f, 6), {k % 3 ? 0xC9823Au : 0xE6A25Au, .2f},
             At(d.x, .1f + rng.Range(0, .05f), d.y) * Size(1, .7f, 1));
  }
  return bowl;
}

Model YarnBall() {
  Model ball = Painted(Sphere(.22f, 20), {0xFF5C9E, .2f});
  for (int k = 0; k < 5; ++k) {
    // The strands reach .215 + .014 = .229 from the centre, so just .009 shows above the ball's
    // .22.
    ball.Add(Torus(.215f, .014f, 28, 5), {0xFF8DBA, .2f},
             TurnY(static_cast<float>(k) * 36) * TurnX(static_cast<float>(k) * 23 + 30));
  }
  ball.Add(Tube({{.18f, -.1f, 0}, {.35f, -.2f, -.1f}, {.55f, -.2f, .05f}, {.75f, -.21f, -.05f}}, .014f, 5),
           {0xFF5C9E, .2f});
  // Ball, strands and loose end were built around the ball's centre; lifting them together by its
  // radius rests the ball on y = 0.
  return std::move(Model().Add(ball, At(0, .22f, 0)));
}

Model ToyMouse() {
  Model mouse = Painted(Sphere(.14f, 16), paint::kLilac, At(0, .1f, 0) * Size(1.4f, .75f, .9f));
  for (const float side : {-1.f, 1.f}) {
    mouse.Add(Sphere(.06f, 10), {0xFFB3D1, .4f}, At(-.1f, .2f, side * .07f) * Size(.4f, 1, 1));
  }
  mouse.Add(Sphere(.025f, 8), paint::kCandyfloss, At(-.2f, .1f, 0));
  // One eye only, on the -z side, where the viewer is.
  mouse.Add(Sphere(.018f, 6), paint::kInk, At(-.15f, .15f, -.055f));
  return std::move(
      mouse.Add(BentTube({{.18f, .08f, 0}, {.35f, .03f, .05f}, {.45f, .06f, .15f}}, .06f, .012f, 5), {0xFFB3D1, .4f}));
}

Model SleepingCat() {
  constexpr Paint kFur{0xFFA64D, .25f, 0, .08f}, kStripe{0xF07F2A, .25f, 0, .05f}, kPink{0xFF9DB8, .3f};
  // Ears, eyes, cheeks and nose are offsets from this point and follow it; the tail and the
  // sculpting bounds do not.
  const Vec3 head{-.2f, .36f, -.24f};
  const auto field = [&](Vec3 p) {
    float d = sd::Egg(p - Vec3(0, .2f, 0), {.44f, .23f, .33f});
    d = sd::Blend(d, sd::Ball(p, head, .21f), .06f);
    for (const float side : {-1.f, 1.f}) {
      const Vec3 base = head + Vec3(side * .11f, .14f, .02f);
      // A tighter blend than the head's .06, which keeps the ears distinct while they taper from
      // .075 to .014.
      d = sd::Blend(d, sd::Limb(p, base, base + Vec3(side * .04f, .15f, 0), .075f, .014f), .025f);
    }
    return d;
  };
  Model cat = Painted(Sculpt(field, {{-.6f, -.05f, -.45f}, {.5f, .65f, .4f}}, .02f, 4000), kFur);
  cat.PaintBy([&](Vec3 p) {
    // Stripes repeat every 2π / 22, about .29 along x, and take up roughly a third of that. At x =
    // .07 the sine is near 1, a stripe; at .2 it is about -.95, plain fur.
    const bool isStripe = p.y > .3f && p.x > -.12f && std::sin(p.x * 22) > .45f;
    return isStripe ? kStripe : kFur;
  });
  cat.Add(
      TaperedTube({{.42f, .1f, .08f}, {.38f, .09f, -.16f}, {.2f, .09f, -.3f}, {-.02f, .09f, -.36f}}, .065f, .05f, 12),
      kFur);
  for (const float side : {-1.f, 1.f}) {
    const Vec3 eye = head + Vec3(side * .08f, .03f, -.19f);
    // The middle point hangs .03 below the ends, so the line reads as a closed lid.
    cat.Add(
        BentTube({eye + Vec3(-.04f, .01f, 0), eye + Vec3(0, -.02f, -.005f), eye + Vec3(.04f, .01f, 0)}, .04f, .011f, 5),
        paint::kInk);
    cat.Add(Sphere(.035f, 8), {0xFF9DB8, .2f}, At(head + Vec3(side * .13f, -.04f, -.16f)) * Size(1, .6f, .4f));
    cat.Add(Sphere(.032f, 8), kPink, At(head + Vec3(side * .125f, .2f, -.03f)) * Size(.8f, 1.4f, .4f));
  }
  return std::move(cat.Add(Sphere(.025f, 8), kPink, At(head + Vec3(0, -.03f, -.21f)) * Size(1.2f, .8f, .6f)));
}

Model PawMat(Paint mat, Paint paws) {
  Model m = Painted(Slab(RoundedRectangle({1.7f, 1.25f}, .5f), .02f, .015f, 2), mat, At(0, .02f, 0) * TurnX(90));
  Rng rng(2);
  for (int k = 0; k < 9; ++k) {
    // Column from the remainder, row from the whole division, then a little jitter: k = 5 is
    // column 2, row 1, so about (1.35, 0).
    const Vec2 at{-1.35f + static_cast<float>(k % 3) * 1.35f + rng.Range(-.15f, .15f),
                  -.85f + static_cast<float>(k / 3) * .85f + rng.Range(-.1f, .1f)};
    const Mat4 paw = At(at.x, .04f, at.y) * TurnY(rng.Range(-30, 30));
    // Flattened to .12 of its height, so that the print lies almost flush with the mat.
    m.Add(Sphere(.11f, 12), paws, paw * Size(1, .12f, .9f));
    for (int toe = 0; toe < 4; ++toe) {
      const float a = -1.0f + static_cast<float>(toe) * .66f;
      m.Add(Sphere(.045f, 8), paws, paw * At(std::sin(a) * .15f, 0, std::cos(a) * .15f) * Size(1, .12f, 1));
    }
  }
  return m;
}

}  // namespace MiniGame::LitterBox_Minigame::LitterBox_Scripts
