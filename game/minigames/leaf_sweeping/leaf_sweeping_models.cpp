#include "game/minigames/leaf_sweeping/leaf_sweeping_models.h"

#include "art/noise.h"
#include "art/props/props.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/random.h"

namespace CollectGarbage {

using namespace engine;
using namespace art;

namespace {

constexpr Paint kLeafWhite{0xFFFFFF, .45f};
constexpr Paint kVein{0xC9B49A, .3f};
constexpr Paint kHandleWood{0xE9A85F, .45f, 0, .06f};
constexpr Paint kBristle{0xFFD75E, .3f, 0, .12f};
constexpr Paint kTwig{0xB9824A, .25f};
constexpr Paint kBark{0x8A5A3A, .2f};
constexpr Paint kBinGreen{0x35B85A, .85f};
constexpr Paint kBinRim{0x9BF03C, .9f, 0, .08f};

/// An outline around the origin, by its radius at each angle, listed anticlockwise.
std::vector<Vec2> Outline(int points, const std::function<float(float angle)>& radius) {
  std::vector<Vec2> outline;
  for (int i = 0; i < points; ++i) {
    const float angle = kTau * static_cast<float>(i) / static_cast<float>(points);
    outline.push_back(radius(angle) * Vec2(std::cos(angle), std::sin(angle)));
  }
  return outline;
}

/// A tapering strip from `from` to `to`, `lift` off the drawing's -z side and facing it: that side faces up once the
/// leaf is laid down.
Model Strip(Vec2 from, Vec2 to, float startHalfWidth, float endHalfWidth, float lift) {
  const Vec2 side = Normalize(Vec2(to.y - from.y, from.x - to.x));
  Model strip;
  for (const auto& [end, halfWidth] : {std::pair{from, startHalfWidth}, std::pair{to, endHalfWidth}}) {
    for (const float way : {-1.f, 1.f})
      strip.vertices.push_back({Vec3(end + side * way * halfWidth, -lift), -kForward});
  }
  strip.AddTriangle(0, 1, 2);
  strip.AddTriangle(1, 3, 2);
  return strip;
}

std::vector<Vec2> LeafOutline(int kind) {
  switch (kind) {
    case 0:  // maple: five pointed lobes
      return Outline(50, [](float a) {
        const float lobes = std::pow(std::abs(std::cos(a * 2.5f)), 3.f);
        return .22f + .3f * lobes + .05f * std::sin(a) + .04f * std::pow(std::abs(std::cos(a * 7.5f)), 8.f);
      });
    case 1:  // oval, pointed at the tip
      return Outline(32, [](float a) {
        const Vec2 d(std::cos(a), std::sin(a));
        return .52f / std::sqrt(d.x * d.x / .16f + d.y * d.y) * (1 + .12f * std::max(d.y, 0.f));
      });
    default:  // oak: long with wavy lobes
      return Outline(50, [](float a) {
        const Vec2 d(std::cos(a), std::sin(a));
        const float body = .5f / std::sqrt(d.x * d.x / .3f + d.y * d.y);
        return body * (1 + .16f * std::abs(std::sin(a * 5)));
      });
  }
}

}  // namespace

Model Leaf(int kind) {
  // Drawn in the xy plane with its tip to +y, then laid down with the tip to +z and curled. A leaf is a few dozen
  // pixels across, so one bevel step reads as a rounder edge, and its veins and stalk are flat strips.
  Model leaf = Painted(Slab(LeafOutline(kind), .018f, .012f, 1), kLeafWhite);
  leaf.Add(Strip({0, -.45f}, {0, .42f}, .022f, .006f, .02f), kVein);
  for (const float side : {-1.f, 1.f}) {
    for (int i = 0; i < 3; ++i) {
      const float y = -.15f + .2f * static_cast<float>(i);
      leaf.Add(Strip({0, y}, {side * .18f, y + .14f}, .012f, .004f, .02f), kVein);
    }
  }
  leaf.Add(Strip({0, -.42f}, {.02f, -.62f}, .025f, .015f, .02f), kVein);
  leaf.Warp([](Vec3 p) { return Vec3(p.x, p.y, p.z - .3f * p.x * p.x - .06f * p.y * p.y); });
  return std::move(Model().Add(leaf, TurnX(90)));
}

namespace {

Model Handle(Vec3 from, Vec3 to, Paint grip) {
  Model handle = Painted(Tube({from, to}, .055f, 10), kHandleWood);
  const Vec3 way = Normalize(to - from);
  handle.Add(Tube({to - way * .35f, to + way * .04f}, .075f, 10), grip);
  return handle;
}

Model PushBroom() {
  Model broom = Painted(RoundBox({kBroomReach, .1f, .16f}, .07f), paint::kAzure, At(0, .42f, 0));
  // Bristles in tufts, so the edge of the brush reads as bristles and not a block. Each is a few pixels across.
  const Model tuft = RoundBox({.065f, .17f, .12f}, .05f, 1);
  for (int i = 0; i < 16; ++i) {
    const float x = Lerp(-kBroomReach + .08f, kBroomReach - .08f, static_cast<float>(i) / 15);
    broom.Add(tuft, kBristle, At(x, .18f, .01f * static_cast<float>(i % 2)));
  }
  broom.Add(HappyFace(), At(0, .44f, .17f) * TurnY(180) * Size(.42f));
  broom.Add(Puck(.1f, .06f, .03f, 12), paint::kMilk, At(0, .54f, -.08f));
  broom.Add(Handle({0, .55f, -.1f}, {0, 2.3f, -1.7f}, paint::kCandyfloss));
  // A brace from each side of the head to the handle.
  for (const float side : {-1.f, 1.f})
    broom.Add(Tube({{side * .5f, .5f, -.05f}, {0, .95f, -.45f}}, .03f, 8), paint::kMilk);
  return broom;
}

Model Besom() {
  // A bundle of twigs, bound near the handle, splayed at the floor.
  Rng rng(3);
  Model broom;
  for (int i = 0; i < 46; ++i) {
    const float spread = rng.Range(-1.f, 1.f);
    const Vec3 base(spread * .16f, .62f + rng.Range(0.f, .06f), -.5f + rng.Range(-.04f, .04f));
    const Vec3 tip(spread * kBroomReach * rng.Range(.85f, 1.f), rng.Range(.03f, .1f), rng.Range(-.02f, .14f));
    broom.Add(TaperedTube({base, Lerp(base, tip, .5f) + Vec3(0, .08f, 0), tip}, .028f, .012f, 5),
              rng.Chance(.3f) ? kBristle : kTwig);
  }
  for (const float at : {.0f, .12f}) {
    broom.Add(Torus(.2f, .04f, 20, 6), paint::kCherry, At(0, .66f + at * .5f, -.52f - at) * TurnX(-60));
  }
  broom.Add(Handle({0, .6f, -.52f}, {0, 2.3f, -1.8f}, paint::kSunny));
  return broom;
}

Model FanRake() {
  Model rake;
  const Vec3 neck(0, .45f, -.75f);
  for (int i = 0; i < 13; ++i) {
    const float t = static_cast<float>(i) / 12;
    const float angle = Lerp(-62.f, 62.f, t);
    const Vec3 tip(std::sin(glm::radians(angle)) * kBroomReach, .05f, std::cos(glm::radians(angle)) * .8f - .7f);
    rake.Add(BentTube({neck, Lerp(neck, tip, .85f) + Vec3(0, .02f, 0), tip + Vec3(0, 0, .12f)}, .06f, .024f, 6),
             paint::kGrape);
  }
  rake.Add(BentTube({{-.8f, .16f, -.02f}, {0, .22f, .12f}, {.8f, .16f, -.02f}}, .5f, .03f, 8), paint::kSunny);
  rake.Add(RoundBox({.14f, .08f, .12f}, .05f), paint::kGrape, At(neck) * TurnX(40));
  rake.Add(Handle(neck + Vec3(0, .05f, -.05f), {0, 2.3f, -1.95f}, paint::kLagoon));
  return rake;
}

}  // namespace

Model Broom(int tool) {
  switch (tool) {
    case 0:
      return PushBroom();
    case 1:
      return Besom();
    default:
      return FanRake();
  }
}

Model LeafBin() {
  const float r = kBinRadius, h = kBinHeight;
  Model bin = Painted(
      Lathe({{0, 0}, {r * .9f, 0}, {r, h}, {r - .08f, h}, {r * .9f - .08f, .12f}, {0, .12f}}, .04f, 40, 2), kBinGreen);
  bin.Add(Torus(r - .02f, .07f, 40, 6), kBinRim, At(0, h, 0));
  bin.Add(Torus(r * .92f, .05f, 40, 6), kBinRim, At(0, .1f, 0));
  // Pleats of the bag, down its side.
  for (int i = 0; i < 14; ++i) {
    const float a = 360.f * static_cast<float>(i) / 14 + 13;
    bin.Add(Tube({{0, .2f, r * .93f}, {0, h - .15f, r * .99f}}, .035f, 6), kBinRim, TurnY(a));
  }
  for (const float side : {-1.f, 1.f}) {
    bin.Add(Torus(.2f, .045f, 16, 6), kBinRim, At(side * (r + .05f), h - .35f, 0) * TurnZ(90) * Size(1, 1, .6f));
  }
  bin.Add(Leaf(0), Paint(0xFFB13D, .6f), At(0, h * .62f, -r * .98f) * TurnX(-84) * Size(.7f));
  bin.Add(HappyFace(), At(0, h * .3f, -r * .97f) * TurnX(-4) * Size(.55f));
  return bin;
}

Model LeafHeap() {
  const float r = kBinRadius;
  Rng rng(11);
  constexpr Paint kHeap[] = {{0xFF7F1F, .5f}, {0xFFCE1F, .5f}, {0xE8432E, .5f}, {0xC86A2A, .5f}};
  Model heap = Painted(Sphere(r * .88f, 24), Paint(0xC86A2A, .3f), Size(1, .3f, 1));
  for (int i = 0; i < 14; ++i) {
    const float a = rng.Range(0.f, 360.f), d = rng.Range(0.f, r * .75f);
    const Vec3 at = Vec3(TurnY(a) * Vec4(0, .22f + .1f * (1 - d / r), d, 1));
    heap.Add(Leaf(i % 3), kHeap[static_cast<size_t>(i) % 4],
             At(at) * TurnY(rng.Range(0.f, 360.f)) * TurnX(rng.Range(-30.f, 30.f)) * Size(.8f));
  }
  return heap;
}

namespace {

/// Painted with light and dark patches of `scale` per unit, so that a mass of foliage reads as leaves.
Model Mottled(const MeshData& shape, Paint paint, float scale, int seed) {
  Model model = Painted(shape, paint);
  model.PaintBy([paint, scale, seed](Vec3 p) {
    Paint varied = paint;
    const float shade = .82f + .33f * Noise(p * scale, seed);
    varied.color = paint.color * Color{shade, shade, shade, 1};
    return varied;
  });
  return model;
}

}  // namespace

Model Fence(float width, Paint paint) {
  Model fence;
  const int pickets = static_cast<int>(width / .42f);
  // One picket, copied along: seen from across the yard, a single bevel step rounds its edges enough, and its corners
  // are a pixel round at most.
  const Model picket = Slab({{-.15f, 0}, {.15f, 0}, {.15f, 1.3f}, {0, 1.5f}, {-.15f, 1.3f}}, .04f, .02f, 1);
  for (int i = 0; i <= pickets; ++i) {
    const float x = -width / 2 + width * static_cast<float>(i) / static_cast<float>(pickets);
    fence.Add(picket, paint, At(x, 0, 0));
  }
  for (const float y : {.35f, 1.f}) fence.Add(RoundBox({width / 2, .06f, .03f}, .02f, 1), paint, At(0, y, .07f));
  return fence;
}

Model Hedge(float width, Paint paint, int seed) {
  Rng rng(seed);
  std::vector<Ball> balls;
  for (float x = -width / 2; x <= width / 2; x += .45f) {
    balls.push_back({{x, rng.Range(.55f, .8f), rng.Range(-.1f, .1f)}, rng.Range(.45f, .6f)});
  }
  return Mottled(Blobs(balls, .25f, .12f, 1500), paint, 4, 5);
}

Model Tree(Paint crown) {
  Model tree = Painted(Lathe({{0, 0}, {.42f, 0}, {.28f, .5f}, {.24f, 2.2f}, {.1f, 2.7f}, {0, 2.7f}}, .1f, 16), kBark);
  for (const float side : {-1.f, 1.f}) {
    tree.Add(TaperedTube({{0, 1.7f, 0}, {side * .7f, 2.5f, .1f}}, .12f, .06f, 8), kBark);
  }
  std::vector<Ball> balls{{{0, 3.1f, 0}, 1.1f},
                          {{-.8f, 2.7f, .1f}, .8f},
                          {{.8f, 2.8f, -.1f}, .85f},
                          {{.2f, 3.8f, .1f}, .75f},
                          {{-.4f, 3.5f, -.4f}, .7f}};
  return std::move(tree.Add(Mottled(Blobs(balls, .3f, .1f, 2000), crown, 3, 9)));
}

Model Pumpkin(float size) {
  Model pumpkin;
  const Model lobe = Sphere(.32f, 10);
  for (int i = 0; i < 8; ++i) {
    pumpkin.Add(lobe, Paint(0xFF8A24, .7f), TurnY(45.f * static_cast<float>(i)) * At(0, .36f, .16f) * Size(.62f, 1, 1));
  }
  pumpkin.Add(TaperedTube({{0, .62f, 0}, {.04f, .8f, .03f}, {.1f, .86f, .05f}}, .05f, .035f, 6), Paint(0x4C9A3A, .4f));
  return std::move(Model().Add(pumpkin, Size(size)));
}

Model Log(float length) {
  // Its cut ends are painted on, pale inside a rim of bark.
  const float half = length / 2;
  Model log = Lathe({{0, -half}, {.18f, -half}, {.18f, half}, {0, half}}, .05f, 12, 2);
  log.PaintBy([half](Vec3 p) { return std::abs(p.y) > half - .01f ? kHandleWood : kBark; });
  return std::move(Model().Add(log, At(0, .17f, 0) * TurnZ(90)));
}

}  // namespace CollectGarbage
