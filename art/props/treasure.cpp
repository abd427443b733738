/*
 * Assembles treasure models from painted primitives, each returned by value and independent of the
 * rest. Pieces whose axis is y, such as rings and discs, are turned by FacingViewer where they
 * should be seen face on. Most models are built around the origin, while the coin heap rises from
 * y = 0. Only the heap uses random numbers, and its seed makes it repeatable.
 */
#include "art/props/treasure.h"

#include "art/shapes/primitives.h"
#include "engine/core/random.h"

namespace art {

using namespace engine;

namespace {

constexpr Paint kDeepGold{0xF59E12, .9f, .3f, .25f};
constexpr Paint kPaleGold{0xFFF2A6, .8f, 0, .3f};

}  // namespace

Model GoldenKey(bool isBlank) {
  Model key = Painted(Torus(.19f, .075f, 20), paint::kGold, At(0, .26f, 0) * FacingViewer());
  key.Add(Tube({{0, .06f, 0}, {0, -.46f, 0}}, .065f), paint::kGold);
  key.Add(Puck(.115f, .035f, .03f, 12), kDeepGold, At(0, -.04f, 0));
  for (const float height : {-.25f, -.41f}) {
    key.Add(RoundBox({.12f, .052f, .05f}, .04f), paint::kGold, At(.12f, height, 0));
  }
  // The jewel's radius of .13 exceeds the ring's opening of .19 - .075 = .115, so it sits in the
  // ring without a gap.
  if (!isBlank) key.Add(Sphere(.13f, 12), {0xFF4F9A, 1, 0, .25f}, At(0, .26f, 0) * Size(1, 1, .6f));
  return key;
}

Model StarCoin() {
  Model coin = Painted(Puck(.44f, .045f, .02f), kDeepGold, FacingViewer());
  coin.Add(Torus(.43f, .075f, 24), paint::kGold, FacingViewer());
  coin.Add(Slab(StarOutline(5, .29f, .14f, .04f), .08f, .03f, 2), kPaleGold);
  return coin;
}

Model Gem(Paint paint) {
  constexpr int kFacets = 7;
  const std::array<Vec2, 4> profile{{{0, -.45f}, {.5f, .12f}, {.3f, .38f}, {0, .38f}}};
  const auto corner = [&](size_t ring, int facet) {
    // The facet after the last lands on a full turn, which is the first corner again, so the ring
    // closes without wrapping the index.
    const Vec2 around = Polar(kTau * static_cast<float>(facet) / kFacets, profile[ring].x);
    return Vec3(around.x, profile[ring].y, around.y);
  };
  Model gem;
  for (size_t ring = 0; ring + 1 < profile.size(); ++ring) {
    for (int facet = 0; facet < kFacets; ++facet) {
      const std::array quad{corner(ring, facet), corner(ring, facet + 1), corner(ring + 1, facet),
                            corner(ring + 1, facet + 1)};
      // The first and last rings have radius 0, so their quads collapse to triangles. The cross
      // product of the diagonals still gives a normal there, where one of two edges could have no
      // length.
      const Vec3 normal = Normalize(glm::cross(quad[2] - quad[1], quad[3] - quad[0]));
      Model face;
      face.AddPatch(2, 2, [&](int column, int row) { return Vertex{quad[row * 2 + column], normal, {}}; });
      // Facets are lightened by 0, 9 or 18 percent: ring 1, facet 4 gives 5 % 3 = 2, so 18. Each
      // is a separate patch with a single normal, which keeps the edges sharp.
      gem.Add(face, {Lerp(paint.color, kWhite, .09f * static_cast<float>((facet + ring) % 3)), 1, 0, .25f});
    }
  }
  return gem;
}

Model GiftBox() {
  Model gift = Painted(RoundBox({.4f, .32f, .4f}, .05f), paint::kCandyfloss, At(0, -.18f, 0));
  gift.Add(RoundBox({.46f, .1f, .46f}, .06f, 3), {0xFF7DB4, .95f, 0, .08f}, At(0, .17f, 0));
  for (const float turn : {0.f, 90.f}) {
    // The ribbon reaches .415 where the box ends at .4, so it stands proud instead of flickering
    // in the same plane. The second pass, turned by 90 degrees, completes the cross.
    gift.Add(RoundBox({.09f, .325f, .415f}, .03f), paint::kSunny, TurnY(turn) * At(0, -.18f, 0));
    gift.Add(RoundBox({.1f, .115f, .475f}, .05f), paint::kSunny, TurnY(turn) * At(0, .17f, 0));
  }
  for (const float side : {-1.f, 1.f}) {
    gift.Add(Torus(.13f, .055f, 24, 10), paint::kSunny,
             TurnY(-25) * At(side * .2f, .44f, 0) * TurnZ(side * 28) * Size(1.3f, .9f, 1.9f) * FacingViewer());
  }
  gift.Add(Sphere(.1f), paint::kGold, At(0, .35f, 0));
  return gift;
}

Model Crown() {
  constexpr int kPoints = 6;
  Model crown =
      Painted(Lathe({{.36f, -.3f}, {.42f, -.3f}, {.45f, 0}, {.39f, 0}, {.36f, -.3f}}, .02f, 36), paint::kGold);
  crown.Add(Sphere(.38f, 24), {0xE2307A, .3f}, At(0, -.04f, 0) * Size(1, .8f, 1));
  crown.Add(Torus(.42f, .075f, 36, 10), paint::kMilk, At(0, -.3f, 0));
  const Model point = Slab(RoundedPolygon({{-.24f, -.1f}, {.24f, -.1f}, {0, .36f}}, .05f), .035f, .025f);
  for (int i = 0; i < kPoints; ++i) {
    // Read from the right: tilt the point, push it out to the rim, then carry it round by 60
    // degrees for each step. The pearl and the jewel reuse `place`, so they follow the tilt.
    const Mat4 place = TurnY(360.f * static_cast<float>(i) / kPoints) * At(0, 0, -.41f) * TurnX(-12);
    crown.Add(point, paint::kGold, place).Add(Sphere(.065f), paint::kMilk, place * At(0, .35f, 0));
    crown.Add(Sphere(.07f), i % 2 ? paint::kAzure : paint::kCherry, place * At(0, -.08f, -.04f) * Size(1, 1.2f, .6f));
  }
  return crown;
}

Model CoinHeap(Vec3 spread, float coinRadius, int count, int seed) {
  const Model coin = Puck(coinRadius, coinRadius * .17f, coinRadius * .1f, 9).Simplify(44);
  Model heap =
      Painted(Spin({{1, 0}, {.7f, .46f}, {.35f, .82f}, {0, .92f}}, 14), kDeepGold, Size(spread.x, spread.y, spread.z));
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    // A sunflower's spiral covers the mound evenly.
    const float out = std::sqrt((static_cast<float>(i) + .5f) / static_cast<float>(count));
    // Steps of 2.4 radians are close to the golden angle. With the square root, area grows evenly
    // with the index: of 100 coins, the first 25 lie within half the radius.
    const Vec2 spot = Polar(static_cast<float>(i) * 2.4f, out);
    // Coins lean outward down the slope and a little towards -z. The random part is at most .4
    // against a y of 1, so the vector cannot be zero.
    const Vec3 up = Normalize(Vec3(spot.x * .6f, 1, spot.y * .6f - .25f) + rng.InSphere() * .4f);
    // The height follows a parabola just above the mound's own profile: at .7 out it is .51, where
    // the mound has .46.
    const Vec3 position = Vec3(spot.x, 1 - out * out, spot.y) * spread + kUp * coinRadius * .2f;
    heap.Add(coin, i % 3 ? paint::kGold : Paint(0xFFE25C, 1, .3f, .36f), At(position) * Along(up));
  }
  return heap;
}

}  // namespace art
