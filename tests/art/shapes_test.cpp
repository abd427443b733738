#include <gtest/gtest.h>

#include "art/noise.h"
#include "art/shapes/occlusion.h"
#include "art/shapes/primitives.h"
#include "art/shapes/sculpt.h"

namespace art {
namespace {

using namespace engine;

/// Right only for a closed surface whose triangles all face outward.
float Volume(const Model& model) {
  float volume = 0;
  for (size_t i = 0; i < model.indices.size(); i += 3) {
    const auto corner = [&](int k) { return model.vertices[model.indices[i + k]].position + Vec3(1, 2, 3); };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

/// A vertex as the rasteriser would shade it at a point seen from above: blended from the corners of the top face's
/// triangle under it. The point must lie over the top face.
Vertex SeenFromAbove(const Model& model, Vec2 point) {
  float top = -kInfinity;
  Vertex seen;
  for (size_t i = 0; i < model.indices.size(); i += 3) {
    const Vertex &a = model.vertices[model.indices[i]], &b = model.vertices[model.indices[i + 1]],
                 &c = model.vertices[model.indices[i + 2]];
    const auto flat = [](const Vertex& v) { return Vec2(v.position.x, v.position.z); };
    const Vec2 ab = flat(b) - flat(a), ac = flat(c) - flat(a), ap = point - flat(a);
    const float area = ab.x * ac.y - ab.y * ac.x;
    if (std::abs(area) < 1e-9f) continue;
    const float u = (ap.x * ac.y - ap.y * ac.x) / area, v = (ab.x * ap.y - ab.y * ap.x) / area;
    if (u < 0 || v < 0 || u + v > 1) continue;
    const float w = 1 - u - v;
    const float height = w * a.position.y + u * b.position.y + v * c.position.y;
    if (height < top) continue;
    top = height;
    seen.normal = Normalize(w * a.normal + u * b.normal + v * c.normal);
    seen.occlusion = w * a.occlusion + u * b.occlusion + v * c.occlusion;
  }
  return seen;
}

TEST(Shapes, AreClosedAndFaceOutward) {
  constexpr float kBall = 4 * kPi / 3;
  const auto ball = [](Vec3 p) { return sd::Ball(p, {}, 1); };
  const std::vector<Vec2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const std::tuple<const char*, Model, float> cases[] = {
      {"sphere", Sphere(1, 48), kBall},
      {"mirrored", Model().Add(Sphere(1, 48), Size(-1, 2, 1)), 2 * kBall},
      {"puck", Puck(1, 1, .02f, 48), kTau},
      {"torus", Torus(2, .5f, 48, 32), kPi * kPi},
      {"box", RoundBox({1, 2, 3}, .02f), 48},
      {"tube", Tube({{0, 0, 0}, {0, 8, 0}}, 1, 48), 8 * kPi + kBall},
      {"concave slab", Slab(RoundedPolygon(ell, .05f), .5f, .01f), 3},
      {"sculpted", Sculpt(ball, {Vec3(-1.2f), Vec3(1.2f)}, .06f, 3000), kBall},
      {"blobs", Blobs({{{0, 0, 0}, 1}, {{3, 0, 0}, 1}}, .1f, .06f, 6000), 2 * kBall},
  };
  for (const auto& [name, model, volume] : cases) EXPECT_NEAR(Volume(model), volume, volume * .03f) << name;
}

TEST(Shapes, OcclusionDarkensAFloorOnlyNearWhatStandsOnIt) {
  Model floor = Sheet({-2, 0, -2}, {0, 0, 4}, {4, 0, 0}, {20, 20});
  Model ball = Model().Add(Sphere(.5f), At(0, .5f, 0));
  BakeOcclusion({&floor, &ball}, {{-2, -.2f, -2}, {2, 1.2f, 2}});
  for (const Vertex& vertex : floor.vertices) {
    const float distance = glm::length(vertex.position);
    EXPECT_TRUE(distance > .3f || vertex.occlusion < .7f) << distance;
    EXPECT_TRUE(distance < 1.6f || vertex.occlusion > .98f) << distance;
  }
}

// A flat cap shades as a flat face: its normal stands straight up to its bevel, also at a sharp corner, instead of
// leaning with the corner's all the way in to the middle.
TEST(Shapes, AFlatCapFacesStraightUpToItsEdge) {
  const std::tuple<const char*, Model> cases[] = {
      {"bevelled", Puck(1, .05f, .04f, 40)},
      {"sharp", Spin({{0, -.05f}, {1, -.05f}, {1, .05f}, {0, .05f}}, 40)},
  };
  for (const auto& [name, cap] : cases) {
    for (const float radius : {.3f, .6f, .9f}) {
      const Vec2 point = Polar(kTau / 80, radius);  // half a side round, inside a triangle
      EXPECT_GT(SeenFromAbove(cap, point).normal.y, std::cos(glm::radians(1.f))) << name << " at " << radius;
    }
  }
}

// Shade baked where something touches a cap's edge stays near that edge: on a bare fan of long thin triangles it ran in
// to the middle, and a lid showed dark blades of a pinwheel.
TEST(Shapes, ShadeBakedOnACapsEdgeStaysNearIt) {
  Model lid = Puck(1, .05f, .04f, 40);
  const Model touching = Model().Add(RoundBox(Vec3(.12f), .03f), At(.95f, .17f, .04f));
  BakeOcclusion({&lid}, {{-1.2f, -.2f, -1.2f}, {1.2f, .5f, 1.2f}}, .5f, {&touching});
  const Vec2 toward = Polar(kTau / 80);
  EXPECT_LT(SeenFromAbove(lid, toward * .97f).occlusion, .6f);
  EXPECT_GT(SeenFromAbove(lid, toward * .4f).occlusion, .9f);
  EXPECT_GT(SeenFromAbove(lid, -toward * .5f).occlusion, .97f);
}

// A dirt pattern read from its table must not be told from the pattern itself once stored in a mask's byte, inside the
// table's area, and out past its edges.
TEST(Patterns, ATabulatedPatternKeepsWithinAMaskStep) {
  const auto pattern = [](Vec2 at) { return Mottle(at * 2.2f, 4); };
  const Tabulated table(pattern, {{-1, 0}, {1.5f, 2}}, .01f);
  float worst = 0;
  for (float y = 0; y <= 2; y += .0031f) {
    for (float x = -1; x <= 1.5f; x += .0029f) worst = std::max(worst, std::abs(table({x, y}) - pattern({x, y})));
  }
  EXPECT_LT(worst, 1.f / 255);
  EXPECT_FLOAT_EQ(table({-3, 5}), pattern({-1, 2}));
}

}  // namespace
}  // namespace art
