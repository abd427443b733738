/*
 * Assembles the wheel's parts from primitive shapes, each function returning a fresh Model built
 * from its arguments and the shared radii. Lathes, pucks and rings are made round a vertical axis,
 * so FacingViewer() turns them towards -z; the stand keeps its axis upright and goes without.
 * Smaller z is nearer the viewer, which decides what covers what.
 */
#include "game/meta/wheel/wheel_models.h"

#include "art/props/treasure.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"

namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts {

using namespace engine;
using namespace art;

namespace {

constexpr int kSlices = 6;
constexpr int kBulbs = 24;
constexpr float kFrameRadius = kWheelRadius + .13f;

/// A wedge between two angles, in degrees, with a gap along its sides.
std::vector<Vec2> Wedge(float from, float to, float inner, float outer) {
  constexpr int kSteps = 14;
  constexpr float kGap = .035f;
  std::vector<Vec2> outline;
  const auto side = [&](float degrees, float radius, float shift) {
    const float radians = glm::radians(degrees);
    return Polar(radians, radius) + Vec2(-std::sin(radians), std::cos(radians)) * shift;
  };
  // The outline runs along the outer arc and comes back by the two inner corners. A radius of 0
  // leaves only the sideways shift, so the arc's end points move in by .035 and neighbouring
  // wedges stand .07 apart along their whole sides.
  for (int i = 0; i <= kSteps; ++i) {
    outline.push_back(side(Lerp(from, to, static_cast<float>(i) / kSteps), outer, 0) + (i == 0 ? side(from, 0, kGap)
                                                                                        : i == kSteps
                                                                                            ? side(to, 0, -kGap)
                                                                                            : Vec2(0)));
  }
  outline.push_back(side(to, inner, -kGap));
  outline.push_back(side(from, inner, kGap));
  return outline;
}

}  // namespace

Model WheelFace(const WheelLook& look) {
  Model face;
  for (int slice = 0; slice < kSlices; ++slice) {
    // Slice 0 has its middle at 120 and spans 90 to 150 degrees; slice 1 spans 30 to 90. The peg
    // at middle + 30 therefore stands on the border with the slice before.
    const float middle = SliceAngle(slice);
    face.Add(Slab(Wedge(middle - 30, middle + 30, kHubRadius * .8f, kWheelRadius - .05f), .07f, .04f, 2),
             look.wedges[slice]);
    const Vec2 peg = Polar(glm::radians(middle + 30), kWheelRadius - .02f);
    face.Add(Sphere(.075f, 10), look.peg, At(peg.x, peg.y, -.1f));
  }
  // A backing disc behind the wedges, seen through the gaps between them.
  face.Add(Puck(kWheelRadius + .02f, .05f, .02f, 48), {0xFFFFFF, .6f, 0, .1f}, At(0, 0, .08f) * FacingViewer());
  face.Add(Torus(kWheelRadius, .075f, 64, 10), look.rim, FacingViewer());
  return SelfShaded(std::move(face));
}

Model WheelFrame(Paint frame) {
  Model ring = Painted(Torus(kFrameRadius, .1f, 72, 12), frame, FacingViewer());
  ring.Add(Puck(kFrameRadius + .05f, .06f, .03f, 64), frame, At(0, 0, .16f) * FacingViewer());
  return ring;
}

Model FrameBulbs(int parity, Paint bulb) {
  Model bulbs;
  for (int i = parity; i < kBulbs; i += 2) {
    // Bulbs stand 15 degrees apart, half a step off the axis: parity 0 gives 7.5, 37.5 and so on,
    // parity 1 gives 22.5, 52.5. The two calls together fill the ring without overlap.
    const Vec2 at = Polar(kTau * (static_cast<float>(i) + .5f) / kBulbs, kFrameRadius);
    bulbs.Add(Sphere(.06f, 10), bulb, At(at.x, at.y, -.1f));
  }
  return bulbs;
}

Model HubCap() {
  Model hub =
      Painted(Lathe({{0, 0}, {kHubRadius, 0}, {kHubRadius, .08f}, {kHubRadius * .78f, .16f}, {0, .17f}}, .04f, 40),
              {0xFFFFFF, .9f}, FacingViewer());
  hub.Add(Torus(kHubRadius, .03f, 40, 8), paint::kGold, At(0, 0, -.04f) * FacingViewer());
  return hub;
}

Model Pointer(Paint body) {
  const std::vector<Vec2> drop = RoundedPolygon({{0, 0}, {.26f, .42f}, {0, .62f}, {-.26f, .42f}}, .08f, 4);
  Model pointer = Painted(Slab(drop, .09f, .05f, 3), body);
  pointer.Add(Sphere(.1f, 12), paint::kGold, At(0, .42f, -.1f));
  pointer.Add(Puck(.1f, .06f, .03f, 16), paint::kGold, At(0, .42f, .08f) * FacingViewer());
  return SelfShaded(std::move(pointer));
}

Model Stand(float height, Paint paint) {
  // The post is set .45 back to stand behind the wheel. The height has to exceed .34, where the
  // foot's profile ends, or the outline would fold back down.
  Model stand = Painted(
      Lathe({{0, 0}, {1.05f, 0}, {1.05f, .14f}, {.7f, .26f}, {.22f, .34f}, {.16f, height}, {0, height}}, .05f, 40),
      paint, At(0, 0, .45f));
  stand.Add(Torus(1.05f, .05f, 40, 8), paint::kGold, At(0, .12f, .45f));
  return stand;
}

Model CoinStack(int coins) {
  Model stack;
  const Model coin = StarCoin();
  for (int i = 0; i < coins; ++i) {
    // Coins 0 and 1 are both centred, coin 2 is .12 to the right, and coin 3 is .12 to the left
    // and .06 higher. Each lies .02 nearer the viewer than the last.
    const float x = static_cast<float>(i % 3 - 1) * .12f * static_cast<float>(i > 0);
    stack.Add(coin, At(x, .06f * static_cast<float>(i / 3), -.02f * static_cast<float>(i)) * Size(.32f));
  }
  return stack;
}

Model ToolPlate() {
  Model plate = Painted(Puck(.34f, .025f, .02f, 32), {0xFFFFFF, .7f, 0, .1f}, FacingViewer());
  plate.Add(Torus(.34f, .024f, 32, 8), paint::kGold, At(0, 0, -.02f) * FacingViewer());
  return plate;
}

Model ButtonPill(Vec2 halfSize, Paint top, Paint lip) {
  const float radius = halfSize.y;
  Model pill = Painted(Slab(RoundedRectangle(halfSize, radius, 8), .1f, .08f, 3), top);
  // The lip is .03 larger all round and sits lower and further back, so it shows mainly under the
  // pill.
  pill.Add(Slab(RoundedRectangle(halfSize + .03f, radius + .03f, 8), .1f, .06f, 2), lip, At(0, -.07f, .07f));
  pill.Add(Slab(RoundedRectangle({halfSize.x - radius * .6f, radius * .22f}, radius * .2f, 6), .02f, .015f, 1),
           {0xFFFFFF, .3f, 0, .55f}, At(0, radius * .5f, -.1f));
  return SelfShaded(std::move(pill));
}

}  // namespace MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts
