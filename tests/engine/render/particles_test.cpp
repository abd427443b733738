/*
 * Drives a single particle emitter through simulated time and checks how many particles it holds,
 * where they are and how they are coloured. The fixture launches the engine and puts the emitter
 * under the scene root; a test then sets its fields, lets time pass and reads back the count, the
 * quads or the trail segments. Expected numbers follow from rounds of emission that last one
 * second.
 */
#include "engine/render/particles.h"

#include "engine/render/lighting.h"

#include "tests/support/engine_test.h"

namespace {

using namespace engine;

class ParticlesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    Launch();
    _particles = Scene::Root().AddChild("Emitter").Add<Particles>();
    // Longer than the time run in any test but the first, so elsewhere a count does not fall
    // through age.
    _particles->_lifetime = 10;
  }

  // Collects anew on every call without running a frame, so a change made just before, such as a
  // moved emitter, must already show.
  std::vector<ParticleQuad> Quads() const {
    std::vector<ParticleQuad> quads;
    _particles->AppendQuads(quads);
    return quads;
  }

  Ref<Particles> _particles;
};

TEST_F(ParticlesTest, OneRoundEmitsItsRateAndBurstsThenDiesOut) {
  // A copy of the shared generator; if it still agrees at the end, the particles drew no numbers
  // from the shared one.
  Rng untouched = Random();
  _particles->_loops = false;
  _particles->_startDelay = .5f;
  _particles->_rate = 20.5f;
  _particles->_bursts = {{0, 5}, {.5f, 7}};
  RunSeconds(.4);
  EXPECT_EQ(_particles->Count(), 0);
  RunSeconds(3);
  // One second at 20.5 gives 20 whole particles, and the bursts add 5 and 7.
  EXPECT_EQ(_particles->Count(), 32);
  EXPECT_FALSE(_particles->IsEmitting());
  EXPECT_TRUE(_particles->IsAlive());
  // The last births come at 1.5 s, the delay plus one round, and live for 10, so none is left at
  // 12.4 s.
  RunSeconds(9);
  EXPECT_FALSE(_particles->IsAlive());
  EXPECT_EQ(Random().Next(), untouched.Next());
}

TEST_F(ParticlesTest, LoopsObeyTheTapTheLimitAndTheClock) {
  _particles->_bursts = {{0, 4}};
  _particles->_maxCount = 14;
  RunSeconds(2.5);
  // Bursts of 4 at 0, 1 and 2 s.
  EXPECT_EQ(_particles->Count(), 12);

  // The burst due at 3 s falls in this second and is lost, not made up for later.
  _particles->_isEmissionOn = false;
  RunSeconds(1);
  _particles->_isEmissionOn = true;
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_EQ(_particles->Count(), 12);
  _particles->_isUnscaled = true;
  RunSeconds(1);
  // The burst at 4 s would make 16, but the limit stops it at 14.
  EXPECT_EQ(_particles->Count(), 14);

  _particles->GetObject().SetActive(false).SetActive(true);
  RunFrames();
  // Reactivation drops the old particles and starts a new round with its burst at 0.
  EXPECT_EQ(_particles->Count(), 4);
}

