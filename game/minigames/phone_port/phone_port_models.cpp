/*
 * Builds the phone, the dirt that sits in it and the two cleaning sticks. Case, screen and
 * openings are drawn in one set of phone coordinates, so they join without further placing, and
 * the position functions give the spots on the edge where the openings go. Both sticks keep their
 * working tip round the origin and run down along -y, so they can be swapped for each other. Dirt
 * is drawn from a seed: the same seed and size give the same piece.
 */
#include "game/minigames/phone_port/phone_port_models.h"

#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/random.h"

namespace Minigame::CleanPhone {

using namespace engine;
using namespace art;

namespace {

constexpr float kCorner = .24f;
// Layers on the screen stack up from this height: the wallpaper .05 above it, icons and dock .08,
// the dock's icons .11, so that each shows over the one beneath.
constexpr float kScreenY = kPhoneSize.y - .02f;
constexpr float kHoleSpacing = .1f;
constexpr int kHolesPerSpeaker = 5;
constexpr Paint kHole{0x1C1838, .3f};

// Turns the part about its own middle first and then moves it, so the given point stays its
// centre.
Mat4 OnEdge(Vec3 point) { return At(point) * FacingViewer(); }

Model Case(const PhoneLook& look) {
  const Vec3 half = kPhoneSize / 2.f;
  // The box is built round its middle; moving it by half its size puts the phone's corner at the
  // origin, with the edge that holds the openings at z = 0.
  Model shell = Painted(RoundBox(half, kCorner, 4), look.shell, At(half));
  // A raised lip of the case around the screen.
  shell.Add(Slab(RoundedRectangle({half.x - .04f, half.z - .04f}, .36f), .05f, .04f), look.bumper,
            At(half.x, kScreenY - .01f, half.z) * TurnX(90));
  for (const float z : {1.3f, 2.0f}) {
    shell.Add(RoundBox({.05f, .09f, .26f}, .04f), look.bumper, At(kPhoneSize.x + .02f, half.y, z));
  }
  return shell;
}

Model Screen(const PhoneLook& look) {
  const Vec3 half = kPhoneSize / 2.f;
  Model glass = Painted(Slab(RoundedRectangle({half.x - .14f, half.z - .16f}, .28f), .03f, .02f), paint::kInk,
                        At(half.x, kScreenY, half.z) * TurnX(90));
  Model wallpaper = Slab(RoundedRectangle({half.x - .24f, half.z - .26f}, .2f), .02f, .01f);
  // Painted before it is turned flat, so the gradient runs along the slab's own y: the lower end
  // gives 0, the middle .5 and the upper end 1.
  wallpaper.PaintBy([&](Vec3 p) {
    const float along = Clamp01(p.y / (half.z - .26f) * .5f + .5f);
    return Paint(Lerp(look.wallpaperBottom, look.wallpaperTop, along), .9f, 0, .38f);
  });
  glass.Add(wallpaper, At(half.x, kScreenY + .05f, half.z) * TurnX(90));

  const Model app = RoundBox({.17f, .025f, .17f}, .07f, 2);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 4; ++column) {
      const Color color = kPartyColors[(row * 4 + column * 3) % kPartyColors.size()];
      const Vec3 place{.5f + static_cast<float>(column) * .53f, kScreenY + .08f,
                       1.75f + static_cast<float>(row) * .62f};
      glass.Add(app, {color, .9f, 0, .22f}, At(place));
    }
  }
  // The dock, and the bar that one swipes up.
  glass.Add(RoundBox({.95f, .02f, .28f}, .1f, 2), {0xFFFFFF, .9f, 0, .3f}, At(half.x, kScreenY + .08f, .82f));
  // Uses the same x positions as the grid above, so the dock lines up with its columns.
  for (int column = 0; column < 4; ++column) {
    glass.Add(app, {kPartyColors[(column + 2) % kPartyColors.size()], .9f, 0, .22f},
              At(.5f + static_cast<float>(column) * .53f, kScreenY + .11f, .82f));
  }
  glass.Add(RoundBox({.32f, .015f, .035f}, .03f, 1), paint::kMilk, At(half.x, kScreenY + .08f, .38f));
  glass.Add(RoundBox({.28f, .02f, .09f}, .08f, 1), paint::kInk, At(half.x, kScreenY + .08f, kPhoneSize.z - .42f));
  return glass;
}

