/*
 * Builds the roller game's models in code: the drum and its three handles, the litter, and the
 * soft furnishings. Hard parts are simple solids added with a paint and a placement, while soft
 * ones are distance fields, negative inside, that Sculpt samples within a given box, which must
 * enclose the whole shape. Nothing is kept between calls and the random looks come from the seed
 * passed in, so equal arguments give equal models. The drum lies along z but the handles' axle
 * along x, so one must be turned a quarter to fit the other.
 */
#include "game/minigames/roller/roller_models.h"

#include "art/noise.h"
#include "art/props/props.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/jobs.h"
#include "engine/core/random.h"

namespace MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts {

using namespace engine;
using namespace art;

namespace {

constexpr Paint kSticky{0xFFF1F7, .95f, 0, .14f};
constexpr Paint kSeam{0xFFB8D4, .6f, 0, .1f};
// Between the end caps, whose outer faces are .05 past the drum, and the tips of the hubs at .11,
// so that the arms meet the hubs.
constexpr float kAxleEnd = kDrumLength / 2 + .07f;

// Pucks stand along y; this lays them along z, with their +y toward +z.
Mat4 AlongZ() { return TurnX(90); }

/// Both side arms from the axle's ends up to `top`, and a bar between their tops.
Model Yoke(Paint paint, Vec3 top) {
  // Each side brings its own half of the bar, and the halves meet at x = 0. Only the height and z
  // of `top` count; its x is ignored.
  Model yoke;
  for (const float side : {-1.f, 1.f}) {
    yoke.Add(BentTube({{side * kAxleEnd, 0, 0}, {side * kAxleEnd, top.y, top.z}, {0, top.y, top.z}}, .12f, .042f, 10),
             paint);
    yoke.Add(Puck(.085f, .03f, .015f, 16), paint::kMilk, At(side * kAxleEnd, 0, 0) * TurnZ(90));
  }
  return yoke;
}

Model ClassicHandle() {
  Model frame = Yoke(paint::kSunny, {0, .42f, -.32f});
  frame.Add(TaperedTube({{0, .42f, -.32f}, {0, .78f, -.9f}}, .05f, .045f, 12), paint::kSunny);
  frame.Add(TaperedTube({{0, .76f, -.86f}, {0, 1.06f, -1.36f}}, .085f, .1f, 14), paint::kCandyfloss);
  // Four rings, at .2 to .8 of the grip. Their radius grows from .0924 to .0996 as the grip's own
  // goes from .088 to .097, so they stand a little proud all the way. The points and the direction
  // (0, .3, -.5) repeat the grip's ends and must change with them.
  for (float t = .2f; t < 1; t += .2f) {
    frame.Add(Torus(.09f + .012f * t, .016f, 14, 5), {0xFF86B8, .8f},
              At(Lerp(Vec3(0, .76f, -.86f), Vec3(0, 1.06f, -1.36f), t)) * Along({0, .3f, -.5f}));
  }
  return std::move(frame.Add(Sphere(.12f, 14), paint::kMilk, At(0, 1.1f, -1.43f) * Size(1, .8f, 1)));
}

Model DuckRider() {
  Model frame = Yoke(paint::kAzure, {0, .36f, -.05f});
  frame.Add(RoundBox({.3f, .04f, .2f}, .035f), paint::kAzure, At(0, .38f, -.05f));
  // The plate's top is at .42, so the duck, set at .41, sinks in slightly and leaves no gap.
  frame.Add(RubberDuck(), At(0, .41f, -.05f) * TurnY(90) * Size(.58f));
  return std::move(frame.Add(Torus(.1f, .025f, 14, 5), paint::kCandyfloss, At(0, .79f, .17f) * TurnX(20)));
}

Model SteamCab() {
  Model frame = Yoke(paint::kGrape, {0, .3f, -.4f});
  // The middle of the cab, which all the parts below are placed from, so they move with it. The
  // cab's box reaches down to y = .22 and forward to z = -.34, which hides the yoke's bar at (.3,
  // -.4) inside it.
  const Mat4 cab = At(0, .52f, -.58f);
  frame.Add(RoundBox({.34f, .3f, .24f}, .09f), paint::kGrape, cab);
  frame.Add(RoundBox({.36f, .04f, .28f}, .035f), paint::kMilk, cab * At(0, .32f, 0));
  frame.Add(RoundBox({.25f, .13f, .02f}, .04f), paint::kGlass, cab * At(0, .08f, .24f));
  frame.Add(HappyFace(), cab * At(0, -.06f, -.245f) * Size(.42f));
  // Spans .34 to .62 above the cab's middle: its foot is sunk in the roof, which ends at .36, and
  // the ring sits on its rim.
  frame.Add(Puck(.06f, .14f, .02f, 14), paint::kInk, cab * At(.17f, .48f, .08f));
  frame.Add(Torus(.07f, .02f, 14, 5), paint::kSunny, cab * At(.17f, .62f, .08f));
  for (const float side : {-1.f, 1.f}) {
    frame.Add(Sphere(.05f, 10), {0xFFF3B0, 1, .2f, .5f}, cab * At(side * .24f, -.16f, -.25f) * Size(1, 1, .5f));
  }
  return frame;
}

Model Popcorn(int seed) {
  Rng rng(seed);
  std::vector<Ball> balls{{{0, 0, 0}, .055f}};
  // Five lumps a fifth of a turn apart, each shaken by up to .3 radians; that is less than half
  // the step of about 1.26, so they never swap places.
  for (int i = 0; i < 5; ++i) {
    const Vec2 d = Polar(static_cast<float>(i) * kTau / 5 + rng.Range(-.3f, .3f), .058f);
    balls.push_back({{d.x, rng.Range(-.035f, .04f), d.y}, rng.Range(.036f, .054f)});
  }
  Model corn = Painted(Blobs(balls, .012f, .013f, 220), {0xFFF8E0, .15f, 0, .12f});
  // Colored by distance from the middle: golden within .05, cream from .085 on. The lumps reach
  // past .09, so their tips are pale and the creases between them golden.
  corn.PaintBy([](Vec3 p) {
    return Paint{Lerp(Rgb(0xFFBE3C), Rgb(0xFFF8E0), SmoothStep(.05f, .085f, glm::length(p))), .15f, 0, .12f};
  });
  return corn;
}

Model HairCurl(int seed) {
  Rng rng(seed);
  std::vector<Vec3> path;
  const float turns = rng.Range(1.3f, 2.1f), start = rng.Range(0, kTau);
  // A spiral that widens from .04 to .09 while its middle drifts .1 along x, so the loops don't
  // retrace each other.
  for (int i = 0; i <= 28; ++i) {
    const float t = static_cast<float>(i) / 28;
    const Vec2 at = Polar(start + t * turns * kTau, .04f + .05f * t) + Vec2(t * .1f, 0);
    path.emplace_back(at.x, .016f + .01f * std::sin(t * 9), at.y);
  }
  return Painted(Tube(path, .013f, 6), {seed % 2 ? 0xE0772Bu : 0x8A4E2Cu, .5f, 0, .05f});
}

}  // namespace

Model RollerDrum(Paint ends) {
  Model drum = Painted(Puck(kDrumRadius, kDrumLength / 2, .04f, 36), kSticky, AlongZ());
  std::vector<Vec3> seam;
  // The seam winds 2.2 times round the drum and stops at .96 of its length, short of the caps. Its
  // middle line is only .002 above the surface, so most of the tube's lower half is buried and a
  // low ridge shows.
  for (int i = 0; i <= 90; ++i) {
    const float t = static_cast<float>(i) / 90;
    seam.emplace_back(Polar(t * kTau * 2.2f, kDrumRadius + .002f), Lerp(-kDrumLength / 2, kDrumLength / 2, t) * .96f);
  }
  drum.Add(Tube(seam, .008f, 5), kSeam);
  for (const float side : {-1.f, 1.f}) {
    // Both ends are turned the same way and not mirrored, so the offsets along this matrix's y
    // must carry `side` themselves to point outward.
    const Mat4 end = At(0, 0, side * (kDrumLength / 2 + .02f)) * AlongZ();
    drum.Add(Puck(kDrumRadius * .92f, .03f, .02f, 28), ends, end);
    drum.Add(Torus(kDrumRadius * .62f, .018f, 24, 5), paint::kMilk, end * At(0, side * .03f, 0));
    drum.Add(Puck(.07f, .05f, .02f, 14), paint::kMilk, end * At(0, side * .04f, 0));
  }
  return SelfShaded(std::move(drum));
}

// Every tool number other than 0 and 1 gets the cab.
Model RollerFrame(int tool) { return SelfShaded(tool == 0 ? ClassicHandle() : tool == 1 ? DuckRider() : SteamCab()); }

Model LitterPiece(Litter kind, int seed) {
  // Used by the crumb and the fluff; popcorn and hair start their own generators from the bare
  // seed.
  Rng rng(seed + 11);
  switch (kind) {
    case Litter::CerealRing: {
      const Color color = kPartyColors[static_cast<size_t>(seed) % kPartyColors.size()];
      // Raised by the tube's own radius, so that the ring rests on y = 0.
      return Painted(Torus(.06f, .032f, 14, 6), {color, .4f, 0, .1f}, At(0, .032f, 0));
    }
    case Litter::Popcorn:
      return Painted(Popcorn(seed), paint::kBlank, At(0, .05f, 0) * Size(1.25f));
    case Litter::Crumb: {
      Model crumb = Painted(Sphere(1, 7), {seed % 2 ? 0xC97A35u : 0xE0953Fu, .2f});
      // Noise of .5 leaves a point where it is; higher values push it out and lower ones pull it
      // in.
      crumb.Warp([&](Vec3 p) { return p * (1 + .25f * (Noise(p * 2.f, seed) - .5f)); });
      // Read from the right: the ball is turned first and squashed after, so the bumps face a new
      // way but the crumb stays longest along x. It is .035 high from its middle and raised only
      // .028, so its underside sinks a little into the floor.
      return Painted(crumb, paint::kBlank, At(0, .028f, 0) * Size(.065f, .035f, .05f) * TurnY(rng.Range(0, 360)));
    }
    case Litter::Fluff: {
      std::vector<Ball> tufts;
      for (int i = 0; i < 7; ++i)
        tufts.push_back({{rng.Range(-.05f, .05f), rng.Range(0, .03f), rng.Range(-.05f, .05f)}, .035f});
      return Painted(Blobs(tufts, .03f, .012f, 200), {0xD8C6F5, .05f, 0, .1f}, At(0, .035f, 0));
    }
    case Litter::Hair:
      return HairCurl(seed);
  }
  // Reached only by a value that has no case above; it gives an empty model.
  return {};
}

Model BraidedRug(Vec2 halfSize, const std::array<uint32_t, 4>& braids) {
  constexpr float kPitch = .2f, kBraid = .115f;
  Model rug;
  // Rings step inward by .2 until the half width is under .15. A half size of (1, 1.5) gives rings
  // of half width 1, .8, .6, .4 and .2, then the middle strip. Only x ends the loop, so the rug's
  // long side must be z. A braid is .23 wide, more than the step, so neighbours overlap and no
  // floor shows between them.
  for (int ring = 0;; ++ring) {
    const Vec2 half = halfSize - Vec2(static_cast<float>(ring) * kPitch);
    const Paint paint{braids[ring % braids.size()], .05f};
    if (half.x < kPitch * .75f) {
      // Both half sizes shrink alike, so this is still the rug's length less its width, halved;
      // the floor of .01 keeps the tube from having no length.
      const float run = std::max(half.y - half.x, .01f);
      rug.Add(Tube({{0, 0, -run}, {0, 0, run}}, kBraid, 6), paint, Size(1, .45f, 1));
      break;
    }
    std::vector<Vec3> loop;
    for (int i = 0; i <= 72; ++i) {
      const Vec2 at = Polar(static_cast<float>(i) / 72 * kTau) * half;
      loop.emplace_back(at.x, 0, at.y);
    }
    rug.Add(Tube(loop, kBraid, 6), paint, Size(1, .45f, 1));
  }
  return rug;
}

Model Sofa(Paint velvet, Paint deep, Paint piping) {
  // Static, so that the back's job can read it without a capture. The same points place the
  // dimples and the buttons in them.
  static constexpr Vec2 kButtons[] = {{-.6f, .3f}, {0, .3f}, {.6f, .3f}, {-.3f, -.16f}, {.3f, -.16f}};
  auto back = Meanwhile([] {
    return Sculpt(
        [](Vec3 p) {
          // Adding to the distance pulls the surface in: by .13 at a button, about .03 at .2 away.
          // The step on z keeps the dimples to the front, -z, and leaves the rear flat.
          float d = sd::Box(p, {1.2f, .85f, .34f}, .32f);
          for (const Vec2& b : kButtons)
            d += .13f * std::exp(-glm::distance(Vec2(p), b) * 7) * SmoothStep(-.1f, .2f, -p.z);
          return d;
        },
        {{-1.3f, -.95f, -.45f}, {1.3f, .95f, .45f}}, .05f, 3600);
  });
  const auto seatField = [](Vec3 p) {
    // The cushion swells by .2 in the middle and by nothing near the rim. Half goes to the box's
    // center and half to its half height, so only the top rises, from 1.38 to 1.58, while the
    // underside stays at .82.
    const float plump = .2f * std::max(0.f, 1 - p.x * p.x / 1.6f) * std::max(0.f, 1 - p.z * p.z / 1.6f);
    return sd::Box(p - Vec3(0, 1.1f + plump / 2, 0), {1.2f, .28f + plump / 2, 1.2f}, .26f);
  };
  const auto armField = [](Vec3 p) {
    const float outline = sd::Blend(glm::distance(Vec2(p), Vec2(-.05f, 1.66f)) - .4f,
                                    sd::Rectangle({p.x, p.y - 1}, {.29f, .7f}, .15f), .2f);
    return sd::Extrude(outline, p.z, 1.45f, .2f);
  };
  const auto baseField = [](Vec3 p) {
    // The smaller distance joins the two boxes, the plinth under the seat and the wall behind the
    // back.
    return std::min(sd::Box(p - Vec3(0, .6f, .2f), {1.4f, .28f, 1.36f}, .16f),
                    sd::Box(p - Vec3(0, 1.6f, 1.6f), {1.6f, 1.2f, .26f}, .25f));
  };
  Model arm = Sculpt(armField, {{-.6f, .2f, -1.6f}, {.5f, 2.2f, 1.6f}}, .06f, 3000);
  Model sofa = Painted(Sculpt(seatField, {{-1.3f, .7f, -1.3f}, {1.3f, 1.7f, 1.3f}}, .06f, 4000), velvet);
  // Shared by the back and its buttons, so they tilt together, the top going toward +z.
  const Mat4 lean = At(0, 2.12f, 1.18f) * TurnX(14);
  sofa.Add(back.get(), velvet, lean);
  const float half = 1.165f;
  // The path starts and ends halfway along the front edge, so that its join falls on a straight
  // stretch and all four corners get their bend.
  sofa.Add(
      BentTube({{0, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}, {-half, 0, -half}, {0, 0, -half}},
               .3f, .03f, 6),
      piping, At(0, 1.265f, 0));
  // The face is at z = -.34 and a dimple's floor near -.21, so a button at -.25 sits within its
  // dimple.
  for (const Vec2& b : kButtons) sofa.Add(Sphere(.07f, 12), piping, lean * At(b.x, b.y, -.25f) * Size(1, 1, .6f));
  for (const float side : {-1.f, 1.f}) {
    // The arm's scroll bulges toward its own -x, so the right one is turned half round to bulge
    // outward as well.
    sofa.Add(arm, deep, At(side * 1.47f, 0, .2f) * TurnY(side < 0 ? 0 : 180));
    // Caps the front of the scroll: 1.47 + .05 across, 1.66 up and .2 - 1.45 = -1.25 in z, all
    // taken from the arm's field and placement.
    sofa.Add(Sphere(.1f, 12), piping, At(side * 1.52f, 1.66f, -1.25f) * Size(1, 1, .5f));
    sofa.Add(Lathe({{0, 0}, {.11f, 0}, {.19f, .4f}, {0, .4f}}, .06f, 14), {0xC77B3C, .6f}, At(side * 1.42f, 0, -.95f));
  }
  return std::move(sofa.Add(Sculpt(baseField, {{-1.8f, .2f, -1.3f}, {1.8f, 3, 2}}, .07f, 3000), deep));
}

Model Pillow() {
  return Sculpt(
      [](Vec3 p) {
        // Folding x and y onto one quarter lets a single tapering limb draw out all four corners.
        const Vec3 q(std::abs(p.x), std::abs(p.y), p.z);
        const float d =
            sd::Blend(sd::Egg(p, {.47f, .47f, .3f}), sd::Limb(q, {.2f, .2f, 0}, {.39f, .39f, 0}, .2f, .075f), .12f);
        // The last term hollows the middle, by .2 at the center and about .04 at .2 out. It leaves
        // z out, so both faces get the hollow.
        return sd::Blend(d, sd::Box(p, {.44f, .44f, .09f}, .09f), .08f) + .2f * std::exp(-glm::length(Vec2(p)) * 8);
      },
      {{-.7f, -.7f, -.4f}, {.7f, .7f, .4f}}, .035f, 1800);
}

float DuvetHeight(Vec2 p) {
  const float folds = .09f * std::sin(1.7f * p.x + .8f * p.y) + .06f * std::sin(2.3f * p.y - 1.1f * p.x + 1);
  // 0 on top of the bed and 1 once .3 past a side or the foot; the head end, +y, never drapes. The
  // foot's limits run downward because the fall is toward -y. Taking the larger of the two keeps a
  // corner from dropping twice.
  const float drape = std::max(SmoothStep(kDuvetHalfSize.x - .05f, kDuvetHalfSize.x + .3f, std::abs(p.x)),
                               SmoothStep(-kDuvetHalfSize.y + .05f, -kDuvetHalfSize.y - .3f, p.y));
  return Lerp(1.02f + folds, .42f, drape);
}

Model Duvet(Paint cover) {
  // Just beyond the .3 at which the drape is complete, so the hem ends level at .42.
  constexpr Vec2 kReach{kDuvetHalfSize.x + .32f, kDuvetHalfSize.y + .32f};
  Model duvet =
      Painted(Surface({70, 56},
                      [&](Vec2 uv) {
                        // u runs along z and v along x; swapping them would turn the cloth's face
                        // over. The head end stops at the half size, without an overhang.
                        const Vec2 p(Lerp(-kReach.x, kReach.x, uv.y), Lerp(-kReach.y, kDuvetHalfSize.y, uv.x));
                        return Vec3(p.x, DuvetHeight(p), p.y);
                      }),
              cover);
  return std::move(duvet.ProjectUv(kRight * 1.6f, kForward * 1.6f));
}

Model Bed(Paint wood, Paint pillows) {
  // Sculpted as a job while the frame is built; get() below waits for it, and the one result
  // serves both pillows.
  auto pillow = Meanwhile(Pillow);
  Model bed = Painted(RoundBox({2.2f, .22f, 2.95f}, .12f), wood, At(0, .3f, .1f));
  // Spans .4 to .8, its underside sunk in the frame, whose top is at .52. The duvet's folds dip to
  // .87 at the lowest, which clears it when both share an origin.
  bed.Add(RoundBox({1.95f, .2f, 2.7f}, .16f), paint::kMilk, At(0, .6f, .15f));
  const auto headboard = [](Vec3 p) {
    const float top = 2.3f + .35f * std::cos(p.x * .75f);
    const float outline = sd::Blend(sd::Rectangle({p.x, p.y - 1.2f}, {2.3f, 1.2f}, .3f), p.y - top, .3f);
    return sd::Extrude(outline, p.z, .12f, .08f);
  };
  bed.Add(Sculpt(headboard, {{-2.5f, -.1f, -.3f}, {2.5f, 2.8f, .3f}}, .05f, 2400), wood, At(0, 0, 3.05f));
  for (const float side : {-1.f, 1.f}) {
    // The feet end at .18, inside the frame, whose underside is at .08.
    bed.Add(Lathe({{0, 0}, {.12f, 0}, {.14f, .18f}, {0, .18f}}, .04f, 14), wood, At(side * 2.05f, 0, -2.7f));
  }
  const Model cushion = pillow.get();
  // The pillow is thin along z, so it is widened first, rolled a little and then tipped 62 degrees
  // to lie nearly flat.
  bed.Add(cushion, pillows, At(-1, 1.28f, 2.55f) * TurnX(-62) * TurnZ(6) * Size(1.5f, 1, 1.1f));
  bed.Add(cushion, {0xC29BFF, .12f}, At(1.05f, 1.3f, 2.6f) * TurnX(-66) * TurnZ(-5) * Size(1.45f, 1, 1.1f));
  return bed;
}

}  // namespace MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts
