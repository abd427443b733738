#include "game/meta/saga_map/saga_map_models.h"

#include "art/noise.h"
#include "art/props/props.h"
#include "art/sets/stage.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"
#include "engine/core/random.h"

namespace SagaMap {

using namespace engine;
using namespace art;

namespace {

constexpr float kStagePitch = 2.1f;  // along z
constexpr float kRoadHalfWidth = .34f;
constexpr int kPointsPerStage = 24;
constexpr Area kGround{{-11, -9}, {11, 34}};
constexpr int kBands = 8;

constexpr Paint kGrass{0x86DB4E, .1f};
constexpr Paint kMeadow{0x5FC640, .1f};
constexpr Paint kSand{0xFFE2A8, .15f, 0, .05f};
constexpr Paint kKerb{0xF2C27E, .2f};
constexpr Paint kBark{0xB0703C, .3f};
constexpr Paint kStone{0xB9C4F2, .5f, 0, .04f};
constexpr Paint kRim{0xFFFFFF, .6f, 0, .1f};
constexpr Paint kRoof{0xFF5C7A, .6f};
constexpr Paint kWall{0xFFF4E2, .3f, 0, .08f};
constexpr Paint kCloud{0xFFFFFF, .2f, 0, .3f};
constexpr Paint kWater{0x4FC3FF, 1, .3f, .1f};

/// The stages swing from side to side, less at the start where the cottage stands.
constexpr std::array<float, kStageCount + 2> kSwing{0,    0,    1.3f, 1.6f, .2f,   -1.4f, -1.6f,
                                                    -.3f, 1.3f, 1.6f, .3f,  -1.3f, -1.5f, 0};

Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return .5f * (2.f * b + (c - a) * t + (2.f * a - 5.f * b + 4.f * c - d) * t2 + (3.f * b - a - 3.f * c + d) * t3);
}

/// A puck with fewer bevel steps than a hero's, since dozens of them are in sight.
Model Disc(float radius, float halfHeight, float bevel, int sides = 20, int steps = 2) {
  return Lathe({{0, -halfHeight}, {radius, -halfHeight}, {radius, halfHeight}, {0, halfHeight}}, bevel, sides, steps);
}

/// The hills rise away from the road, so that it runs along a valley.
float GroundHeight(const Road& road, Vec2 at) {
  const float away = glm::smoothstep(1.1f, 4.f, road.DistanceTo({at.x, 0, at.y}, 4));
  return away * (.5f + 1.8f * Noise(at * .18f, 3)) + .12f * Noise(at * .9f, 4) - .06f;
}

Model Ground(const Road& road) {
  // Across the columns is along z, so that it faces up.
  Model ground = Surface({112, 64}, [&](Vec2 uv) {
    const Vec2 at = kGround.min + Vec2(uv.y, uv.x) * kGround.Size();
    return Vec3(at.x, GroundHeight(road, at), at.y);
  });
  ground.PaintBy([](Vec3 p) {
    const float patch = glm::smoothstep(.4f, .65f, Mottle({p.x * .25f, p.z * .25f}, 7));
    Paint paint = kGrass;
    const float shade = .93f + .14f * Noise(p * 2.f, 8);
    paint.color = Lerp(kGrass.color, kMeadow.color, patch) * Color{shade, shade, shade, 1};
    return paint;
  });
  return ground;
}

/// A strip of sand along the road, a little raised in the middle, with a kerb on each side.
Model RoadStrip(const Road& road) {
  const std::vector<Vec3>& points = road.Points();
  const auto last = static_cast<float>(points.size() - 1);
  const auto pointAt = [&](Vec2 uv, float halfWidth, float crown) {
    const auto i = std::min(static_cast<size_t>(uv.x * last), points.size() - 2);
    const Vec3 along = Normalize(points[i + 1] - points[i]);
    const Vec3 across = Normalize(glm::cross(kUp, along));
    const float v = uv.y * 2 - 1;
    return points[i] + across * (v * halfWidth) + kUp * (crown * (1 - v * v) + .02f);
  };
  Model strip =
      Painted(Surface({static_cast<int>(last), 4}, [&](Vec2 uv) { return pointAt(uv, kRoadHalfWidth, .03f); }), kSand);
  for (const float side : {-1.f, 1.f}) {
    // Every other point of the road is enough for its gentle bends.
    std::vector<Vec3> kerb;
    for (size_t i = 0; i < points.size(); i += i + 2 < points.size() ? 2 : 1) {
      const Vec3 along = Normalize(points[std::min(i + 1, points.size() - 1)] - points[i == 0 ? 0 : i - 1]);
      kerb.push_back(points[i] + Normalize(glm::cross(kUp, along)) * (side * kRoadHalfWidth) + kUp * .02f);
    }
    strip.Add(Tube(kerb, .05f, 6), kKerb);
  }
  // White stepping dots between the stages.
  for (int stage = -1; stage < kStageCount - 1; ++stage) {
    for (float share = .25f; share < .8f; share += .17f) {
      strip.Add(Disc(.07f, .02f, .015f, 8, 1), kRim, At(road.Between(stage, share) + kUp * .05f));
    }
  }
  return strip;
}

/// `triangles` is kept low, since hundreds of copies fill the map.
Model Crown(Rng& rng, float radius, Paint leaves, int triangles) {
  std::vector<Ball> balls{{{0, 0, 0}, radius}};
  for (int i = 0; i < 4; ++i) {
    const float angle = rng.Range(0.f, kTau);
    balls.push_back(
        {Vec3(std::cos(angle), rng.Range(-.2f, .4f), std::sin(angle)) * radius * .6f, radius * rng.Range(.55f, .75f)});
  }
  // Sculpted coarsely, since it keeps only a few triangles.
  Model crown = Painted(Blobs(balls, radius * .3f, radius * .18f, triangles).Simplify(triangles, .08f), leaves);
  crown.PaintBy([leaves](Vec3 p) {
    Paint paint = leaves;
    const float shade = .85f + .3f * Noise(p * 3.f, 11);
    paint.color = leaves.color * Color{shade, shade, shade, 1};
    return paint;
  });
  return crown;
}

Model RoundTree(Rng& rng, Paint leaves) {
  constexpr float kHeight = .85f;
  Model tree = Painted(Lathe({{0, 0}, {.12f, 0}, {.07f, .3f}, {.07f, kHeight}}, 0, 5, 1), kBark);
  return std::move(tree.Add(Crown(rng, .44f, leaves, 80), At(0, kHeight + .15f, 0)));
}

Model Pine() {
  const Paint needles{0x1E9C6A, .3f};
  constexpr float kSize = .8f;
  Model pine = Painted(Lathe({{.08f, 0}, {.08f, .4f}}, 0, 5, 1), kBark);
  for (int tier = 0; tier < 3; ++tier) {
    const float radius = (.55f - .13f * tier) * kSize, base = (.3f + .38f * tier) * kSize;
    pine.Add(Lathe({{0, 0}, {radius, 0}, {radius * .85f, .1f}, {0, .75f * kSize}}, .03f, 8, 1), needles,
             At(0, base, 0));
  }
  return pine;
}

Model Bush(Rng& rng, Paint berry) {
  Model bush = Crown(rng, .29f, {0x4CC93A, .3f}, 60);
  for (int i = 0; i < 6; ++i) {
    const float angle = static_cast<float>(i) / 6 * kTau + rng.Range(-.3f, .3f);
    bush.Add(Sphere(.06f, 4), berry, At(Vec3(std::cos(angle) * .26f, rng.Range(.0f, .22f), std::sin(angle) * .26f)));
  }
  return bush;
}

Model FlowerPatch(Rng& rng) {
  Model patch;
  for (int i = 0; i < 5; ++i) {
    const Vec3 at(rng.Range(-.4f, .4f), 0, rng.Range(-.4f, .4f));
    const Color color = rng.Pick(kPartyColors);
    patch.Add(Sphere(.06f, 4), Paint(color, .5f, 0, .12f), At(at + kUp * .1f) * Size(1, .6f, 1));
  }
  return patch;
}

Model Rock(Rng& rng) {
  Model rock = Painted(Sphere(.22f, 6), {0xC9CFE8, .3f}, Size(1.2f, .6f, 1));
  rock.Warp([&, seed = rng.Int(0, 100)](Vec3 p) { return p * (.85f + .3f * Noise(p * 4.f, seed)); });
  return rock;
}

/// Shade from a flat ground beneath, as the copies will stand on one.
Model Grounded(Model prop) {
  const Bounds bounds = prop.ComputeBounds();
  const Vec2 half = Vec2(bounds.Size().x, bounds.Size().z) * .5f + .3f;
  Model floor = Floor({-half, half}, .15f, bounds.min.y + .03f);
  BakeOcclusion({&prop, &floor}, {bounds.min - Vec3(.3f, .1f, .3f), bounds.max + Vec3(.3f)}, .3f);
  return prop;
}

/// The kinds of greenery, a few looks of each, and how each is chosen and sized.
struct Kind {
  Model model;
  bool isTall;
  float smallest, largest;
  bool castsShadow = true;
};

std::vector<Kind> GreeneryKinds() {
  static constexpr std::array kLeaves{Paint{0x39B54A, .3f}, Paint{0x2FA35A, .3f}, Paint{0x7BD43A, .3f}};
  static constexpr std::array kBerries{Paint{0xFF4F7B, .8f}, Paint{0xFFD226, .8f, 0, .1f}, Paint{0xB56BFF, .8f}};
  Rng rng(21);
  std::vector<Kind> kinds;
  for (const Paint& leaves : kLeaves) kinds.push_back({Grounded(RoundTree(rng, leaves)), true, .85f, 1.15f});
  kinds.push_back({Grounded(Pine()), true, .8f, 1.2f});
  for (const Paint& berry : kBerries) kinds.push_back({Grounded(Bush(rng, berry)), false, .85f, 1.15f});
  kinds.push_back({Grounded(FlowerPatch(rng)), false, .9f, 1.1f, false});
  kinds.push_back({Grounded(Rock(rng)), false, .7f, 1.3f});
  return kinds;
}

/// Whether something of that height there would stand between the camera and a pad, or the cottage's door.
bool HidesAPad(const Road& road, Vec2 at, float height) {
  for (int stage = -1; stage < kStageCount; ++stage) {
    const Vec3 pad = road.Stage(stage);
    const float before = pad.z - at.y;
    if (std::abs(pad.x - at.x) < .6f + .5f * height && before > -.3f && before < .8f + height) return true;
  }
  return false;
}

/// Props are strewn where they leave the road and its pads clear, one model of each kind copied about.
std::vector<Props> Greenery(const Road& road, const Sight& isSeen) {
  std::vector<Kind> kinds = GreeneryKinds();
  std::vector<Props> greenery;
  for (Kind& kind : kinds) greenery.push_back({std::move(kind.model), {}, kind.castsShadow});
  // Trees stand back from the road, and nothing but flowers and rocks stands before a pad.
  const auto pickOf = [&road](Rng& rng, Vec2 at, float away) {
    const float pick = rng.Value();
    if (away > 1.6f && pick < .45f && !HidesAPad(road, at, 1.6f)) return pick < .25f ? rng.Int(0, 3) : 3;
    if (pick < .7f && !HidesAPad(road, at, .6f)) return rng.Int(4, 7);
    return pick < .85f ? 7 : 8;
  };
  Rng rng(20);
  for (int placed = 0, tries = 0; placed < 400 && tries < 8000; ++tries) {
    const Vec2 at{rng.Range(kGround.min.x + 1, kGround.max.x - 1), rng.Range(kGround.min.y + 1, kGround.max.y - 1)};
    const float away = road.DistanceTo({at.x, 0, at.y}, 7);
    // Thicker near the road, where the camera looks.
    if (away < .75f || rng.Chance(glm::smoothstep(2.5f, 7.f, away) * .7f)) continue;
    ++placed;
    const int kind = pickOf(rng, at, away);
    const float size = rng.Range(kinds[kind].smallest, kinds[kind].largest);
    const float height = kinds[kind].isTall ? size * rng.Range(.85f, 1.15f) : size;
    const float shade = rng.Range(.88f, 1.f);
    const Vec3 foot(at.x, GroundHeight(road, at) - .03f, at.y);
    // What no stage's camera shows is left out, with room for the shadows it would cast.
    if (!isSeen(foot, 1.6f * size)) continue;
    greenery[kind].copies.push_back({.position = foot,
                                     .rotation = AngleAxis(rng.Range(0.f, 360.f), kUp),
                                     .scale = {size, height, size},
                                     .color = {shade, shade, shade, 1}});
  }
  return greenery;
}

/// The copies melted into one model, for the shade they give the ground.
Model Merged(const std::vector<Props>& greenery) {
  Model merged;
  for (const Props& props : greenery) {
    for (const MeshInstance& copy : props.copies) merged.Add(props.model, copy.Matrix());
  }
  return merged;
}

/// Cut into bands along z by where each triangle lies, so that those out of the camera's sight are not drawn.
std::vector<Model> InBands(const Model& whole, int count) {
  std::vector<Model> bands(count);
  std::vector<std::vector<int>> moved(count, std::vector<int>(whole.vertices.size(), -1));
  for (size_t i = 0; i < whole.indices.size(); i += 3) {
    float z = 0;
    for (int corner = 0; corner < 3; ++corner) z += whole.vertices[whole.indices[i + corner]].position.z / 3;
    const int band = std::clamp(static_cast<int>(InverseLerp(kGround.min.y, kGround.max.y, z) * count), 0, count - 1);
    for (int corner = 0; corner < 3; ++corner) {
      const uint32_t vertex = whole.indices[i + corner];
      int& to = moved[band][vertex];
      if (to < 0) {
        to = static_cast<int>(bands[band].vertices.size());
        bands[band].vertices.push_back(whole.vertices[vertex]);
      }
      bands[band].indices.push_back(static_cast<uint32_t>(to));
    }
  }
  return bands;
}

/// Where the road begins: a cottage with a red roof.
Model Cottage() {
  Model cottage = Painted(RoundBox({.5f, .38f, .42f}, .05f), kWall, At(0, .38f, 0));
  cottage.Add(Slab(RoundedPolygon({{-.68f, 0}, {.68f, 0}, {0, .55f}}, .06f), .5f, .04f), kRoof, At(0, .74f, 0));
  cottage.Add(RoundBox({.14f, .2f, .03f}, .03f), kBark, At(0, .2f, -.42f));
  for (const float side : {-1.f, 1.f}) {
    cottage.Add(RoundBox({.1f, .1f, .03f}, .02f), kWater, At(side * .3f, .45f, -.42f));
  }
  cottage.Add(RoundBox({.07f, .18f, .07f}, .02f), kRoof, At(.3f, 1.05f, .1f));
  return cottage;
}

/// Where it ends: a castle of towers with gold tips.
Model Castle() {
  const Paint towerPaint{0xFFF0F6, .4f, 0, .08f};
  Model castle = Painted(RoundBox({1, .55f, .5f}, .06f), towerPaint, At(0, .55f, 0));
  for (const float x : {-1.f, 0.f, 1.f}) {
    const float height = x == 0 ? 2 : 1.5f;
    castle.Add(Puck(.36f, height / 2, .05f, 16), towerPaint, At(x, height / 2, .1f));
    castle.Add(Lathe({{0, 0}, {.46f, 0}, {0, .8f}}, .04f, 16), paint::kGrape, At(x, height, .1f));
    castle.Add(Sphere(.09f, 10), paint::kGold, At(x, height + .82f, .1f));
  }
  castle.Add(Slab(RoundedPolygon({{-.25f, 0}, {.25f, 0}, {.25f, .45f}, {0, .62f}, {-.25f, .45f}}, .05f), .05f, .02f),
             kBark, At(0, 0, -.5f));
  return castle;
}

Model Buildings(const Road& road) {
  // Beside the start of the road, turned to it, so that it hides no pad.
  Model buildings;
  buildings.Add(Cottage(), At(road.Stage(-1) + Vec3(-1.1f, 0, -.2f)) * TurnY(-60));
  const Vec3 end = road.Points().back();
  buildings.Add(Castle(), At(end + Vec3(0, -.05f, .4f)));
  return buildings;
}

Model Pond(Vec3 at, float size, int seed) { return Painted(Puddle(seed), kWater, At(at) * Size(size, 1, size * .8f)); }

Model Clouds() {
  Model clouds;
  Rng rng(5);
  for (const Vec3& at :
       {Vec3(-4.5f, 2.6f, 3), Vec3(4.8f, 2.9f, 9), Vec3(-5, 3.2f, 16), Vec3(4.6f, 3, 22), Vec3(-4.2f, 3.4f, 28)}) {
    std::vector<Ball> balls;
    for (int i = 0; i < 5; ++i) {
      balls.push_back(
          {at + Vec3(rng.Range(-.9f, .9f), rng.Range(-.1f, .25f), rng.Range(-.3f, .3f)), rng.Range(.35f, .6f)});
    }
    clouds.Add(Blobs(balls, .25f, .12f, 400), kCloud);
  }
  return clouds;
}

}  // namespace

