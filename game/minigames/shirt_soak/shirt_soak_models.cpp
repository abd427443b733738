/*
 * Builds the shirt, its stains, the hanger, the bucket and the water from simple solids. Shirt and
 * stains are laid out flat first, with the stains just in front of the cloth's front face, and
 * then bent by one shared function. Whatever has to lie on the cloth must be placed in those flat
 * coordinates and go through the same bend, or it will sink in or float.
 */
#include "game/minigames/shirt_soak/shirt_soak_models.h"

#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "engine/core/random.h"

namespace MiniGame::TirvoSpotlume_MiniGame::TirvoSpotlume_Scripts {

using namespace engine;
using namespace art;

namespace {

// The cloth's front face lies at z = -.1 before the bend, and trim, print and stains take their
// depth from it.
constexpr float kClothHalfDepth = .1f;

/// The cloth's soft folds, which the stains follow too.
Vec3 Folded(Vec3 p) {
  const float hang = .035f * std::sin(p.x * 7.5f + p.y * 2) + .025f * std::sin(p.y * 11 - p.x * 3);
  // Pushes the front up to .06 toward the viewer and the back .4 of that, fading out toward the
  // hem and the sleeves. Depth counts by its sign alone, so layers in front of z = 0 shift equally
  // at the same x and y and keep their gaps.
  const float belly = -.06f * (1 - p.x * p.x) * SmoothStep(-kHemDrop, .3f, p.y) * (p.z < 0 ? 1.f : .4f);
  return p + Vec3(0, 0, hang + belly);
}

std::vector<Vec2> Outline() {
  const std::vector<Vec2> right{{.55f, -kHemDrop}, {.57f, .12f}, {.92f, -.02f}, {1.02f, .3f},
                                {.62f, .58f},      {.22f, .62f}, {0, .46f}};
  std::vector<Vec2> outline{{-.55f, -kHemDrop}};
  outline.insert(outline.end(), right.begin(), right.end());
  for (auto point = right.rbegin() + 2; point != right.rend(); ++point) outline.emplace_back(-point->x, point->y);
  return outline;
}

}  // namespace

Model Shirt(Paint cloth, Paint trim, Paint print) {
  Model shirt = Painted(Slab(RoundedPolygon(Outline(), .07f, 3), kClothHalfDepth, .085f, 4), cloth);
  std::vector<Vec3> neck;
  for (int i = 0; i <= 16; ++i) {
    const float t = static_cast<float>(i) / 16;
    // The collar dips from .61 at its ends, x = -.23 and .23, to .46 in the middle, where the
    // outline has its neck point.
    neck.emplace_back((t - .5f) * .46f, .46f + std::pow(std::abs(t - .5f) * 2, 1.6f) * .15f, -kClothHalfDepth);
  }
  shirt.Add(Tube(neck, .035f, 8), trim);
  for (const float side : {-1.f, 1.f}) {
    shirt.Add(Tube({{side * .93f, -.01f, -.1f}, {side * 1.02f, .29f, -.1f}}, .04f, 8), trim);
  }
  shirt.Add(Tube({{-.53f, -kHemDrop + .02f, -.1f}, {.53f, -kHemDrop + .02f, -.1f}}, .03f, 8), trim);
  // The star's back is sunk .006 into the cloth and its front stands .018 proud, so no face
  // coincides with the cloth's.
  shirt.Add(Slab(StarOutline(5, .2f, .09f, .03f), .012f, .01f), print, At(.2f, .22f, -kClothHalfDepth - .006f));
  // Bent last, so that trim and print follow the folds as well.
  shirt.Warp(Folded);
  return shirt;
}

Model Stain(Vec2 place, float size, Paint paint, int seed) {
  Rng rng(seed);
  std::vector<float> reach;
  // One set of reaches serves all three blots, which makes them the same ragged shape at different
  // scales. The same seed gives the same stain again.
  for (int i = 0; i < 11; ++i) reach.push_back(size * rng.Range(.65f, 1.15f));
  // A pale ring where it has wicked into the cloth, the stain, and a darker heart where it soaked in thickest.
  const auto blot = [&](float scale, float lift) {
    std::vector<Vec2> outline;
    for (size_t i = 0; i < reach.size(); ++i) {
      const float angle = static_cast<float>(i) / static_cast<float>(reach.size()) * kTau;
      outline.push_back(place + Polar(angle, reach[i] * scale) * Vec2(1.15f, .9f));
    }
    // Each lift brings a blot nearer the viewer: the centres lie at z = -.11, -.114 and -.118, so
    // the smaller ones show in front of the larger.
    return Model().Add(Slab(RoundedPolygon(outline, size * .25f * scale, 2), .008f, .006f),
                       At(0, 0, -kClothHalfDepth - .01f - lift));
  };
  Paint halo = paint, heart = paint;
  halo.color = Lerp(paint.color, Rgb(0xFFFFFF), .55f);
  heart.color = Lerp(paint.color, Rgb(0x1A0A04), .35f);
  Model stain = Painted(blot(1.28f, 0), halo);
  stain.Add(blot(1, .004f), paint);
  stain.Add(blot(.5f, .008f), heart);
  for (int i = 0; i < 5; ++i) {
    const Vec2 splash = place + rng.InCircle() * size * 2.1f;
    // A puck is made lying flat, as the water uses it, so it has to be turned to lie on the
    // upright shirt.
    stain.Add(Puck(size * rng.Range(.1f, .22f), .008f, .005f, 10), paint,
              At(splash.x, splash.y, -kClothHalfDepth - .01f) * FacingViewer());
  }
  return std::move(stain.Warp(Folded));
}

Model Hanger(Paint paint) {
  Model hanger = Painted(BentTube({{-.88f, .42f, 0}, {0, .82f, 0}, {.88f, .42f, 0}}, .2f, .045f, 10), paint);
  hanger.Add(Tube({{-.86f, .42f, 0}, {.86f, .42f, 0}}, .03f, 8), paint);
  std::vector<Vec3> hook;
  for (int i = 0; i <= 14; ++i) {
    // The arc runs from -90 to 171 degrees: from the bottom at y = .86, round the right side and
    // over the top at 1.14, to an open end on the left.
    const float angle = Lerp(-kPi / 2, kPi * .95f, static_cast<float>(i) / 14);
    hook.emplace_back(std::cos(angle) * .14f, 1.0f + std::sin(angle) * .14f, 0);
  }
  // Put in front of the arc, this point becomes the shank that joins the hook to the hanger's
  // peak.
  hook.insert(hook.begin(), Vec3(0, .82f, 0));
  hanger.Add(Tube(hook, .03f, 8), paint::kChrome);
  // The cord starts at the top of the hook's arc, 1.0 + .14.
  hanger.Add(Tube({{0, 1.14f, 0}, {0, 12, 0}}, .025f, 6), {0xFFF1D6, .2f});
  return SelfShaded(std::move(hanger));
}

Model Bucket(Paint body, Paint rim) {
  const float bottom = kBucketRadius * .8f;
  // The profile climbs the outside, crosses the rim and comes down the inside, which leaves a wall
  // .09 thick and an open top.
  Model bucket = Painted(Lathe({{0, 0},
                                {bottom, 0},
                                {kBucketRadius, kBucketHeight},
                                {kBucketRadius - .09f, kBucketHeight},
                                {bottom - .09f, .09f},
                                {0, .09f}},
                               .05f, 48),
                         body);
  bucket.Add(Torus(kBucketRadius, .08f, 48, 10), rim, At(0, kBucketHeight, 0));
  for (const float y : {.5f, 1.1f}) {
    // The hoops follow the wall's slope: at y = .5 the wall's radius is about 1.356, and .015 more
    // keeps the hoop's centre just outside it.
    const float radius = Lerp(bottom, kBucketRadius, y / kBucketHeight) + .015f;
    bucket.Add(Torus(radius, .035f, 48, 6), rim, At(0, y, 0));
  }
  for (const float side : {-1.f, 1.f}) {
    // Turned on its side, each puck is a mount at the height where the handle's ends meet the
    // bucket.
    bucket.Add(Puck(.13f, .05f, .03f, 14), rim, At(side * (kBucketRadius + .02f), kBucketHeight - .25f, 0) * TurnZ(90));
  }
  // The handle is folded down behind the bucket, clear of the shirt that hangs into it.
  bucket.Add(BentTube({{-kBucketRadius - .05f, kBucketHeight - .25f, 0},
                       {-kBucketRadius - .05f, kBucketHeight - .75f, kBucketRadius + .3f},
                       {kBucketRadius + .05f, kBucketHeight - .75f, kBucketRadius + .3f},
                       {kBucketRadius + .05f, kBucketHeight - .25f, 0}},
                      .5f, .04f, 8),
             paint::kMilk);
  return bucket;
}

Model WaterSurface(float radius) {
  Model water = Puck(radius, .03f, .02f, 48);
  water.PaintBy([radius](Vec3 p) {
    // 0 at the centre and 1 at the rim. The first colour holds out to .2, and the two are mixed
    // evenly at .6.
    const float edge = glm::length(Vec2(p.x, p.z)) / radius;
    return Paint(Lerp(Rgb(0xB98CFF), Rgb(0x7FD0F5), SmoothStep(.2f, 1, edge)), 1, 0, .18f);
  });
  return water;
}

}  // namespace MiniGame::TirvoSpotlume_MiniGame::TirvoSpotlume_Scripts
