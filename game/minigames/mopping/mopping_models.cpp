/*
 * Builds the mop, its bucket and the kitchen pieces from primitive shapes, each function returning
 * one finished model. Head and pole are separate models round the same upright axis, so one can
 * sway while the other stays still. Parts that touch are matched by plain numbers, so they have to
 * be changed together.
 */
#include "game/minigames/mopping/mopping_models.h"

#include "art/palette.h"
#include "art/props/props.h"
#include "art/shapes/placement.h"
#include "art/shapes/primitives.h"
#include "engine/core/random.h"

namespace MopUp {

using namespace engine;
using namespace art;

Model MopHead() {
  Model head;
  // The fixed seed gives the same head each time; an extra draw in the loop would change the
  // strands after it.
  Rng rng(21);
  constexpr int kStrands = 44;
  for (int i = 0; i < kStrands; ++i) {
    // A strand strays at most .3 of a step from its even place, so neighbours stay at least .4 of
    // a step apart and keep their order.
    const float angle = (static_cast<float>(i) + rng.Range(-.3f, .3f)) / kStrands * kTau;
    const float reach = kMopRadius * rng.Range(.82f, 1.f);
    const Vec2 out = Polar(angle, 1), side = Polar(angle + kTau / 4, rng.Range(-.08f, .08f));
    // Runs from .08 off the axis, hidden under the cap, at t = 0 to the full reach at t = 1. The
    // sideways bend grows with t squared, so a strand leaves the cap straight and curls toward its
    // end.
    const auto at = [&](float t, float height) {
      const Vec2 p = out * (.08f + (reach - .08f) * t) + side * t * t;
      return Vec3(p.x, height, p.y);
    };
    const Paint cotton = i % 5 == 0 ? Paint(0x7FE3FF, .2f, 0, .08f) : Paint(0xF4F8FF, .15f, 0, .1f);
    head.Add(Tube({at(0, .2f), at(.35f, .1f), at(.7f, .05f), at(1, .04f)}, rng.Range(.035f, .045f), 6), cotton);
  }
  head.Add(Lathe({{0, .12f}, {.17f, .12f}, {.15f, .26f}, {.06f, .3f}, {0, .3f}}, .03f, 18, 2), paint::kAzure);
  head.Add(Torus(.165f, .025f, 20, 6), paint::kSunny, At(0, .15f, 0));
  return head;
}

// Heights here are those before the closing squash to .7: the foot at .25 ends up at .175, still
// inside the head's cap, and the ball at 3.3 ends up at 2.31.
Model MopPole() {
  Model pole;
  pole.Add(Tube({{0, .25f, 0}, {0, 3.3f, 0}}, .045f, 12), paint::kChrome);
  pole.Add(Tube({{0, 2.5f, 0}, {0, 3.2f, 0}}, .065f, 12), paint::kCandyfloss);
  for (int i = 0; i < 4; ++i) pole.Add(Torus(.066f, .016f, 14, 6), {0xD9407E, .9f}, At(0, 2.6f + .16f * i, 0));
  pole.Add(Sphere(.075f, 12), paint::kCandyfloss, At(0, 3.3f, 0));
  pole.Add(Torus(.09f, .018f, 14, 6), paint::kInk, At(0, 3.42f, 0) * TurnX(90));
  // Drawn full length, then shortened so that the whole mop stays clear of the buttons at the top.
  pole.Warp([](Vec3 p) { return p * Vec3(1, .7f, 1); });
  return pole;
}

Model MopBucket() {
  Model bucket;
  // The profile climbs the outside, turns over the rim and comes down the inside to a floor .1
  // thick.
  const std::vector<Vec2> body{{0, 0}, {.42f, 0}, {.5f, .62f}, {.54f, .66f}, {.47f, .66f}, {.4f, .1f}, {0, .1f}};
  bucket.Add(Lathe(body, .025f, 28, 2), paint::kSunny, Size(1.25f, 1, 1));
  // At this height the wall runs from about .455 to .49, so a radius of .47 buries the water's
  // edge in it and leaves no gap. Both need the same 1.25 stretch.
  bucket.Add(Puck(.47f, .01f, .005f, 28), {0x6FD3FF, 1, .2f, .15f}, At(0, .54f, 0) * Size(1.25f, 1, 1));
  bucket.Add(FoamHeap({.4f, .12f, .3f}, 3), At(-.1f, .55f, .05f));
  // The wringer on one side, and the handle over the top.
  bucket.Add(RoundBox({.2f, .16f, .22f}, .05f), paint::kAzure, At(.5f, .72f, 0));
  bucket.Add(Tube({{.38f, .86f, -.12f}, {.62f, .86f, -.12f}}, .03f), paint::kRubber);
  bucket.Add(BentTube({{-.58f, .6f, 0}, {-.58f, 1.1f, 0}, {.58f, 1.1f, 0}, {.58f, .6f, 0}}, .25f, .022f), paint::kInk);
  for (int wheel = 0; wheel < 4; ++wheel) {
    const Vec2 at = Polar(kTau / 8 + wheel * kTau / 4, .4f);
    bucket.Add(Puck(.06f, .03f, .015f, 12), paint::kRubber, At(at.x * 1.2f, .04f, at.y) * TurnZ(90));
  }
  return bucket;
}

Model Cupboards(float width) {
  Model set;
  constexpr float kDepth = .7f, kHeight = .95f;
  // Doors are at least .7 wide and share the width evenly: 5.2 gives 7 doors of about .743. The
  // minimum of one keeps the division below valid for a narrow counter.
  const int doors = std::max(1, static_cast<int>(width / .7f));
  const float door = width / static_cast<float>(doors);
  set.Add(RoundBox({width / 2, kHeight / 2, kDepth / 2}, .03f), {0xFFF1E0, .5f}, At(0, kHeight / 2, -kDepth / 2));
  set.Add(RoundBox({width / 2 + .04f, .04f, kDepth / 2 + .04f}, .02f), {0x8A55F0, .8f},
          At(0, kHeight + .04f, -kDepth / 2));
  for (int i = 0; i < doors; ++i) {
    const float x = -width / 2 + door * (static_cast<float>(i) + .5f);
    set.Add(RoundBox({door / 2 - .04f, kHeight / 2 - .12f, .025f}, .02f), {0x3FDD96, .7f},
            At(x, kHeight / 2 + .03f, -kDepth - .01f));
    set.Add(Tube({{x + door * .3f, .62f, -kDepth - .06f}, {x + door * .3f, .78f, -kDepth - .06f}}, .018f),
            paint::kChrome);
  }
  // The worktop's upper face is at kHeight + .08, where both props stand.
  set.Add(SoapBottle(paint::kCandyfloss), At(-width / 2 + .5f, kHeight + .08f, -.35f) * Size(.6f));
  set.Add(PottedPlant(paint::kLagoon), At(width / 2 - .45f, kHeight + .08f, -.35f) * Size(.55f));
  return set;
}

Model DoorMat() {
  Model mat = RoundBox({.7f, .02f, .45f}, .02f, 2);
  mat.PaintBy([](Vec3 p) {
    const bool band = std::abs(p.x) > .55f || std::abs(p.z) > .32f;
    return band ? Paint(0xFF5C9E, .2f) : Paint(0xFFCE1F, .2f);
  });
  return mat;
}

}  // namespace MopUp