Model Openings(const PhoneLook& look) {
  Model openings;
  // Nothing is cut into the case. Rim, dark inside and tongue lie in front of one another, each at
  // a smaller z and so nearer the viewer; with equal depths they would hide each other.
  const Vec3 port = PortMiddle();
  openings.Add(Slab(RoundedRectangle({.4f, .15f}, .15f), .02f, .015f), paint::kChrome, At(port));
  openings.Add(Slab(RoundedRectangle({.33f, .095f}, .095f), .03f, .02f), kHole, At(port + Vec3(0, 0, -.02f)));
  openings.Add(RoundBox({.18f, .02f, .012f}, .01f, 1), paint::kChrome, At(port + Vec3(0, 0, -.045f)));
  const Model hole = Puck(.055f, .02f, .012f, 12);
  // The jack takes the place of the left speaker: its middle, .82 left of centre, falls among
  // those holes.
  for (const Vec3& place : SpeakerHoles(!look.hasJack, true)) openings.Add(hole, kHole, OnEdge(place));
  if (look.hasJack) {
    openings.Add(Torus(.14f, .035f, 24, 6), paint::kChrome, OnEdge(JackMiddle()));
    openings.Add(Puck(.12f, .02f, .01f, 20), kHole, OnEdge(JackMiddle()));
  }
  for (const float side : {-1.f, 1.f}) {
    openings.Add(Puck(.05f, .015f, .01f, 6), paint::kChrome, OnEdge(PortMiddle() + Vec3(side * .62f, 0, 0)));
  }
  return openings;
}

}  // namespace

Model Phone(const PhoneLook& look) {
  Model phone = Case(look);
  phone.Add(Screen(look)).Add(Openings(look));
  return phone;
}

// Holes are listed from the centre outward, .6 to 1.0 away, the left side before the right. With
// both sides the right one starts at index 5, with the right alone at 0; with neither the list is
// empty.
std::vector<Vec3> SpeakerHoles(bool left, bool right) {
  std::vector<Vec3> holes;
  for (int side = 0; side < 2; ++side) {
    if (!(side == 0 ? left : right)) continue;
    for (int i = 0; i < kHolesPerSpeaker; ++i) {
      const float x = .6f + static_cast<float>(i) * kHoleSpacing;
      holes.emplace_back(kPhoneSize.x / 2 + (side == 0 ? -x : x), kEdgeMiddle, -.005f);
    }
  }
  return holes;
}

Vec3 PortMiddle() { return {kPhoneSize.x / 2, kEdgeMiddle, -.005f}; }
Vec3 JackMiddle() { return {kPhoneSize.x / 2 - .82f, kEdgeMiddle, -.005f}; }

// Shaped at unit size and scaled last, so lumps, colour streaks and fibres keep their proportions
// at any size.
Model Fluff(float size, int seed) {
  Rng rng(seed);
  std::vector<Ball> tufts;
  for (int i = 0; i < 14; ++i) tufts.push_back({rng.InSphere() * Vec3(.55f, .35f, .35f), rng.Range(.14f, .26f)});
  Model fluff = Blobs(tufts, .2f, .045f, 700);
  // Pushes each point in or out from the centre by up to a tenth, which roughens the smooth blobs.
  fluff.Warp([](Vec3 p) { return p * (1 + .1f * std::sin(p.x * 41 + p.y * 29) * std::cos(p.z * 37 + p.x * 11)); });
  fluff.PaintBy([seed](Vec3 p) {
    // The seed shifts the streaks, so that pieces differ in colour as well as in shape.
    const float shade = .5f + .5f * std::sin(p.x * 23 + p.y * 17 + static_cast<float>(seed));
    return Paint(Lerp(Rgb(0x86705D), Rgb(0xD2C0AA), shade), .1f, 0, .04f);
  });
  // Stray fibres make it lint rather than a pebble.
  for (int i = 0; i < 9; ++i) {
    // A fibre starts near the surface and ends about twice as far out: from x = .5 it bends near
    // .75 and ends near 1, each give or take the random part. Added after the painting, it keeps
    // its own colour.
    const Vec3 from = rng.OnSphere() * Vec3(.5f, .3f, .3f);
    const Vec3 bend = from * 1.5f + rng.InSphere() * .2f;
    fluff.Add(Tube({from, bend, from * 2.f + rng.InSphere() * .3f}, .025f, 4), {0xB8A48E, .1f});
  }
  return std::move(fluff.Warp([size](Vec3 p) { return p * size; }));
}