Road::Road() {
  std::vector<Vec3> stops;
  for (int i = 0; i < kStageCount + 2; ++i) stops.emplace_back(kSwing[i], 0, (static_cast<float>(i) - 1) * kStagePitch);
  stops.front().z += .6f;  // the cottage stands close to the first pad
  // The ends repeat so that the curve reaches them.
  stops.insert(stops.begin(), stops.front() - Vec3(0, 0, 1));
  stops.push_back(stops.back() + Vec3(0, 0, 1));
  for (size_t i = 1; i + 2 < stops.size(); ++i) {
    _stagePoints.push_back(static_cast<int>(_points.size()));
    for (int step = 0; step < kPointsPerStage; ++step) {
      const float t = static_cast<float>(step) / kPointsPerStage;
      _points.push_back(CatmullRom(stops[i - 1], stops[i], stops[i + 1], stops[i + 2], t));
    }
  }
  _points.push_back(stops[stops.size() - 2]);
}

Vec3 Road::Stage(int stage) const { return _points[_stagePoints.at(stage + 1)]; }

Vec3 Road::Between(int from, float share) const {
  const float point = static_cast<float>(_stagePoints.at(from + 1)) + share * kPointsPerStage;
  const auto i = static_cast<size_t>(point);
  if (i + 1 >= _points.size()) return _points.back();
  return Lerp(_points[i], _points[i + 1], point - static_cast<float>(i));
}

