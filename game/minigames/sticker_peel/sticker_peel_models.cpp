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
constexpr float kRimStart = .84f;  ///< Share of the radius where the white die-cut rim begins.
/// From the centre out; close pairs keep the rim's edge crisp.
constexpr std::array kRings{0.f, .16f, .32f, .48f, .62f, .74f, .83f, .85f, .9f, .95f, .985f, 1.f};

Vec2 Around(float angle) { return {std::cos(angle), std::sin(angle)}; }

/// A sheet's point that rolls up around a cylinder beyond a hinge line across x.
Vec3 Curled(Vec3 p) {
  constexpr float kHinge = -.25f;
  constexpr float kRadius = .55f;
  const float along = p.x - kHinge;
  if (along <= 0) return p;
  const float angle = along / kRadius * (1 + .22f * p.z);  // one corner leads, as a thumbnail lifts it
  const Vec2 base(kHinge + kRadius * std::sin(angle), kRadius * (1 - std::cos(angle)));
  const Vec2 normal(-std::sin(angle), std::cos(angle));
  const Vec2 moved = base + normal * p.y;
  return {moved.x, moved.y, p.z};
}

Paint PrintAt(Vec3 p, Paint ink, Print print) {
  const Paint light{Lerp(ink.color, kWhite, .45f), ink.gloss, 0, ink.glow + .05f};
  switch (print) {
    case Print::Stripes:
      return std::fmod(std::abs(p.x + p.z + 4) * 3.2f, 1.f) < .5f ? ink : light;
    case Print::Dots: {
      const Vec2 cell = glm::fract(Vec2(p.x, p.z) * 2.6f) - .5f;
      return glm::length(cell) < .2f ? Paint(kRimWhite) : ink;
    }
    default:
      return ink;
  }
}

float Ratio(const Outline& shape, Vec3 p) {
  const float radius = glm::length(Vec2(p.x, p.z));
  return radius < 1e-4f ? 0 : radius / shape(std::atan2(p.z, p.x));
}

Model StickerSide(const Outline& shape, bool isTop) {
  constexpr int kAround = 64;
  const int rings = static_cast<int>(kRings.size());
  Model side;
  side.AddPatch(kAround, rings, [&](int column, int row) {
    const float angle = static_cast<float>(column) * kTau / (kAround - 1);
    const float ring = kRings[row];
    const Vec2 place = Around(angle) * shape(angle) * ring;
    const bool isEdge = row == rings - 1;
    Vertex vertex;
    vertex.position = {place.x, isTop ? (isEdge ? kStickerThickness * .3f : kStickerThickness) : 0, place.y};
    vertex.normal = isTop ? (isEdge ? Normalize(Vec3(Around(angle).x, 1, Around(angle).y)) : kUp) : -kUp;
    return vertex;
  });
  return side;
}

}  // namespace

namespace outline {
float Round(float) { return 1; }
float Star(float angle) {
  const float point = std::pow(.5f + .5f * std::cos(5 * (angle - kPi / 2)), 1.6f);
  return Lerp(.6f, 1, point);
}
float Flower(float angle) { return .8f + .2f * std::cos(6 * angle); }
float Badge(float angle) {
  constexpr float kPower = 5;
  return std::pow(std::pow(std::abs(std::cos(angle)), kPower) + std::pow(std::abs(std::sin(angle)), kPower),
                  -1 / kPower) *
         .78f;
}
}  // namespace outline

bool IsInside(const Outline& shape, Vec2 point, float grow) {
  return glm::length(point) < shape(std::atan2(point.y, point.x)) * grow;
}

Model Sticker(const Outline& shape, Paint ink, Print print) {
  Model sticker = StickerSide(shape, true);
  sticker.PaintBy([&](Vec3 p) { return Ratio(shape, p) > kRimStart ? kRimWhite : PrintAt(p, ink, print); });
  sticker.Add(StickerSide(shape, false), kBacking);
  if (print == Print::Face) sticker.Add(HappyFace(), At(0, kStickerThickness, -.05f) * TurnX(90) * Size(1.25f));
  for (int rest = 0; rest < 3; ++rest) sticker.AddBlendShape([](Vec3 p) { return p; });
  sticker.AddBlendShape(Curled);
  return sticker;
}

Model Laptop(Paint lid, Paint logo) {
  const auto field = [](Vec3 p) {
    const float shell = sd::Box(p - Vec3(0, -.07f, 0), {kLaptopTop.x, .07f, kLaptopTop.y}, .07f);
    const float base = sd::Box(p - Vec3(0, -.215f, -.01f), {kLaptopTop.x - .015f, .07f, kLaptopTop.y - .01f}, .09f);
    return std::min(shell, base);
  };
  const Vec3 reach(kLaptopTop.x + .1f, 0, kLaptopTop.y + .1f);
  Model laptop = Sculpt(field, {-reach - Vec3(0, .32f, 0), reach + Vec3(0, .02f, 0)}, .03f, 9000);
  const Paint base{Lerp(lid.color, kWhite, .35f), .6f, .2f, .08f};
  laptop.PaintBy([&](Vec3 p) { return p.y > -.13f ? lid : p.y > -.16f ? kSeam : base; });
  laptop.Add(Slab(StarOutline(5, .3f, .14f, .05f), .012f, .01f), logo, At(0, .002f, .25f) * TurnX(-90));
  laptop.Add(Tube({{-.82f, -.15f, kLaptopTop.y + .02f}, {.82f, -.15f, kLaptopTop.y + .02f}}, .075f, 14),
             {0x3A3F8F, .8f, .5f});
  laptop.Add(Sphere(.03f, 10), {0x7BFFB0, .5f, 0, .9f}, At(.5f, -.15f, -kLaptopTop.y - .06f));
  for (const float z : {-.5f, -.2f, .1f}) {
    laptop.Add(RoundBox({.01f, .025f, .08f}, .01f), kSeam, At(kLaptopTop.x + .07f, -.22f, z));
  }
  return laptop;
}