Model Crumb(float size, int seed) {
  // The offset keeps a crumb from drawing the same numbers as fluff with the same seed.
  Rng rng(seed + 40);
  std::vector<Ball> bits;
  for (int i = 0; i < 4; ++i) bits.push_back({rng.InSphere() * .3f, rng.Range(.25f, .4f)});
  Model crumb = Blobs(bits, .12f, .06f, 300);
  // Flattens the crumb to .8 of its height and shifts it by up to .04 on all three axes in a wave
  // along y, so its sides are uneven.
  crumb.Warp([&](Vec3 p) { return p * Vec3(1, .8f, 1) + Vec3(.04f * std::sin(p.y * 20)); });
  crumb.PaintBy([](Vec3 p) { return Paint(Lerp(Rgb(0x8A4A1E), Rgb(0xE3A052), Clamp01(p.y + .5f)), .2f); });
  return std::move(crumb.Warp([size](Vec3 p) { return p * size; }));
}

Model CottonSwab(Paint shaft) {
  Model swab;
  Model stick = TaperedTube({{0, -.2f, 0}, {0, -3.4f, 0}}, .055f, .065f, 12);
  stick.PaintBy([&](Vec3 p) {
    // Adding height to the angle winds the stripes round the shaft, two coloured and two white.
    // The angle jumps by a full turn at the back; the factor 2 below must stay a whole number, or
    // a seam would show there.
    const float turn = std::atan2(p.z, p.x) + p.y * 4;
    return std::sin(turn * 2) > 0 ? shaft : paint::kMilk;
  });
  swab.Add(stick);
  std::vector<Ball> cotton;
  for (int i = 0; i < 9; ++i) {
    const float t = static_cast<float>(i) / 8;
    // Nine overlapping balls from y = -.26 to .08, .17 thick in the middle and .12 at the ends,
    // make a rounded bud that covers the shaft's top at -.2.
    cotton.push_back(
        {{std::sin(t * 9) * .03f, -.26f + t * .34f, std::cos(t * 9) * .03f}, .17f - std::abs(t - .5f) * .1f});
  }
  swab.Add(Blobs(cotton, .12f, .03f, 700), {0xFFFFFF, .15f, 0, .16f});
  return SelfShaded(std::move(swab));
}

Model SpiralBrush(Paint handle, Paint bristles) {
  // The wire runs .1 into the handle, which begins at -1.0, so that no gap shows at the joint.
  Model brush = Painted(Tube({{0, .22f, 0}, {0, -1.1f, 0}}, .02f, 6), paint::kChrome);
  brush.Add(TaperedTube({{0, -1.0f, 0}, {0, -1.5f, 0}}, .05f, .12f, 14), handle);
  brush.Add(TaperedTube({{0, -1.5f, 0}, {0, -3.6f, 0}}, .12f, .15f, 16), handle);
  for (const float y : {-1.8f, -2.3f, -2.8f}) brush.Add(Torus(.14f, .03f, 16, 6), paint::kMilk, At(0, y, 0));
  const Model bristle = TaperedTube({{0, 0, 0}, {.19f, 0, 0}}, .022f, .014f, 5);
  for (int i = 0; i < 44; ++i) {
    const float t = static_cast<float>(i) / 43;
    const Paint tip = i % 4 == 0 ? paint::kMilk : bristles;
    // Scaled and turned at the origin, then lifted into place. Steps of 47 degrees never repeat an
    // angle within 44 bristles, so they wind round the wire without forming rows. Their size falls
    // from 1.1 at the tip to .75 at the lower end, a reach of about .21 down to .14.
    brush.Add(bristle, tip, At(0, .2f - t * .46f, 0) * TurnY(static_cast<float>(i) * 47) * Size(1.1f - t * .35f));
  }
  return SelfShaded(std::move(brush));
}

}  // namespace Minigame::CleanPhone