float Road::DistanceTo(Vec3 point, float beyond) const {
  // The road only climbs away, so the search starts at the point's own z and stops where the road lies further off
  // along z alone than the nearest found: the ground and the props ask this thousands of times.
  const Vec2 at(point.x, point.z);
  const auto segmentDistance = [&](size_t i) {
    const Vec2 a(_points[i].x, _points[i].z), b(_points[i + 1].x, _points[i + 1].z);
    const float t = Clamp01(glm::dot(at - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-6f));
    return glm::distance(at, Lerp(a, b, t));
  };
  const size_t last = _points.size() - 2;  // the last segment
  const auto above = std::ranges::lower_bound(_points, point.z, {}, &Vec3::z) - _points.begin();
  const size_t start = std::min(static_cast<size_t>(std::max<ptrdiff_t>(above - 1, 0)), last);
  float nearest = std::min(segmentDistance(start), beyond);
  for (size_t i = start + 1; i <= last && _points[i].z - point.z < nearest; ++i) {
    nearest = std::min(nearest, segmentDistance(i));
  }
  for (size_t i = start; i-- > 0 && point.z - _points[i + 1].z < nearest;)
    nearest = std::min(nearest, segmentDistance(i));
  return nearest;
}

WorldModels MakeWorldModels(const Road& road, const Sight& isSeen) {
  Model ground = Ground(road), strip = RoadStrip(road);
  WorldModels world{.water = Pond({-3.4f, .02f, 7}, 1.3f, 2),
                    .greenery = Greenery(road, isSeen),
                    .buildings = Buildings(road),
                    .clouds = Clouds()};
  world.water.Add(Pond({3.3f, .02f, 19}, 1.1f, 5));
  // The props' copies shade the ground as one model; their own shade was baked once, by the kind.
  const Model copies = Merged(world.greenery);
  BakeOcclusion({&ground, &strip, &world.buildings},
                Bounds{Vec3(kGround.min.x, -1, kGround.min.y), Vec3(kGround.max.x, 4, kGround.max.y)}, .75f, {&copies});
  // The road lies on the ground in the same light, so they are drawn together.
  world.ground = InBands(ground.Add(strip), kBands);
  return world;
}

