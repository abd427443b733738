/*
 * Builds the meshes of the sticker game in code, from sculpted distance fields for cases and cloth
 * to lathes, tubes and pucks for small parts. Sticker is the one with moving shapes: StickerSide
 * lays a polar grid over an Outline, Ratio and PrintAt colour its top, and CornerLifted and Curled
 * bend it as blend shapes. Phone and Tablet share Slate, while Laptop sculpts its own two halves.
 * No state is kept between calls, and the device builders put the top face at y = 0, the height
 * from which the scene places stickers and dirt.
 */
#include "game/minigames/sticker_peel/sticker_peel_models.h"

#include "art/props/props.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"

namespace MiniGame::PeelAndClean::PeelAndClean_Scripts {

using namespace engine;
using namespace art;

namespace {

constexpr Paint kBacking{0xEEF0FA, .3f, 0, .1f};
constexpr Paint kRimWhite{0xFFFFFF, .7f, 0, .14f};
constexpr Paint kSeam{0x2B2A5C, .4f};
constexpr float kStickerThickness = .04f;
// Has to stay between the rings at .83 and .85: vertices on either side then take different
// paints, and the blend between them is only .02 wide.
constexpr float kRimStart = .84f;  ///< Share of the radius where the white die-cut rim begins.
/// From the centre out; close pairs keep the rim's edge crisp.
constexpr std::array kRings{0.f, .16f, .32f, .48f, .62f, .74f, .83f, .85f, .9f, .95f, .985f, 1.f};

Vec2 Around(float angle) { return {std::cos(angle), std::sin(angle)}; }

/// A sheet's point that rolls up around a cylinder beyond a hinge line across x.
Vec3 Curled(Vec3 p) {
  // Points with x up to -.35 stay flat. At x = 1, z = 0 the sheet is 1.35 past the hinge, so it
  // turns 1.35 / .42 = 3.2 radians, about half a turn, and its edge ends .84 up, above the hinge.
  constexpr float kHinge = -.35f;
  constexpr float kRadius = .42f;
  const float along = p.x - kHinge;
  if (along <= 0) return p;
  const float angle = along / kRadius * (1 + .22f * p.z);  // one corner leads, as a thumbnail lifts it
  const Vec2 base(kHinge + kRadius * std::sin(angle), kRadius * (1 - std::cos(angle)));
  const Vec2 normal(-std::sin(angle), std::cos(angle));
  // Height above the sheet is measured along the turned normal, so the thickness and raised prints
  // keep their shape round the bend.
  const Vec2 moved = base + normal * p.y;
  return {moved.x, moved.y, p.z};
}

/// A sheet's point with only its leading corner folded back over the sheet, as a thumbnail first lifts it: rolled
/// over a thin crease, then flat, so that the pale backing shows from above.
Vec3 CornerLifted(Vec3 p) {
  constexpr float kFold = .45f;  // along the diagonal toward the corner
  constexpr float kRadius = .08f;
  constexpr float kMostAngle = 2.5f;  // radians: past upright, lying back over the print
  const Vec2 diagonal = Normalize(Vec2(1, .8f));
  const float along = glm::dot(Vec2(p.x, p.z), diagonal) - kFold;
  if (along <= 0) return p;
  // The first .2 of the sheet (2.5 * .08) goes into the crease and the rest runs on straight. At
  // the tip of a round sticker, along is .55: .35 is left beyond the crease, and the tip ends
  // about .35 up and .23 behind the fold.
  const float angle = std::min(along / kRadius, kMostAngle);
  const float beyond = along - angle * kRadius;
  const Vec2 tangent(std::cos(angle), std::sin(angle));
  const Vec2 normal(-tangent.y, tangent.x);
  const Vec2 folded = kRadius * Vec2(std::sin(angle), 1 - std::cos(angle)) + tangent * beyond + normal * p.y;
  // Points move along the diagonal only; their distance across it is kept, so the crease is a
  // straight line.
  const Vec2 flat = Vec2(p.x, p.z) + diagonal * (folded.x - along);
  return {flat.x, folded.y, flat.y};
}

// Face and Dots fall through to plain ink here because Sticker adds them as raised parts.
Paint PrintAt(Vec3 p, Paint ink, Print print) {  // by vertex, so only along the rings
  const Paint light{Lerp(ink.color, kWhite, .45f), ink.gloss, 0, ink.glow + .05f};
  switch (print) {
    case Print::Ring:
      return glm::length(Vec2(p.x, p.z)) < .5f ? light : ink;
    default:
      return ink;
  }
}

// Where a point lies between the centre (0) and the outline (1), whatever the shape. The centre
// has no angle of its own, so it is answered first. Outlines must stay above 0, as they are
// divided by.
float Ratio(const Outline& shape, Vec3 p) {
  const float radius = glm::length(Vec2(p.x, p.z));
  return radius < 1e-4f ? 0 : radius / shape(std::atan2(p.z, p.x));
}

Model StickerSide(const Outline& shape, bool isTop) {
  constexpr int kAround = 64;
  const int rings = static_cast<int>(kRings.size());
  Model side;
  side.AddPatch(kAround, rings, [&](int column, int row) {
    // The first and last columns share one place, at 0 and a full turn, which closes the disc;
    // hence the division by kAround - 1.
    const float angle = static_cast<float>(column) * kTau / (kAround - 1);
    const float ring = kRings[row];
    const Vec2 place = Around(angle) * shape(angle) * ring;
    const bool isEdge = row == rings - 1;
    Vertex vertex;
    // The outermost ring of the top drops to .012 while the rest lies at .04, and its normal leans
    // outward, so light catches a bevelled edge.
    vertex.position = {place.x, isTop ? (isEdge ? kStickerThickness * .3f : kStickerThickness) : 0, place.y};
    vertex.normal = isTop ? (isEdge ? Normalize(Vec3(Around(angle).x, 1, Around(angle).y)) : kUp) : -kUp;
    return vertex;
  });
  return side;
}

/// A flat device in a case: the case's rim stands around a glass front, with a camera near the far edge.
struct SlateShape {
  Vec2 top;           ///< Half the top face.
  float halfHeight;   ///< Of the case.
  float corner;       ///< Radius of the case's corners.
  float rim;          ///< Width of the case's rim around the glass.
  float glassCorner;  ///< Radius of the glass's corners.
  float cameraInset;  ///< From the far edge.
};

Model Slate(const SlateShape& shape, Paint body, Paint glass) {
  const auto field = [&shape](Vec3 p) {
    const float outside =
        sd::Box(p - Vec3(0, -shape.halfHeight, 0), {shape.top.x, shape.halfHeight, shape.top.y}, shape.corner);
    // The well reaches from y = -.03 to above the case's top at 0, so carving it leaves an open
    // tray with the rim around it.
    const float well =
        sd::Box(p - Vec3(0, .01f, 0), {shape.top.x - shape.rim, .04f, shape.top.y - shape.rim}, shape.glassCorner);
    return sd::Carve(outside, well, .02f);
  };
  const Vec3 reach(shape.top.x + .1f, 0, shape.top.y + .1f);
  const Bounds box{-reach - Vec3(0, 2 * shape.halfHeight + .04f, 0), reach + Vec3(0, .04f, 0)};
  Model slate = Painted(Sculpt(field, box, .025f, 8000), body);
  // A gap of .01 on each side keeps the glass off the carved wall. The theme's screen size repeats
  // this sum, so change both together.
  const Vec2 glassHalf = shape.top - shape.rim - .01f;
  slate.Add(Slab(RoundedRectangle(glassHalf, shape.glassCorner - .01f), .012f, .008f), glass,
            At(0, -.014f, 0) * TurnX(-90));
  // The inset decides what the camera sits in: the phone's .16 is beyond its .06 rim, so it lies
  // over glass, while the tablet's .04 puts it on the .07 rim.
  return std::move(
      slate.Add(Puck(.032f, .006f, .004f, 16), {0x14163A, 1, .3f}, At(0, -.002f, shape.top.y - shape.cameraInset)));
}

}  // namespace

namespace outline {
float Round(float) { return 1; }
float Star(float angle) {
  // Five points, one at +z, with valleys at .6 of the radius. A power above 1 narrows the points.
  const float point = std::pow(.5f + .5f * std::cos(5 * (angle - kPi / 2)), 1.6f);
  return Lerp(.6f, 1, point);
}
// Six petals between .6 and 1, one of them at +x.
float Flower(float angle) { return .8f + .2f * std::cos(6 * angle); }
float Badge(float angle) {
  // A rounded square: the radius is .78 along the axes and about .96 at the corners, so it keeps
  // within the limit of 1.
  constexpr float kPower = 5;
  return std::pow(std::pow(std::abs(std::cos(angle)), kPower) + std::pow(std::abs(std::sin(angle)), kPower),
                  -1 / kPower) *
         .78f;
}
}  // namespace outline

// A point exactly on the outline counts as outside.
bool IsInside(const Outline& shape, Vec2 point, float grow) {
  return glm::length(point) < shape(std::atan2(point.y, point.x)) * grow;
}

Model Sticker(const Outline& shape, Paint ink, Print print) {
  Model sticker = StickerSide(shape, true);
  // Runs while the sheet is just its top side, so the backing added next keeps its own paint.
  sticker.PaintBy([&](Vec3 p) { return Ratio(shape, p) > kRimStart ? kRimWhite : PrintAt(p, ink, print); });
  sticker.Add(StickerSide(shape, false), kBacking);
  if (print == Print::Dots) {
    const Model dot = Puck(.1f, .006f, .004f, 12);
    // The bound of .61 leaves room for rounding, so the column at .6 is not lost.
    for (float x = -.6f; x < .61f; x += .3f) {
      for (float z = -.6f; z < .61f; z += .3f) {
        // Rows at z = -.3 and .3 shift by half a step, .15, which staggers the dots.
        const Vec3 at(x + (std::fmod(std::abs(z), .6f) > .1f ? .15f : 0), kStickerThickness, z);
        // On a round sticker a dot centred below .7 with radius .1 ends before .8, clear of the
        // rim at .84.
        if (Ratio(shape, at) < .7f) sticker.Add(dot, kRimWhite, At(at));
      }
    }
  }
  if (print == Print::Face) sticker.Add(HappyFace(), At(0, kStickerThickness, -.05f) * TurnX(90) * Size(1.25f));
  // The order of these calls sets the shape numbers: the corner lift is 0, the full curl 3. The
  // two unchanged shapes between them hold places 1 and 2, so removing them would renumber the
  // curl.
  sticker.AddBlendShape(CornerLifted);
  for (int rest = 1; rest < 3; ++rest) sticker.AddBlendShape([](Vec3 p) { return p; });
  sticker.AddBlendShape(Curled);
  return sticker;
}

Model Laptop(Paint shell, Paint glass) {
  constexpr float kHalfDepth = kLaptopTop.y / 2;
  const auto field = [](Vec3 p) {
    // Lid and base each stop .02 short of z = 0, and the hinge tube fills the gap of .04. The lid
    // is .08 thick and the base .12, but both tops are at y = 0.
    const float lid = sd::Box(p - Vec3(0, -.04f, kHalfDepth), {kLaptopTop.x, .04f, kHalfDepth - .02f}, .04f);
    const float base = sd::Box(p - Vec3(0, -.06f, -kHalfDepth), {kLaptopTop.x, .06f, kHalfDepth - .02f}, .06f);
    return std::min(lid, base);
  };
  const Vec3 reach(kLaptopTop.x + .1f, 0, kLaptopTop.y + .1f);
  Model laptop = Painted(Sculpt(field, {-reach - Vec3(0, .16f, 0), reach + Vec3(0, .02f, 0)}, .025f, 9000), shell);
  laptop.Add(Slab(RoundedRectangle({kLaptopTop.x - .1f, kHalfDepth - .13f}, .05f), .01f, .006f), glass,
             At(0, -.006f, kHalfDepth + .02f) * TurnX(-90));
  laptop.Add(Puck(.022f, .005f, .003f, 12), {0x14163A, 1, .3f}, At(0, -.002f, kLaptopTop.y - .07f));
  laptop.Add(Tube({{-kLaptopTop.x + .1f, -.05f, 0}, {kLaptopTop.x - .1f, -.05f, 0}}, .05f, 12), {0x3A3F8F, .8f, .5f});

  // The keyboard and the touchpad, in a key colour a shade darker than the shell.
  const Paint key{Lerp(shell.color, Rgb(0x2B2A5C), .55f), .5f};
  const Model cap = RoundBox({.062f, .018f, .058f}, .016f, 1);
  constexpr int kColumns = 12;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Columns are centred on 5.5, so x runs from -.825 to .825; odd rows move .03 to the right.
      const float x = (static_cast<float>(column) - (kColumns - 1) / 2.f) * .15f + (row % 2) * .03f;
      laptop.Add(cap, key, At(x, -.004f, -.18f - static_cast<float>(row) * .145f));
    }
  }
  laptop.Add(RoundBox({.42f, .018f, .058f}, .016f, 1), key, At(0, -.004f, -.18f - 4 * .145f));
  const Paint pad{Lerp(shell.color, kWhite, .3f), .4f, 0, .05f};
  laptop.Add(Slab(RoundedRectangle({.36f, .2f}, .05f), .01f, .006f), pad, At(0, -.008f, -1.08f) * TurnX(-90));
  return laptop;
}

