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