TEST_F(ParticlesTest, AStrokeLeavesAnEvenLineThatStaysUnlessItFollows) {
  _particles->_speed = 0;
  _particles->_ratePerUnitMoved = 2;
  // Gives the emitter a frame at its starting place, from which the stroke is then measured.
  RunFrames();
  _particles->GetObject().SetPosition({2, 0, 0});
  RunFrames();
  ASSERT_EQ(_particles->Count(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(Quads()[i].position.x, .5f * (i + 1), 1e-5);

  _particles->Clear();
  _particles->_followsEmitter = true;
  _particles->Emit(1);
  _particles->GetObject().SetPosition({0, 3, 0});
  EXPECT_EQ(Quads()[0].position, Vec3(0, 3, 0));
}

TEST_F(ParticlesTest, TheyFlyAlongTheEmitterFallAndDrawATrail) {
  _particles->GetObject().SetEulerAngles({0, 90, 0});
  _particles->_shape.angle = 0;
  _particles->_speed = 3;
  _particles->_acceleration = {0, -2, 0};
  _particles->_trail.seconds = .5f;
  _particles->Emit(1);
  RunSeconds(1);
  // A yaw of 90 turns forward to +x, hence 3 units in a second; the fall is half of 2 times 1
  // squared.
  EXPECT_LT(glm::distance(Quads()[0].position, Vec3(3, -1, 0)), .05);

  std::vector<TrailSegment> trail;
  _particles->AppendTrails(trail);
  ASSERT_FALSE(trail.empty());
  EXPECT_EQ(trail.front().from.position, Quads()[0].position);
  // The tail lies where the particle was half a second ago, at 3 * .5, and tapers to no width.
  EXPECT_NEAR(trail.back().to.position.x, 1.5, .5);
  EXPECT_NEAR(trail.back().to.width, 0, 1e-3);
}

TEST_F(ParticlesTest, TheirClockRunsAtTheSimulationSpeedAndEachTrailMayTakeItsOwnColour) {
  _particles->_simulationSpeed = .5f;
  _particles->_rate = 20;
  _particles->_shape.angle = 0;
  _particles->_speed = 2;
  RunSeconds(2);
  EXPECT_NEAR(_particles->Count(), 20, 1);                   // one second of their own
  EXPECT_NEAR(glm::length(Quads()[0].position), 1.9f, .1f);  // born a twentieth of a second in

  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  _particles->_trail = {.seconds = .5f, .color = red, .otherColor = blue};
  RunSeconds(1);
  std::vector<TrailSegment> trails;
  _particles->AppendTrails(trails);
  ASSERT_FALSE(trails.empty());
  float least = 1, most = 0;
  for (const TrailSegment& segment : trails) {
    const Color color = segment.from.color;
    // A mix of red and blue by t is (1 - t, 0, t), so the two channels add up to 1 whatever the
    // share.
    EXPECT_NEAR(color.r + color.b, 1, 1e-3);
    least = std::min(least, color.b);
    most = std::max(most, color.b);
  }
  EXPECT_GT(most - least, .3f);
}

TEST_F(ParticlesTest, ALitBallIsBrightTowardsTheSunAndShadedOnItsFarSide) {
  _particles->_shape = {.kind = EmitterShape::Kind::Sphere, .radius = 1};
  _particles->_speed = 0;
  _particles->_rate = 400;
  _particles->_colors = {Rgb(0xFFB3DA)};
  RunSeconds(1);
  const Vec3 toSun = Normalize(Vec3(-.5f, .8f, -.6f));
  Lighting::Current().sun = Scene::Root().AddChild("Sun").SetRotation(LookRotation(-toSun)).Add<Light>();
  // The mean brightness of the particles on each side of the ball, towards the sun and away from it.
  const auto sides = [&] {
    float sums[2] = {0, 0};
    int counts[2] = {0, 0};
    for (const ParticleQuad& quad : Quads()) {
      const float along = glm::dot(quad.position - _particles->GetObject().Position(), toSun);
      // Leaves out the band around the middle, where light and shade meet and would blur the two
      // means.
      if (std::abs(along) < .5f) continue;
      const int side = along > 0 ? 0 : 1;
      sums[side] += quad.color.r + quad.color.g + quad.color.b;
      ++counts[side];
    }
    return std::pair(sums[0] / static_cast<float>(counts[0]), sums[1] / static_cast<float>(counts[1]));
  };
  const auto [unlitNear, unlitFar] = sides();
  EXPECT_NEAR(unlitNear, unlitFar, 1e-4f) << "unlit unless asked";

  _particles->_litBallRadius = 1;
  const auto [near, far] = sides();
  EXPECT_NEAR(near, unlitNear, .25f) << "about their own colour in the light";
  EXPECT_LT(far, near * .8f) << "shaded away from it";
  // The shade colour bounds the darkening: the far side keeps at least about that share of the
  // near side's brightness.
  EXPECT_GT(far, near * _particles->_shade.g * .9f);
}

}  // namespace