Model Phone(Paint caseColour, Paint glass) {
  Model phone = Slate({kPhoneTop, .09f, .2f, .06f, .14f, .16f}, caseColour, glass);
  phone.Add(Tube({{-.12f, -.002f, kPhoneTop.y - .1f}, {.12f, -.002f, kPhoneTop.y - .1f}}, .014f, 8), kSeam);
  for (const float z : {.55f, .3f}) {
    phone.Add(RoundBox({.03f, .03f, .1f}, .025f), caseColour, At(-kPhoneTop.x, -.1f, z));
  }
  return phone;
}

Model Tablet(Paint cover, Paint glass) {
  Model tablet = Slate({kTabletTop, .07f, .12f, .07f, .08f, .04f}, cover, glass);
  const Paint spine{Lerp(cover.color, Rgb(0x2B2A5C), .25f), .5f};
  // The spine's centre is just outside the cover's left side, so the tube wraps that edge.
  const float side = -kTabletTop.x - .02f;
  tablet.Add(Tube({{side, -.08f, -kTabletTop.y + .1f}, {side, -.08f, kTabletTop.y - .1f}}, .085f, 14), spine);
  return tablet;
}

Model Cloth(Paint light, Paint dark) {
  const auto field = [](Vec3 p) {
    // Added to the pad's distance, this pushes its surface in and out by up to .02, for a soft,
    // uneven cloth.
    const float ripple = .012f * std::sin(p.x * 17 + p.z * 5) + .008f * std::sin(p.z * 23);
    const float pad = sd::Box(p - Vec3(0, .08f, 0), {.42f, .065f, .32f}, .06f) + ripple;
    const float flap = sd::Box(p - Vec3(.26f, .17f, .17f), {.17f, .025f, .14f}, .025f);
    return sd::Blend(pad, flap, .03f);
  };
  Model cloth = Sculpt(field, {{-.52f, -.01f, -.42f}, {.52f, .24f, .42f}}, .022f, 4000);
  // The 10 keeps the sum positive across the cloth; without it, the absolute value would mirror
  // the stripes about zero.
  cloth.PaintBy([&](Vec3 p) { return std::fmod(std::abs(p.x * 7 + p.z * 2 + 10), 1.f) < .5f ? light : dark; });
  std::vector<Vec3> stitch;
  for (const Vec2& corner : RoundedRectangle({.4f, .3f}, .08f)) stitch.emplace_back(corner.x, .152f, corner.y);
  // Repeats the first corner so that the seam closes.
  stitch.push_back(stitch.front());
  cloth.Add(Tube(stitch, .01f, 6), paint::kMilk);
  cloth.Add(HappyFace(), At(-.08f, .16f, -.04f) * TurnX(90) * Size(.5f));
  return SelfShaded(std::move(cloth));
}

