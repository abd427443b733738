/*
 * Shapes the armchair, the snacks, their packages, the rug and the three vacuums from distance
 * fields, lathed profiles and bent tubes. The chair, pillow and vacuums are drawn with z toward
 * the viewer and pass through Mirrored once as they are returned, while the other shapes are made
 * directly in the final frame. SeatField serves both the seat's mesh and SeatHeight, so heights
 * asked for on the seat follow its real shape.
 */
#include "game/minigames/hand_vacuum/hand_vacuum_models.h"

#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/jobs.h"
#include "engine/core/random.h"

namespace MiniGame::VacuumCleaner_Minigame::VacuumCleaner_Scripts {

using namespace engine;
using namespace art;

namespace {

// The shapes below are drawn with z toward the viewer, and mirrored once at the end.
Mat4 TowardViewer() { return Size(1, 1, -1); }
// Call this on a finished whole only: mirroring a part and then its whole would turn the part
// back.
Model Mirrored(Model model) { return std::move(Model().Add(model, TowardViewer())); }

constexpr Vec2 kButtons[] = {{-.6f, .3f}, {0, .3f}, {.6f, .3f}, {-.3f, -.16f}, {.3f, -.16f}};
constexpr Paint kLeg{0xC77B3C, .6f};

// The plumpness raises the centre and the half height by the same half, so the underside stays at
// .82 while the top rises from 1.38 to 1.5 in the middle. It fades out at about 1.26 from the
// middle, just past the cushion's edge at 1.2.
float SeatField(Vec3 p) {
  const float plump = .12f * std::max(0.f, 1 - p.x * p.x / 1.6f) * std::max(0.f, 1 - p.z * p.z / 1.6f);
  return sd::Box(p - Vec3(0, 1.1f + plump / 2, 0), Vec3(1.2f, .28f + plump / 2, 1.2f), .26f);
}

Model PipingLoop(Vec2 half, float corner) {
  // The path starts and ends halfway along one side, so all four corners get rounded and the ends
  // meet on a straight run.
  return BentTube({{0, 0, -half.y},
                   {half.x, 0, -half.y},
                   {half.x, 0, half.y},
                   {-half.x, 0, half.y},
                   {-half.x, 0, -half.y},
                   {0, 0, -half.y}},
                  corner, .03f, 6);
}

// Shared by the cushion and its buttons, so that the buttons stay in their dimples if the lean
// changes.
Mat4 BackLean() { return At(0, 2.12f, -1.18f) * TurnX(-14); }

Model BackCushion() {
  return Sculpt(
      [](Vec3 p) {
        float d = sd::Box(p, Vec3(1.2f, .85f, .34f), .32f);
        // Adding to the distance pushes the surface in, by up to .13 at each button. The smooth
        // step is 0 below z = -.1, so the back of the cushion stays flat.
        for (const Vec2& b : kButtons)
          d += .13f * std::exp(-glm::distance(Vec2(p), b) * 7) * SmoothStep(-.1f, .2f, p.z);
        return d;
      },
      {{-1.3f, -.95f, -.45f}, {1.3f, .95f, .45f}}, .045f, 2800);
}

Model Arm() {
  return Sculpt(
      [](Vec3 p) {
        // A round roll on top melts into an upright post. The roll is off centre by -.05, so the
        // arm has an outer side, and ChairFrame has to turn the right-hand one round.
        const float outline = sd::Blend(glm::distance(Vec2(p), Vec2(-.05f, 1.66f)) - .4f,
                                        sd::Rectangle({p.x, p.y - 1}, {.29f, .7f}, .15f), .2f);
        return sd::Extrude(outline, p.z, 1.45f, .2f);
      },
      {{-.6f, .2f, -1.6f}, {.5f, 2.2f, 1.6f}}, .06f, 1900);  // flat sides need few
}

Model Base() {
  return Sculpt(
      [](Vec3 p) {
        // The plain minimum joins the seat's box and the back panel without a blend. The box's top
        // at .88 reaches into the cushion, whose underside is at .82, so no gap shows.
        return std::min(sd::Box(p - Vec3(0, .6f, -.2f), Vec3(1.4f, .28f, 1.36f), .16f),
                        sd::Box(p - Vec3(0, 1.6f, -1.6f), Vec3(1.6f, 1.2f, .26f), .25f));
      },
      {{-1.8f, .2f, -2}, {1.8f, 3, 1.3f}}, .07f, 1800);  // mostly behind the seat and the arms
}

/// The soft, fat-cornered body of a vacuum: a rounded box from x = a to x = b.
float Canister(Vec3 p, float a, float b, float halfHeight, float halfWidth, float radius) {
  return sd::Box(p - Vec3((a + b) / 2, 0, 0), Vec3((b - a) / 2, halfHeight, halfWidth), radius);
}

/// Eyes, cheeks and a smile on the nozzle's collar, looking along -x and toward the viewer.
void AddFace(Model& m, float x, float radius) {
  for (const float side : {-1.f, 1.f}) {
    // Each eye is set on top of the collar and then rolled 27 degrees about the x axis to its
    // side, which keeps both on the round surface at the same height.
    const Mat4 eye = TurnX(side * 27) * At(x, radius * .84f, 0) * TurnZ(16);
    m.Add(Sphere(.085f, 14), paint::kInk, eye * Size(1.15f, .55f, .85f));
    m.Add(Sphere(.028f, 8), paint::kGlint, eye * At(.03f, .04f, -.015f));
    m.Add(Sphere(.065f, 10), {0xFF9DB8, .2f},
          TurnX(side * 54) * At(x - .08f, radius * .8f, 0) * TurnZ(24) * Size(.8f, .35f, 1));
  }
  m.Add(BentTube({{x - .145f, radius * .76f, -.065f}, {x - .22f, radius * .7f, 0}, {x - .145f, radius * .76f, .065f}},
                 .1f, .016f, 6),
        paint::kInk);
}

/// The pink one: a plump body, a white collar, a yellow flat nozzle and a loop handle.
Model Pinky() {
  Model m;
  m.Add(Sculpt([](Vec3 p) { return Canister(p, -.22f, .82f, .37f, .37f, .34f); },
               {{-.3f, -.45f, -.45f}, {.9f, .45f, .45f}}, .045f, 1500),
        paint::kCandyfloss);
  // A quarter turn about z lays the lathe's upright axis along -x, so its height of .6 becomes a
  // reach to x = -.6.
  m.Add(Lathe({{0, 0}, {.35f, 0}, {.33f, .36f}, {.16f, .6f}, {0, .6f}}, .18f, 28, 5), paint::kMilk, TurnZ(90));
  m.Add(Torus(.345f, .05f, 28), paint::kSunny, TurnZ(90) * At(0, .02f, 0));
  m.Add(Sculpt(
            [](Vec3 p) {
              // The neck and the flat head are blended into one shell before the slot is cut. The
              // cutter spans x = -1.32 to -1, so it breaks through the head's front at -1.14 and
              // stops inside.
              const float shell = sd::Blend(sd::Limb(p, {-.5f, 0, 0}, {-.85f, -.03f, 0}, .17f, .12f),
                                            sd::Box(p - Vec3(-1, -.04f, 0), Vec3(.14f, .13f, .38f), .11f), .22f);
              return sd::Carve(shell, sd::Box(p - Vec3(-1.16f, -.04f, 0), Vec3(.16f, .06f, .29f), .055f), .04f);
            },
            {{-1.25f, -.3f, -.5f}, {-.25f, .3f, .5f}}, .028f, 1300),
        paint::kSunny);
  // This dark bar closes the inner end of the slot, so the mouth looks deep.
  m.Add(RoundBox({.03f, .06f, .29f}, .025f, 1), paint::kInk, At(-1.02f, -.04f, 0));
  m.Add(BentTube({{.18f, .28f, 0}, {.34f, .68f, 0}, {1.02f, .62f, 0}, {1.02f, .05f, 0}, {.7f, 0, 0}}, .26f, .095f),
        paint::kMilk);
  for (const float side : {-1.f, 1.f}) {
    for (int k = 0; k < 3; ++k) {
      m.Add(Tube({{0, -.08f, 0}, {0, .08f, 0}}, .027f, 6), {0xC22A72}, At(.36f + k * .11f, 0, side * .358f));
    }
  }
  AddFace(m, -.25f, .35f);
  return m;
}

/// The cyclone: a clear drum full of swirls on a mint body, with a long slim wand.
Model Cyclone() {
  Model m;
  m.Add(Sculpt([](Vec3 p) { return Canister(p, .35f, 1.05f, .3f, .3f, .26f); }, {{.0f, -.4f, -.4f}, {1.2f, .4f, .4f}},
               .045f, 1200),
        paint::kMint);
  // Turned the other way from the wand, the drum runs along +x from -.05 to .45 and overlaps the
  // body, which starts at .35.
  m.Add(Lathe({{0, 0}, {.3f, 0}, {.3f, .5f}, {0, .5f}}, .06f, 28, 3), {0x9FE8FF, 1, .3f, .2f},
        At(-.05f, 0, 0) * TurnZ(-90));
  for (int k = 0; k < 3; ++k) {
    m.Add(Torus(.31f, .025f, 28, 6), paint::kMilk, At(-.05f + k * .2f, 0, 0) * TurnZ(90));
  }
  m.Add(Lathe({{0, 0}, {.14f, 0}, {.09f, .9f}, {0, .9f}}, .05f, 18, 3), paint::kAzure, At(-.1f, -.02f, 0) * TurnZ(90));
  m.Add(Sculpt(
            [](Vec3 p) {
              const float head = sd::Box(p - Vec3(-1.1f, -.05f, 0), Vec3(.12f, .09f, .3f), .08f);
              return sd::Carve(head, sd::Box(p - Vec3(-1.24f, -.05f, 0), Vec3(.12f, .04f, .24f), .03f), .02f);
            },
            {{-1.3f, -.25f, -.4f}, {-.9f, .15f, .4f}}, .025f, 800),
        paint::kAzure);
  m.Add(BentTube({{.5f, .26f, 0}, {.6f, .62f, 0}, {1.08f, .56f, 0}, {1.1f, .1f, 0}}, .22f, .085f), paint::kInk);
  AddFace(m, .5f, .3f);
  return m;
}

/// The drum: a round grape tub on its side with a wide flared mouth and a top grip.
Model Drum() {
  Model m;
  m.Add(Lathe({{0, 0}, {.42f, 0}, {.46f, .5f}, {.4f, .95f}, {0, .95f}}, .16f, 32, 4), paint::kGrape,
        At(.9f, 0, 0) * TurnZ(90));
  m.Add(Torus(.45f, .05f, 32), paint::kSunny, At(.45f, 0, 0) * TurnZ(90));
  // The profile stays off the axis and comes back along the inside, which leaves an open funnel
  // with a wall. The stretch applies before the turn and along z, so the mouth grows wider but not
  // taller; the rim's ring below needs the same 1.4 to fit it.
  m.Add(Lathe({{.12f, 0}, {.22f, 0}, {.36f, .55f}, {.3f, .6f}, {.1f, .05f}}, .03f, 24, 2), paint::kTangerine,
        At(-.05f, 0, 0) * TurnZ(90) * Size(1, 1, 1.4f));
  m.Add(Torus(.32f, .04f, 24, 6), paint::kMilk, At(-.62f, 0, 0) * TurnZ(90) * Size(1, 1, 1.4f));
  m.Add(BentTube({{.2f, .4f, 0}, {.3f, .72f, 0}, {.8f, .72f, 0}, {.9f, .4f, 0}}, .15f, .07f), paint::kMilk);
  AddFace(m, .2f, .45f);
  return m;
}

}  // namespace

// Walks down from above the seat, each time by the distance that remains: over the middle the
// first step is .5, from 2 to 1.5, and lands on the surface. The point must lie within the seat's
// outline, as elsewhere there is no surface to stop the descent. The caller's second coordinate is
// negated because the field is in the unmirrored frame.
float SeatHeight(Vec2 p) {
  float y = 2;
  for (int k = 0; k < 8; ++k) y -= SeatField({p.x, y, -p.y});
  return y;
}

Model ChairSeat(const ChairPaint& paint) {
  return Mirrored(Painted(Sculpt(SeatField, {{-1.3f, .7f, -1.3f}, {1.3f, 1.7f, 1.3f}}, .05f, 3600), paint.velvet));
}

Model ChairFrame(const ChairPaint& paint) {
  // The back and the base are sculpted in the background while this thread makes the arm; `get`
  // waits for each where it is needed.
  auto back = Meanwhile(BackCushion);
  auto base = Meanwhile(Base);
  const Model arm = Arm();
  Model m;
  m.Add(back.get(), paint.velvet, BackLean());
  // The height is read from the seat itself, then lowered by .02, so that the tube of radius .03
  // beds into the cushion's edge.
  m.Add(PipingLoop({1.165f, 1.165f}, .3f), paint.piping, At(0, SeatHeight({1.165f, 0}) - .02f, 0));
  for (const Vec2& b : kButtons)
    m.Add(Sphere(.07f, 12), paint.piping, BackLean() * At(b.x, b.y, .25f) * Size(1, 1, .6f));
  for (const float side : {-1.f, 1.f}) {
    // One mesh serves both sides. The half turn on the right makes the roll lean outward there
    // too, to 1.47 + .05 = 1.52, where the round cap below is placed; the cap's z is the arm's
    // front end, -.2 + 1.45 = 1.25.
    m.Add(arm, paint.deep, At(side * 1.47f, 0, -.2f) * TurnY(side < 0 ? 0 : 180));
    m.Add(Sphere(.1f, 12), paint.piping, At(side * 1.52f, 1.66f, 1.25f) * Size(1, 1, .5f));
    // The legs reach up to .4 while the base starts at .32, so their tops are hidden inside it.
    for (const float depth : {.95f, -1.5f}) {
      m.Add(Lathe({{0, 0}, {.11f, 0}, {.19f, .4f}, {0, .4f}}, .06f, 14), kLeg, At(side * 1.42f, 0, depth));
    }
  }
  m.Add(base.get(), paint.deep);
  return Mirrored(std::move(m));
}

Model Pillow(Paint paint, Paint button) {
  Model m = Painted(Sculpt(
                        [](Vec3 p) {
                          // Folding x and y onto one quarter lets a single limb draw all four
                          // corners.
                          const Vec3 q(std::abs(p.x), std::abs(p.y), p.z);
                          float d = sd::Blend(sd::Egg(p, {.47f, .47f, .3f}),
                                              sd::Limb(q, {.2f, .2f, 0}, {.39f, .39f, 0}, .2f, .075f), .12f);
                          // The added term dents the middle of both faces by up to .2, and the
                          // front dent takes the button.
                          return sd::Blend(d, sd::Box(p, Vec3(.44f, .44f, .09f), .09f), .08f) +
                                 .2f * std::exp(-glm::length(Vec2(p)) * 8);
                        },
                        {{-.7f, -.7f, -.4f}, {.7f, .7f, .4f}}, .035f, 1800),
                    paint);
  m.Add(Sphere(.065f, 12), button, At(0, 0, .17f) * Size(1, 1, .6f));
  return Mirrored(std::move(m));
}

// The snacks are some twenty pixels across, and there are dozens: few sides each.
Model CerealRing() { return Painted(Torus(.066f, .036f, 12, 5), {0xFFFFFF, .4f, 0, .1f}); }

Model Popcorn(int seed) {
  // The same seed gives the same piece, so a few seeds make a repeatable set of shapes.
  Rng rng(seed);
  std::vector<Ball> balls{{{0, 0, 0}, .055f}};
  for (int k = 0; k < 5; ++k) {
    // Five lobes lie 72 degrees apart, each shifted by at most .3 radians, about 17 degrees, so
    // neighbours stay at least some 37 degrees apart and keep their order.
    const Vec2 d = Polar(static_cast<float>(k) * kTau / 5 + rng.Range(-.3f, .3f), .058f);
    balls.push_back({{d.x, rng.Range(-.035f, .04f), d.y}, rng.Range(.036f, .054f)});
  }
  Model m = Painted(Blobs(balls, .012f, .013f, 220), {0xFFF8E0, .15f, 0, .12f});
  // Colours by distance from the centre: amber in the creases up to .055, cream from .088 outward.
  m.PaintBy([](Vec3 p) {
    return Paint(Lerp(Rgb(0xFFBE3C), Rgb(0xFFF8E0), SmoothStep(.055f, .088f, glm::length(p))), .15f, 0, .12f);
  });
  return m;
}

Model Sweet() {
  Model m = Painted(Sphere(.075f, 10), {0xFFFFFF, .9f, 0, .1f}, Size(1.2f, .85f, .85f));
  // The sign of the turn points each flared wrapper end away from the sweet.
  for (const float side : {-1.f, 1.f}) {
    m.Add(Lathe({{0, 0}, {.02f, 0}, {.06f, .07f}, {0, .08f}}, .01f, 8, 1), {0xFFFFFF, .9f, 0, .1f},
          At(side * .08f, 0, 0) * TurnZ(-side * 90));
  }
  return m;
}

Model PopcornTub() {
  Model m;
  // One wedge of 360 / 14 degrees is made once and repeated. The number of stripes must be even,
  // or two of the same colour would meet where the ring closes.
  const Model stripe =
      Spin(Fillet({{0, 0}, {.24f, 0}, {.34f, .68f}, {.31f, .68f}, {.22f, .06f}, {0, .06f}}, .03f, 2), 2, 360.f / 14);
  for (int k = 0; k < 14; ++k) {
    m.Add(stripe, {k % 2 ? 0xFF4050u : 0xFFF9F2u, .5f}, TurnY(static_cast<float>(k) * 360 / 14));
  }
  m.Add(Torus(.335f, .032f, 28, 6), paint::kMilk, At(0, .68f, 0));
  return m;
}

Model CerealBox(Paint paint) {
  Model m = Painted(RoundBox({.36f, .55f, .13f}, .04f, 2), paint, At(0, .55f, 0));
  // Drawn directly in the final frame, so the front is at -z: the label at -.135 stands just proud
  // of the box's face at -.13.
  m.Add(RoundBox({.26f, .16f, .01f}, .01f, 1), paint::kMilk, At(0, .78f, -.135f));
  m.Add(Torus(.11f, .05f, 18, 7), {0xFFD226, .5f}, At(-.05f, .4f, -.14f) * FacingViewer());
  m.Add(Torus(.08f, .04f, 18, 7), {0xFF4F7B, .5f}, At(.14f, .28f, -.14f) * FacingViewer());
  return m;
}

Model BraidedRug(const std::array<uint32_t, 4>& braids) {
  Model m;
  // The rings shrink from 1.55 to .15 in steps of .2, and each is .23 thick, so neighbours overlap
  // and no floor shows between them. The colours repeat after four.
  for (int k = 0; k < 8; ++k) {
    m.Add(Torus(1.55f - static_cast<float>(k) * .2f, .115f, 44, 6), {braids[k % 4], 0}, Size(1, .45f, 1));
  }
  return m;
}

// `tool` must be 0, 1 or 2: the shift is looked up by it. Moving the body by minus its mouth's x
// puts the mouth at the origin, so all three vacuums can be placed by the nozzle.
Model HandVacuum(int tool) {
  Model m = tool == 0 ? Pinky() : tool == 1 ? Cyclone() : Drum();
  constexpr float kMouth[] = {-1.16f, -1.3f, -.66f};
  return SelfShaded(Mirrored(Model().Add(m, At(-kMouth[tool], tool == 0 ? .04f : .05f, 0))));
}

// Given in HandVacuum's shifted frame, so a change to a mouth's x there must be carried over here.
// For tool 1, 1.9 is the shift of 1.3 plus .6, the front bend of its handle.
Vec3 SwitchSpot(int tool) {
  constexpr Vec3 kSpots[] = {{1.6f, .76f, 0}, {1.9f, .64f, 0}, {1.21f, .8f, 0}};
  return kSpots[tool];
}

}  // namespace MiniGame::VacuumCleaner_Minigame::VacuumCleaner_Scripts
