/*
 * Checks that switching a vacuum's trail particles to a dirty or a clean state tints the systems
 * passed in within that state's range and leaves the others alone.
 */
#include "game/minigames/shared/vacuum_particle_controller.h"

#include <gtest/gtest.h>

#include "tests/support/engine_test.h"

namespace {

using namespace engine;

class VacuumParticleControllerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override { Launch(); }
};

// Each given system takes its own colour between the state's two; the others keep theirs.
TEST_F(VacuumParticleControllerTest, EachStateTintsTheGivenTrailsWithinItsColours) {
  Object& vacuum = Scene::Root().AddChild("Vacuum");
  auto& controller = vacuum.Add<VacuumParticleController>();
  controller.DirtyColors = {{.Min = Rgb(0x402010), .Max = Rgb(0x806040)}};
  controller.CleanColors = {{.Min = Rgb(0xE0F0FF), .Max = kWhite}};
  for (int i = 0; i < 3; ++i) controller.Particles.push_back(vacuum.AddChild("Trail").Add<Particles>());
  // Two of the three systems are passed; the third is the control that has to stay white through
  // both switches.
  const std::vector given(controller.Particles.begin(), controller.Particles.begin() + 2);

  // Both switches act on the same systems, dirty first. The two ranges overlap in no channel, as
  // red ends at 80 hex in one and starts at E0 in the other, so a tint left by the first switch
  // would fail the second.
  const struct {
    void (VacuumParticleController::*switchTo)(std::span<const Ref<Particles>>) const;
    VacuumColors colors;
  } cases[] = {{&VacuumParticleController::SwitchToDirty, controller.DirtyColors},
               {&VacuumParticleController::SwitchToClean, controller.CleanColors}};
  for (const auto& c : cases) {
    (controller.*c.switchTo)(given);
    for (const Ref<Particles>& system : given) {
      const Color tint = system->_trail.color, least = c.colors.TrailColors.Min, most = c.colors.TrailColors.Max;
      const auto within = [](float value, float low, float high) {
        return value >= low - 1e-5f && value <= high + 1e-5f;
      };
      EXPECT_TRUE(within(tint.r, least.r, most.r) && within(tint.g, least.g, most.g) &&
                  within(tint.b, least.b, most.b));
    }
    EXPECT_EQ(controller.Particles[2]->_trail.color, kWhite);
  }
}

}  // namespace