Model PenMug(Paint mug) {
  // The profile goes up the outside, over the lip and down to an inner floor at .06, so the mug is
  // hollow.
  Model cup = Painted(Lathe({{0, 0}, {.3f, 0}, {.33f, .62f}, {.28f, .62f}, {.26f, .06f}, {0, .06f}}, .03f, 28), mug);
  cup.Add(Torus(.17f, .045f, 20, 8), mug, At(.33f, .33f, 0) * TurnX(90));
  cup.Add(Torus(.315f, .018f, 28, 6), paint::kMilk, At(0, .45f, 0));
  const std::array pens{paint::kSunny, paint::kAzure, paint::kCandyfloss};
  for (size_t i = 0; i < pens.size(); ++i) {
    const float turn = static_cast<float>(i) * 120;
    // Read from the right: the pen leans, moves .1 off the axis, then goes round by a third of a
    // turn. The leans are -10, -4 and 2 degrees.
    const Mat4 place = TurnY(turn) * At(.1f, .2f, 0) * TurnZ(-10 + static_cast<float>(i) * 6);
    cup.Add(Puck(.045f, .45f, .01f, 6), pens[i], place * At(0, .45f, 0));
    cup.Add(Lathe({{0, 0}, {.045f, 0}, {0, .13f}}, .005f, 6), paint::kWood, place * At(0, .9f, 0));
  }
  return cup;
}

Model Stylus(Paint body) {
  Model pen = Painted(TaperedTube({{-.7f, 0, 0}, {.55f, 0, 0}}, .05f, .05f, 12), body);
  pen.Add(TaperedTube({{.55f, 0, 0}, {.72f, 0, 0}}, .05f, .012f, 12), paint::kMilk);
  return std::move(pen.Add(Puck(.055f, .04f, .015f, 12), paint::kChrome, At(-.72f, 0, 0) * TurnZ(90)));
}

}  // namespace MiniGame::PeelAndClean::PeelAndClean_Scripts