Model Phone(Paint caseColour, Paint glass) {
  const auto field = [](Vec3 p) {
    const float body = sd::Box(p - Vec3(0, -.09f, 0), {kPhoneTop.x, .09f, kPhoneTop.y}, .2f);
    const float well = sd::Box(p - Vec3(0, .01f, 0), {kPhoneTop.x - .06f, .04f, kPhoneTop.y - .06f}, .14f);
    return sd::Carve(body, well, .02f);
  };
  const Vec3 reach(kPhoneTop.x + .1f, 0, kPhoneTop.y + .1f);
  Model phone = Painted(Sculpt(field, {-reach - Vec3(0, .22f, 0), reach + Vec3(0, .04f, 0)}, .025f, 8000), caseColour);
  phone.Add(Slab(RoundedRectangle({kPhoneTop.x - .07f, kPhoneTop.y - .07f}, .13f), .012f, .008f), glass,
            At(0, -.014f, 0) * TurnX(-90));
  phone.Add(Puck(.035f, .006f, .004f, 16), {0x14163A, 1, .3f}, At(0, -.002f, kPhoneTop.y - .16f));
  phone.Add(Tube({{-.12f, -.002f, kPhoneTop.y - .1f}, {.12f, -.002f, kPhoneTop.y - .1f}}, .014f, 8), kSeam);
  for (const float z : {.55f, .3f})
    phone.Add(RoundBox({.03f, .03f, .1f}, .025f), caseColour, At(-kPhoneTop.x, -.1f, z));
  return phone;
}

Model Tablet(Paint cover, Paint glass) {
  const auto field = [](Vec3 p) {
    const float body = sd::Box(p - Vec3(0, -.07f, 0), {kTabletTop.x, .07f, kTabletTop.y}, .12f);
    const float well = sd::Box(p - Vec3(0, .01f, 0), {kTabletTop.x - .07f, .04f, kTabletTop.y - .07f}, .08f);
    return sd::Carve(body, well, .02f);
  };
  const Vec3 reach(kTabletTop.x + .1f, 0, kTabletTop.y + .1f);
  Model tablet = Painted(Sculpt(field, {-reach - Vec3(0, .18f, 0), reach + Vec3(0, .04f, 0)}, .028f, 8000), cover);
  tablet.Add(Slab(RoundedRectangle({kTabletTop.x - .08f, kTabletTop.y - .08f}, .07f), .012f, .008f), glass,
             At(0, -.014f, 0) * TurnX(-90));
  tablet.Add(Puck(.03f, .006f, .004f, 16), {0x14163A, 1, .3f}, At(0, -.002f, kTabletTop.y - .04f));
  const Paint spine{Lerp(cover.color, Rgb(0x2B2A5C), .25f), .5f};
  tablet.Add(
      Tube({{-kTabletTop.x - .02f, -.08f, -kTabletTop.y + .1f}, {-kTabletTop.x - .02f, -.08f, kTabletTop.y - .1f}},
           .085f, 14),
      spine);
  return tablet;
}

Model Cloth(Paint light, Paint dark) {
  const auto field = [](Vec3 p) {
    const float ripple = .012f * std::sin(p.x * 17 + p.z * 5) + .008f * std::sin(p.z * 23);
    const float pad = sd::Box(p - Vec3(0, .08f, 0), {.42f, .065f, .32f}, .06f) + ripple;
    const float flap = sd::Box(p - Vec3(.26f, .17f, .17f), {.17f, .025f, .14f}, .025f);
    return sd::Blend(pad, flap, .03f);
  };
  Model cloth = Sculpt(field, {{-.52f, -.01f, -.42f}, {.52f, .24f, .42f}}, .022f, 4000);
  cloth.PaintBy([&](Vec3 p) { return std::fmod(std::abs(p.x * 7 + p.z * 2 + 10), 1.f) < .5f ? light : dark; });
  std::vector<Vec3> stitch;
  for (const Vec2& corner : RoundedRectangle({.4f, .3f}, .08f)) stitch.emplace_back(corner.x, .152f, corner.y);
  stitch.push_back(stitch.front());
  cloth.Add(Tube(stitch, .01f, 6), paint::kMilk);
  cloth.Add(HappyFace(), At(-.08f, .16f, -.04f) * TurnX(90) * Size(.5f));
  return SelfShaded(std::move(cloth));
}

Model PenMug(Paint mug) {
  Model cup = Painted(Lathe({{0, 0}, {.3f, 0}, {.33f, .62f}, {.28f, .62f}, {.26f, .06f}, {0, .06f}}, .03f, 28), mug);
  cup.Add(Torus(.17f, .045f, 20, 8), mug, At(.33f, .33f, 0) * TurnX(90));
  cup.Add(Torus(.315f, .018f, 28, 6), paint::kMilk, At(0, .45f, 0));
  const std::array pens{paint::kSunny, paint::kAzure, paint::kCandyfloss};
  for (size_t i = 0; i < pens.size(); ++i) {
    const float turn = static_cast<float>(i) * 120;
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
