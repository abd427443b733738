/*
 * Builds the wheels, vehicle bodies, bay props and sprayers as meshes. Rounded shapes are distance
 * fields, negative inside, which Sculpt turns into triangles; the rest are lathed, tubed or boxed
 * parts merged with Add. The viewer is toward -z. Wheels are built round the origin, but bodies
 * round a hub at height 1, which is why their fields subtract 1 from y. Turned parts are modelled
 * along y and then swung into place by FacingViewer or TowardMuzzle. The functions share only
 * constants, so the scene can run several at once on different threads.
 */
#include "game/minigames/tyre/tyre_models.h"

#include "art/props/props.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/jobs.h"

namespace TierCleaning {

using namespace engine;
using namespace art;

namespace {

constexpr Paint kTrim{0xFFF6EA, .9f, 0, .12f};
constexpr float kSill = .6f;

// Takes +y to -x, so a height in a lathe profile becomes the distance toward the muzzle: .92 up
// ends at x = -.92, which is kMuzzle.
Mat4 TowardMuzzle() { return TurnZ(90); }

/// The path of a trim round the top of a wheel arch of that radius, reaching `spread` radians below the hub's level.
std::vector<Vec3> Arch(float radius, float spread, float z) {
  std::vector<Vec3> arch;
  // 37 points, both ends included. The car's trim, with radius 1.17 and spread .27, ends at about
  // y = .69, a little above the sill.
  for (float i = 0; i <= 36; ++i) arch.emplace_back(Polar(Lerp(-spread, kPi + spread, i / 36), radius) + Vec2(0, 1), z);
  return arch;
}

// `count` must not be 0, as it divides the circle. The themes that leave their spoke count at 0
// have wheels that don't come here.
Model Spokes(int count) {
  const auto field = [sector = kTau / static_cast<float>(count)](Vec3 p) {
    const float r = glm::length(Vec2(p));
    const float angle = std::atan2(p.x, p.y);
    // Folds the circle onto the nearest spoke, so that one outline serves them all. With five
    // spokes a sector is 72 degrees: a point at 100 degrees rounds to spoke 1 and lies 28 degrees
    // off its centre line.
    const float aside = std::abs(r * std::sin(angle - sector * std::round(angle / sector)));
    // The half width grows with the radius and shrinks as spokes are added: with five it is about
    // .09 at r = .5. The blend runs the spokes smoothly into a hub disc of radius .235.
    float outline = sd::Blend(aside - (.066f + .05f * r) * sector * .8f, r - .235f, .1f);
    // Joins the spokes to an outer ring that starts at .555, then cuts everything off at .64,
    // under the chrome ring.
    outline = sd::Clip(sd::Blend(outline, .555f - r, .09f), r - .64f, .02f);
    // Bends the flat outline into a dish: its middle lies at z = -.34 in the centre and at about
    // -.25 at r = .6, so the hub stands out toward the viewer.
    return sd::Extrude(outline, p.z + .34f - .26f * r * r, .085f, .08f);
  };
  return Sculpt(field, {{-.7f, -.7f, -.48f}, {.7f, .7f, -.1f}}, .02f, 4200);
}

float Fender(Vec3 p) {
  const float r = glm::length(Vec2(p.x, p.y - 1));
  const float outline = sd::Blend(r - 1.56f, sd::Rectangle({p.x - 1.6f, p.y - .7f}, {1, .3f}, .25f), .7f);
  // Nothing is left of the arch below about y = .55, just under the sill to which CarBody flattens
  // the lining.
  float d = sd::Clip(sd::Extrude(outline, p.z - .36f, .68f, .36f), .55f - p.y, .2f);
  d = sd::Blend(d, sd::Box(p - Vec3(1.9f, 1.56f, 1.6f), {3.15f, 1, 1.3f}, .75f), .12f);
  // The larger of the two distances is a cylinder that ends at z = .6, so the arch is a pocket and
  // not a tunnel through the car. Its radius of 1.13 leaves the wheel .13 of room.
  return sd::Carve(d, std::max(r - 1.13f, p.z - .6f), .12f);
}

Model Cabin() {
  const auto shell = [](Vec3 p) {
    // The x offset grows with height, so the cabin leans back: a point one unit higher lies .3
    // further from the nose.
    return sd::Box({p.x - 3.1f - .3f * (p.y - 2.5f), p.y - 2.6f, p.z - 1.6f}, {2.1f, 1.2f, 1.12f}, .55f);
  };
  const auto frame = [&](Vec3 p) {
    const float windscreen = sd::Rectangle({p.z - 1.6f, p.y - 3.04f}, {.8f, .4f}, .24f);
    const float side = sd::Rectangle({p.x - 2.4f - .3f * (p.y - 2.5f), p.y - 3.04f}, {.85f, .4f}, .24f);
    // Each window is a prism without end along the axis it leaves out, so one cut opens both front
    // and back, and the other both sides.
    return sd::Carve(shell(p), std::min(windscreen, side), .08f);
  };
  const Bounds box{{.8f, 2.2f, .3f}, {4.2f, 3.95f, 2.9f}};
  Model cabin = Painted(Sculpt(frame, box, .05f, 2800), kTrim);
  // Adding .09 to the distance shrinks the shell by that much, so the glass lies inside the frame
  // and shows only through the windows. Add hands back a reference, and without the move the
  // return would copy the whole model.
  return std::move(cabin.Add(Sculpt([&](Vec3 p) { return shell(p) + .09f; }, box, .09f, 1000), paint::kGlass));
}

// Modelled with the glass toward +y. The bodies turn it by 90 degrees about z to look along the
// nose, and then 28 degrees aside.
Model Headlamp(Paint paint) {
  Model lamp = Painted(Lathe({{0, -.62f}, {.26f, -.4f}, {.34f, 0}, {.33f, .16f}, {0, .16f}}, .3f, 28, 4), paint);
  lamp.Add(Torus(.3f, .06f, 28), paint::kChrome, At(0, .14f, 0));
  return std::move(lamp.Add(Sphere(.28f, 24), {0xFFF3B0, 1, .45f, .5f}, At(0, .15f, 0) * Size(1, .55f, 1)));
}

/// What every sprayer is held by.
Model Grip(Paint paint) {
  // The handle starts at (.3, -.15), so the body of a new sprayer has to cover that point, or the
  // grip will hang loose.
  Model grip = Painted(TaperedTube({{.3f, -.15f, 0}, {.47f, -.68f, 0}}, .14f, .155f, 14), paint);
  grip.Add(Sphere(.2f, 14), paint, At(.47f, -.78f, 0) * Size(1.1f, .5f, .9f));
  grip.Add(BentTube({{-.2f, -.15f, 0}, {-.2f, -.54f, 0}, {.4f, -.58f, 0}}, .2f, .04f, 8), paint);
  return std::move(
      grip.Add(BentTube({{.06f, -.2f, 0}, {.06f, -.36f, 0}, {-.02f, -.42f, 0}}, .1f, .05f, 8), paint::kTangerine));
}

Model Gun(Paint body) {
  const auto barrel = [](Vec3 p) {
    return sd::Blend(sd::Egg(p - Vec3(.1f, 0, 0), {.55f, .29f, .26f}),
                     sd::Limb(p, {-.4f, 0, 0}, {.3f, 0, 0}, .16f, .23f), .08f);
  };
  Model gun = Painted(Sculpt(barrel, {{-.7f, -.4f, -.4f}, {.75f, .4f, .4f}}, .05f, 900), body);
  // The profile runs out to the rim at .92 and back in to .8, which leaves a hollow mouth .12
  // deep.
  gun.Add(Lathe({{0, .4f}, {.13f, .4f}, {.13f, .66f}, {.24f, .8f}, {.24f, .92f}, {.15f, .92f}, {.1f, .8f}, {0, .8f}},
                .04f, 18, 2),
          paint::kGrape, TowardMuzzle());
  gun.Add(Torus(.235f, .04f, 18, 6), paint::kMilk, TowardMuzzle() * At(0, .88f, 0));
  gun.Add(Puck(.21f, .055f, .04f), paint::kTangerine, TowardMuzzle() * At(0, .47f, 0));
  gun.Add(Puck(.17f, .07f, .06f), paint::kTangerine, TowardMuzzle() * At(0, -.62f, 0));
  gun.Add(Puck(.135f, .03f, .025f), paint::kMilk, At(.16f, 0, -.245f) * FacingViewer());
  return std::move(gun.Add(Sphere(.09f, 12), paint::kAzure, At(.16f, 0, -.27f) * Size(1, 1, .5f)));
}

Model Rocket(Paint fins) {
  Model rocket = Painted(Lathe({{0, -.6f}, {.2f, -.6f}, {.36f, 0}, {.22f, .55f}, {0, .55f}}, .3f, 20), paint::kMilk,
                         TowardMuzzle());
  rocket.Add(Lathe({{0, .48f}, {.26f, .48f}, {.07f, .92f}, {0, .92f}}, .06f, 20), paint::kCherry, TowardMuzzle());
  const Model fin = Slab(RoundedPolygon({{.2f, .2f}, {.58f, .15f}, {.85f, .56f}, {.5f, .5f}}, .08f), .04f, .035f, 2);
  // The barrel lies along x, so the fins are spread about that axis, 120 degrees apart, with one
  // straight down.
  for (const float turn : {-60.f, 60.f, 180.f}) rocket.Add(fin, fins, TurnX(turn));
  rocket.Add(Torus(.13f, .035f, 18, 6), paint::kGold, At(-.1f, 0, -.29f) * FacingViewer());
  return std::move(rocket.Add(Sphere(.13f, 12), paint::kGlass, At(-.1f, 0, -.28f) * Size(1, 1, .5f)));
}

Model DuckGun(Paint collar) {
  Model duck;
  duck.Add(RubberDuck(), At(-.05f, -.35f, 0) * Size(.95f));
  duck.Add(BentTube({{-.3f, -.05f, 0}, {-.6f, 0, 0}, {-.8f, 0, 0}}, .1f, .09f), collar);
  // The ring's centre is at .86 and its tube .05 thick, so it ends at .91, close enough to the
  // muzzle for the jet to seem to leave it.
  return std::move(duck.Add(Torus(.11f, .05f, 16, 6), paint::kMilk, TowardMuzzle() * At(0, .86f, 0)));
}

/// How the lugs of a tread stand: `count` pairs, staggered either side of the centre line, each tilted and turned
/// (degrees) away from it.
struct Tread {
  float count;
  float radius;
  float offset;
  float tilt;
  float turn;
};

Model Tyre(const std::vector<Vec2>& profile, const Model& lug, const Tread& tread) {
  Model tyre = Painted(Lathe(profile, .13f, 56, 4), paint::kRubber, FacingViewer());
  for (float i = 0; i < tread.count; ++i) {
    for (const float side : {-1.f, 1.f}) {
      // A quarter of a step either way puts the two rows half a step apart. With 22 pairs a step
      // is about 16.4 degrees, and the rows stand about 8.2 apart.
      const Mat4 around = TurnZ((i + side * .25f) * 360 / tread.count);
      // Read from the right: the lug is turned and tilted about its own centre, moved out to the
      // tread, and only then carried round the axle. In another order the tilt would swing it off
      // the tyre.
      tyre.Add(lug, paint::kRubber,
               around * At(0, tread.radius, side * tread.offset) * TurnX(side * tread.tilt) * TurnY(side * tread.turn));
    }
  }
  return tyre;
}

Model CarWheel(int spokes, Paint spokePaint, Paint hubPaint) {
  // The lugs reach .94 + .06 = 1, the radius that the bodies and the dirt are fitted to. Changing
  // one of the two numbers means changing the other.
  Model wheel = Tyre({{.62f, -.34f}, {.93f, -.4f}, {.96f, 0}, {.94f, .4f}, {.74f, .45f}, {.62f, .33f}},
                     RoundBox({.088f, .06f, .2f}, .04f, 1), {22, .94f, .215f, 7, 16});
  wheel.Add(Torus(.775f, .016f, 56, 6), paint::kMilk, At(0, 0, -.43f) * FacingViewer());
  wheel.Add(Torus(.635f, .052f, 56, 10), paint::kChrome, At(0, 0, -.375f) * FacingViewer());
  // A barrel closed at the back, so that the gaps between the spokes show a dark bowl and not the
  // arch behind.
  wheel.Add(Lathe({{.62f, .3f}, {.58f, -.05f}, {0, -.05f}}, .04f, 32), {0x3A3F8F, .4f}, FacingViewer());
  wheel.Add(Puck(.44f, .03f, .025f, 32), {0x8792D6, .7f, .4f}, At(0, 0, -.08f) * FacingViewer());
  wheel.Add(Spokes(spokes), spokePaint);
  // Five nuts, whatever the number of spokes. Whole degrees add up exactly in a float, so the loop
  // can't slip in a sixth at 360.
  for (float turn = 0; turn < 360; turn += 72) {
    wheel.Add(Puck(.043f, .035f, .016f, 6), paint::kChrome, TurnZ(turn) * At(0, .185f, -.42f) * FacingViewer());
  }
  wheel.Add(Torus(.1f, .022f, 24, 6), paint::kChrome, At(0, 0, -.42f) * FacingViewer());
  return std::move(wheel.Add(Sphere(.1f, 20), hubPaint, At(0, 0, -.42f) * Size(1, 1, .7f)));
}

Model CarBody(Paint paint) {
  // The cabin is sculpted on another thread while this one makes the fender; get() at the end
  // waits for it. Cabin takes nothing from here, so the two can't disturb each other.
  auto cabin = Meanwhile(Cabin);
  Model body = Painted(Sculpt(Fender, {{-1.8f, .4f, -.5f}, {4, 2.75f, 3.1f}}, .06f, 8000), paint);
  body.Add(Tube(Arch(1.17f, .27f, -.29f), .052f), kTrim);

  // Lines the pocket that Fender carves: radius 1.115 within 1.13, and a back wall at z = .56 in
  // front of .6, so the two surfaces don't flicker through each other.
  Model well = Painted(Lathe({{1.115f, .1f}, {1.115f, -.56f}, {0, -.56f}}, .05f, 32), {0x3A2460, 0},
                       At(0, 1, 0) * FacingViewer());
  // The lathe makes a full circle, whose lowest point would be at y = -.115, under the floor.
  // Lifting what is below the sill turns it into an arch with a flat bottom.
  for (Vertex& vertex : well.vertices) vertex.position.y = std::max(vertex.position.y, kSill);
  body.Add(well).Add(Headlamp(paint), At(-.8f, 2.56f, .38f) * TurnY(-28) * TurnZ(90));
  body.Add(BentTube({{-1.46f, .8f, -.27f}, {-1.72f, .8f, -.26f}, {-1.72f, .8f, 3.2f}}, .3f, .14f), paint::kChrome);
  // The wheel on the far side is a plain disc: at height .96 with radius .95 it just clears the
  // floor.
  body.Add(Puck(.95f, .4f, .15f), paint::kRubber, At(0, .96f, 3.1f) * FacingViewer());
  return std::move(body.Add(cabin.get()));
}

/// Chunky chevron lugs round a fat tyre, on a dished rim with round holes.
Model TractorWheel(Paint rimPaint, Paint hubPaint) {
  Model wheel = Tyre({{.6f, -.4f}, {.88f, -.46f}, {.9f, 0}, {.88f, .46f}, {.68f, .5f}, {.6f, .38f}},
                     RoundBox({.075f, .1f, .25f}, .05f, 1), {16, .9f, .2f, 0, 38});
  const auto dish = [](Vec3 p) {
    const float r = glm::length(Vec2(p));
    float outline = r - .62f;
    // Eight holes, 45 degrees apart. They span .325 to .495 from the centre, which leaves room for
    // the bolts inside them and for the rim outside.
    for (float i = 0; i < 8; ++i) {
      const Vec2 hole = Polar(i * kTau / 8, .41f);
      outline = sd::Carve(outline, glm::distance(Vec2(p), hole) - .085f, .03f);
    }
    return sd::Extrude(outline, p.z + .38f - .2f * r * r, .05f, .04f);
  };
  wheel.Add(Sculpt(dish, {{-.7f, -.7f, -.46f}, {.7f, .7f, -.2f}}, .02f, 5000), rimPaint);
  wheel.Add(Torus(.625f, .05f, 56, 10), rimPaint, At(0, 0, -.32f) * FacingViewer());
  wheel.Add(Lathe({{.62f, .3f}, {.58f, -.05f}, {0, -.05f}}, .04f, 32), {0x3A3F8F, .4f}, FacingViewer());
  wheel.Add(Puck(.2f, .09f, .05f, 28), paint::kChrome, At(0, 0, -.42f) * FacingViewer());
  // The bolts' circle of .26 lies between the hub cap, which ends at .2, and the inner edge of the
  // holes at .325.
  for (float turn = 0; turn < 360; turn += 45) {
    wheel.Add(Puck(.035f, .03f, .014f, 6), paint::kChrome, TurnZ(turn) * At(0, .26f, -.44f) * FacingViewer());
  }
  return std::move(wheel.Add(Sphere(.11f, 20), hubPaint, At(0, 0, -.5f) * Size(1, 1, .7f)));
}

/// A slim tyre on a coloured rim, laced with crossed wire spokes to a drum hub, and a brake disc in front.
Model MotorbikeWheel(Paint rimPaint, Paint hubPaint) {
  // Must be even: the sides alternate, and with an odd count the last spoke and the first would
  // lean the same way.
  constexpr int kSpokes = 20;
  Model wheel;
  wheel.Add(Lathe({{.76f, -.17f}, {.9f, -.21f}, {.97f, 0}, {.9f, .21f}, {.76f, .17f}}, .1f, 64, 4), paint::kRubber,
            FacingViewer());
  const Model sipe = RoundBox({.05f, .02f, .12f}, .015f, 1);
  for (float i = 0; i < 40; ++i) wheel.Add(sipe, paint::kRubber, TurnZ(i * 9) * At(0, .965f, 0) * TurnY(30));
  wheel.Add(Lathe({{.7f, -.13f}, {.78f, -.15f}, {.78f, .15f}, {.7f, .13f}}, .025f, 64, 2), rimPaint, FacingViewer());
  wheel.Add(Torus(.74f, .02f, 64, 6), paint::kChrome, At(0, 0, -.15f) * FacingViewer());
  for (int i = 0; i < kSpokes; ++i) {
    const float side = i % 2 ? 1.f : -1.f;
    const float angle = static_cast<float>(i) * kTau / kSpokes;
    // A spoke's hub end is turned half a radian from its rim end, by turns forward and back, so
    // that neighbours cross. Spoke 1 runs from about 47 degrees at the hub to 18 at the rim, spoke
    // 2 from about 7 to 36. Their ends are buried in the drum, of radius .15, and in the rim,
    // which starts at .7.
    const Vec2 hub = Polar(angle + side * .5f, .13f), rim = Polar(angle, .71f);
    wheel.Add(Tube({{hub, side * .1f}, {rim, side * .05f}}, .014f, 5), paint::kChrome);
  }
  wheel.Add(Puck(.15f, .16f, .04f, 24), paint::kChrome, FacingViewer());
  wheel.Add(Puck(.42f, .014f, .008f, 48), {0x9AA4E0, .9f, .7f}, At(0, 0, -.22f) * FacingViewer());
  for (float turn = 0; turn < 360; turn += 30) {
    wheel.Add(Puck(.03f, .02f, .008f, 8), {0x3A3F8F, .4f}, TurnZ(turn) * At(0, .33f, -.23f) * FacingViewer());
  }
  wheel.Add(Puck(.2f, .03f, .02f, 24), hubPaint, At(0, 0, -.25f) * FacingViewer());
  return std::move(wheel.Add(Sphere(.09f, 16), paint::kChrome, At(0, 0, -.28f) * Size(1, 1, .6f)));
}

/// A round mudguard over the wheel, a long bonnet to the left and the driver's frame behind.
Model TractorBody(Paint paint) {
  const auto guard = [](Vec3 p) {
    const float r = glm::length(Vec2(p.x, p.y - 1));
    // Hollows a disc into a band round the wheel and cuts it off below y = .95, so that the lower
    // half of the tyre stays in view.
    const float band = sd::Clip(sd::Shell(r - 1.25f, .2f), .95f - p.y, .08f);
    return sd::Extrude(band, p.z - .1f, .62f, .08f);
  };
  Model body = Painted(Sculpt(guard, {{-1.5f, .8f, -.65f}, {1.5f, 2.5f, .85f}}, .03f, 5000), paint);
  body.Add(Tube(Arch(1.15f, .06f, -.53f), .05f), kTrim);
  const auto bonnet = [](Vec3 p) {
    return sd::Blend(sd::Box(p - Vec3(-2.6f, 1.9f, 1.3f), {1.3f, .55f, .6f}, .35f),
                     sd::Box(p - Vec3(1.2f, 1.4f, 1.4f), {.95f, .7f, .8f}, .3f), .2f);
  };
  body.Add(Sculpt(bonnet, {{-4.1f, .6f, .4f}, {2.4f, 2.7f, 2.4f}}, .06f, 4000), paint);
  // Five bars, from 1.55 to 2.19. They are centred .02 in front of the bonnet's flat end at x =
  // -3.9, so they stand out from it.
  for (float y = 1.55f; y < 2.3f; y += .16f) {
    body.Add(RoundBox({.04f, .05f, .5f}, .03f, 1), paint::kChrome, At(-3.92f, y, 1.3f));  // the grille
  }
  body.Add(Headlamp(paint), At(-3.3f, 2.5f, .72f) * TurnY(-28) * TurnZ(90) * Size(.7f));
  body.Add(Tube({{-1.6f, 2.3f, .95f}, {-1.6f, 3.9f, .95f}}, .08f, 12), paint::kChrome);
  body.Add(Puck(.11f, .05f, .03f, 12), paint::kInk, At(-1.6f, 3.92f, .95f));
  for (const float x : {.4f, 2.f}) {
    // The posts end at 4.3, inside the roof, whose underside is at 4.25, so no gap shows.
    for (const float z : {.6f, 2.f}) body.Add(Tube({{x, 2.1f, z}, {x, 4.3f, z}}, .07f, 10), paint::kInk);
  }
  body.Add(RoundBox({1.1f, .1f, .95f}, .08f, 2), kTrim, At(1.2f, 4.35f, 1.3f));
  return std::move(body.Add(RoundBox({.4f, .12f, .35f}, .1f, 2), paint::kInk, At(.6f, 2.42f, .4f)));
}

/// A front mudguard, the fork up to the lamp and handlebar, and the tank behind.
Model MotorbikeBody(Paint paint) {
  const auto guard = [](Vec3 p) {
    const float r = glm::length(Vec2(p.x, p.y - 1));
    const float band = sd::Clip(sd::Shell(r - 1.12f, .08f), 1.35f - p.y, .1f);
    return sd::Extrude(band, p.z, .3f, .06f);
  };
  Model body = Painted(Sculpt(guard, {{-1.3f, 1.2f, -.4f}, {1.3f, 2.3f, .4f}}, .025f, 3000), paint);
  // A single-sided fork, on the far side, so that nothing crosses the wheel's face.
  constexpr float kFork = .34f;
  // Starts at the axle. At this depth a leg .1 thick stays behind the tyre, which is only .21 deep
  // on either side.
  body.Add(TaperedTube({{0, 1, kFork}, {.32f, 2.1f, kFork}}, .1f, .08f, 14), paint::kMilk);
  body.Add(Tube({{.3f, 2, kFork}, {.62f, 3.2f, kFork}}, .06f, 12), paint::kChrome);
  // A stub from z = 0 to .4, which ties the hub to the fork.
  body.Add(Puck(.12f, .2f, .04f, 16), paint::kChrome, At(0, 1, .2f) * FacingViewer());
  body.Add(Headlamp(paint), At(.4f, 3.05f, -.05f) * TurnY(-28) * TurnZ(90) * Size(.85f));
  body.Add(BentTube({{.9f, 3.3f, -.9f}, {.7f, 3.4f, -.4f}, {.7f, 3.4f, .4f}, {.9f, 3.3f, .9f}}, .2f, .05f),
           paint::kInk);
  for (const float z : {-.95f, .95f}) {
    body.Add(Puck(.08f, .14f, .05f, 12), paint::kInk, At(.92f, 3.3f, z) * FacingViewer());  // grips
  }
  const auto tank = [](Vec3 p) {
    return sd::Blend(sd::Egg(p - Vec3(2.1f, 2.9f, 0), {1.1f, .5f, .5f}),
                     sd::Box(p - Vec3(2.6f, 1.9f, 0), {.8f, .55f, .4f}, .25f), .25f);
  };
  body.Add(Sculpt(tank, {{.9f, 1.2f, -.6f}, {3.6f, 3.5f, .6f}}, .05f, 3000), paint);
  return std::move(body.Add(Torus(.2f, .05f, 20, 6), paint::kChrome, At(1.4f, 3.1f, -.45f) * FacingViewer()));
}

}  // namespace

Model Wheel(Vehicle vehicle, int spokes, Paint rimPaint, Paint hubPaint) {
  // There is no default case: a vehicle added to the enum gets the car's wheel until it has a case
  // here, and likewise in Body.
  switch (vehicle) {
    case Vehicle::Tractor:
      return TractorWheel(rimPaint, hubPaint);
    case Vehicle::Motorbike:
      return MotorbikeWheel(rimPaint, hubPaint);
    case Vehicle::Car:
      break;
  }
  return CarWheel(spokes, rimPaint, hubPaint);
}

Model Body(Vehicle vehicle, Paint paint) {
  switch (vehicle) {
    case Vehicle::Tractor:
      return TractorBody(paint);
    case Vehicle::Motorbike:
      return MotorbikeBody(paint);
    case Vehicle::Car:
      break;
  }
  return CarBody(paint);
}

Model RollerBrush(Paint dark, Paint light) {
  const Model finger = Tube({{.2f, .05f, 0}, {.5f, .03f, 0}, {.68f, -.06f, 0}}, .115f, 6);
  Model brush = Painted(Puck(.5f, 3.4f, .1f, 12), dark, At(0, 3.4f, 0));
  // Rows change colour in pairs, and odd rows are turned by 12 degrees, half the gap between
  // fingers, to fill it. The angles run only from 0 to 156, so the far side of the core is bare,
  // as are its lower parts: rows start at 2.5.
  for (int row = 0; row < 18; ++row) {
    for (int i = 0; i < 7; ++i) {
      brush.Add(finger, row / 2 % 2 ? dark : light,
                At(0, 2.5f + static_cast<float>(row) * .2f, 0) * TurnY(static_cast<float>(i * 24 + row % 2 * 12)));
    }
  }
  return brush;
}

Model HayBales() {
  constexpr Paint kStraw{0xFFD66B, .2f, 0, .1f};
  constexpr Paint kTwine{0xE07A2E, .3f};
  Model bales;
  // The bales are .86 high and their centres .88 apart, so they barely part. The top is at 1.33 +
  // .43 = 1.76, where the scene seats the duck; move both together.
  for (const auto& [y, turn] : {std::pair{.45f, 0.f}, {1.33f, 14.f}}) {
    const Mat4 place = At(0, y, 0) * TurnY(turn);
    bales.Add(RoundBox({.8f, .43f, .45f}, .14f, 2), kStraw, place);
    // The twine is .02 larger than the bale in height and depth, so that it shows on the surface.
    for (const float x : {-.4f, .4f}) bales.Add(RoundBox({.035f, .45f, .47f}, .03f, 1), kTwine, place * At(x, 0, 0));
  }
  return bales;
}

Model TrafficCone() {
  Model cone = Painted(Lathe({{.08f, 1.3f}, {.42f, .12f}, {.42f, 0}, {0, 0}}, .04f, 28), paint::kTangerine);
  cone.Add(RoundBox({.55f, .06f, .55f}, .05f, 2), paint::kTangerine, At(0, .06f, 0));
  for (const float y : {.5f, .9f}) {
    // The cone's own radius at that height, on the line from .42 at y = .12 to .08 at y = 1.3. At
    // y = .5 it is about .31 and at .9 about .2, so the bands hug the slope.
    const float r = Lerp(.42f, .08f, (y - .12f) / 1.18f);
    cone.Add(Torus(r + .005f, .05f, 28, 6), paint::kMilk, At(0, y, 0) * Size(1, 1.6f, 1));
  }
  return cone;
}

Model Sprayer(int tool, Spray spray) {
  const bool isFoam = spray == Spray::Foam;
  const Paint accent = isFoam ? paint::kCandyfloss : paint::kLagoon;
  // Tools other than 0 and 1 get the duck, so an index out of range still yields a sprayer.
  Model sprayer = tool == 0 ? Gun(isFoam ? paint::kSunny : paint::kMint) : tool == 1 ? Rocket(accent) : DuckGun(accent);
  sprayer.Add(Grip(isFoam ? paint::kGrape : paint::kCandyfloss));
  // The tank on top belongs to the foam gun alone; the water gun differs from it only by this and
  // its colours.
  if (tool == 0 && isFoam) {
    sprayer.Add(Lathe({{0, .3f}, {.1f, .3f}, {.24f, .44f}, {.24f, .7f}, {0, .73f}}, .14f, 20), {0xFF6FB5, 1, 0, .12f},
                At(.12f, 0, 0));
    for (const float y : {.3f, .74f}) sprayer.Add(Puck(.115f, .045f, .035f, 14), paint::kMilk, At(.12f, y, 0));
  }
  // Shaded on its own, since it moves about and is not among the models that the bay bakes
  // together.
  return SelfShaded(std::move(sprayer));
}

}  // namespace TierCleaning