Model StagePad() {
  Model pad = Painted(Disc(.46f, .09f, .05f), kStone, At(0, .09f, 0));
  return std::move(pad.Add(Torus(.46f, .05f, 24, 6), kRim, At(0, .14f, 0)));
}

Model ReachedCap() {
  Model cap = Painted(Disc(.5f, .1f, .06f), paint::kGold, At(0, .12f, 0));
  cap.Add(Torus(.5f, .06f, 24, 6), paint::kSunny, At(0, .2f, 0));
  return std::move(
      cap.Add(Slab(StarOutline(5, .26f, .12f, .03f), .035f, .02f), paint::kMilk, At(0, .25f, 0) * TurnX(90)));
}

Model Pawn() {
  Model pawn = Painted(Lathe({{0, 0}, {.26f, 0}, {.26f, .08f}, {.12f, .2f}, {.1f, .42f}, {0, .42f}}, .04f, 20),
                       paint::kCandyfloss);
  pawn.Add(Sphere(.24f, 20), paint::kCandyfloss, At(0, .6f, 0));
  pawn.Add(Sphere(.07f, 10), paint::kGlint, At(-.09f, .72f, -.17f));
  return std::move(pawn.Add(HappyFace(), At(0, .58f, -.23f) * Size(.38f)));
}

Model Flag() {
  Model flag = Painted(Puck(.025f, .42f, .01f, 8), paint::kMilk, At(0, .42f, 0));
  flag.Add(Sphere(.05f, 10), paint::kGold, At(0, .86f, 0));
  return std::move(flag.Add(Slab({{0, 0}, {.42f, .13f}, {0, .26f}}, .015f, .01f), paint::kCherry, At(.02f, .55f, 0)));
}

}  // namespace SagaMap
