/*
 * Gives each particle system a random trail colour between the two ends of the chosen state's
 * range.
 */
#include "game/minigames/shared/vacuum_particle_controller.h"

#include "engine/core/random.h"

using namespace engine;

namespace {

void Tint(std::span<const Ref<Particles>> particles, const VacuumColors& colors) {
  for (const Ref<Particles>& system : particles) {
    // The draw is made anew per system and per call, so switching twice to one state changes the
    // colours again.
    if (system) system->_trail.color = Lerp(colors.TrailColors.Min, colors.TrailColors.Max, Random().Value());
  }
}

}  // namespace

void VacuumParticleController::SwitchToDirty(std::span<const Ref<engine::Particles>> particles) const {
  Tint(particles, DirtyColors);
}

void VacuumParticleController::SwitchToClean(std::span<const Ref<engine::Particles>> particles) const {
  Tint(particles, CleanColors);
}
