/*
 * Shapes and paints the vase from a single outline. VaseRadius reads a smooth radius off it,
 * OnVase turns an angle and a height into a point, and Outside spreads those points into a surface
 * coloured by GlazeAt. The whole vase and its separate front both go through Outside, so their
 * shape and bands line up whatever their grids.
 */
#include "game/minigames/vase/vase_models.h"

#include <array>

#include "art/shapes/primitives.h"

namespace VaseClean {

using namespace engine;
using namespace art;

namespace {

constexpr Paint kGlaze{0x1F9BFF, .95f};
constexpr Paint kDeep{0x3B4FD8, .95f};
constexpr Paint kCream{0xFFF9F2, .9f, 0, .12f};
constexpr Paint kRim = paint::kGold;

/// Height and radius of the outline, smoothly joined.
constexpr std::array<Vec2, 11> kOutline{{{kFootTop, .36f},
                                         {.3f, .42f},
                                         {.8f, .76f},
                                         {1.15f, .83f},
                                         {1.55f, .67f},
                                         {1.92f, .37f},
                                         {2.12f, .29f},
                                         {2.3f, .34f},
                                         {2.4f, .43f},
                                         {kLipTop, .46f},
                                         {kLipTop + .1f, .46f}}};

/// Bands of glaze, and a cream wave around the belly.
Paint GlazeAt(float turn, float height) {
  // Eight whole waves go round, 45 degrees each, so the ends meet at the back; the height swings
  // between .95 and 1.09.
  const float wave = 1.02f + .07f * std::sin(glm::radians(turn) * 8);
  if (height < .24f || (height > 2.0f && height < 2.07f)) return kRim;
  // The cream stripes are tested before the belly they border, which leaves the deep glaze from
  // about .78 to 1.29.
  if (height > 2.38f || std::abs(height - .74f) < .04f || std::abs(height - 1.33f) < .04f) return kCream;
  if (height > .74f && height < 1.33f) return std::abs(height - wave) < .045f ? kCream : kDeep;
  return kGlaze;
}

Model Outside(float fromTurn, float toTurn, IVec2 cells, float lift) {
  // Turning against u makes it face outward.
  Model outside = Surface(
      cells, [&](Vec2 uv) { return OnVase(Lerp(toTurn, fromTurn, uv.x), Lerp(kFootTop, kLipTop, uv.y), lift); });
  // Colour comes from the point, not its uv: this atan2 undoes OnVase, so a given angle gets the
  // same glaze in either model.
  return std::move(outside.PaintBy([](Vec3 p) { return GlazeAt(glm::degrees(std::atan2(p.x, -p.z)), p.y); }));
}

}  // namespace

float VaseRadius(float height) {
  for (size_t i = 1; i < kOutline.size(); ++i) {
    // Stops at the first segment reaching the height; the last takes anything higher, and the
    // clamp below holds the end radii. For .55 it picks .3 to .8, t is .5 and the radius about
    // .589.
    if (height > kOutline[i].x && i + 1 < kOutline.size()) continue;
    const Vec2 a = kOutline[i - 1], b = kOutline[i];
    const Vec2 before = i > 1 ? kOutline[i - 2] : a, after = i + 1 < kOutline.size() ? kOutline[i + 1] : b;
    const float t = Clamp01((height - a.x) / (b.x - a.x));
    // Catmull-Rom through the radii, for a curve without corners.
    const float t2 = t * t, t3 = t2 * t;
    return .5f * (2 * a.y + (b.y - before.y) * t + (2 * before.y - 5 * a.y + 4 * b.y - after.y) * t2 +
                  (3 * a.y - before.y - 3 * b.y + after.y) * t3);
  }
  return kOutline.back().y;
}

Vec3 OnVase(float turn, float height, float lift) {
  const float radius = VaseRadius(height) + lift;
  return {radius * std::sin(glm::radians(turn)), height, -radius * std::cos(glm::radians(turn))};
}

Model Vase() {
  Model vase = Outside(-180, 180, {96, 90}, 0);
  vase.Add(Lathe({{0, 0}, {.44f, 0}, {.44f, .1f}, {.36f, kFootTop + .01f}, {0, kFootTop + .01f}}, .04f, 48), kRim);
  vase.Add(Torus(.455f, .035f, 48, 8), kCream, At(0, kLipTop, 0));
  // A shallow cup closed at 2.2, where the outside is only about .30 wide, so it must not widen
  // there.
  vase.Add(Lathe({{.42f, kLipTop}, {.3f, 2.2f}, {0, 2.2f}}, .02f, 40), {0x27307E, .4f});  // the dark inside
  for (const float side : {-1.f, 1.f}) {
    // The negative lift sinks the handle ends into the wall, leaving no gap at the joints.
    const Vec3 top = OnVase(side * 90, 1.86f, -.05f), bottom = OnVase(side * 90, 1.42f, -.05f);
    vase.Add(BentTube({top, top + Vec3(side * .32f, .08f, 0), bottom + Vec3(side * .38f, -.05f, 0), bottom}, .14f,
                      .065f, 12),
             kCream);
    vase.Add(Sphere(.07f, 12), kRim, At(top + Vec3(side * .03f, 0, 0)));
    vase.Add(Sphere(.07f, 12), kRim, At(bottom + Vec3(side * .03f, 0, 0)));
  }
  return vase;
}

// The small lift keeps this surface just clear of the glaze, as the two would flicker if they
// coincided.
Model VaseFront(float turn) { return Outside(-turn, turn, {60, 66}, .004f); }

}  // namespace VaseClean
