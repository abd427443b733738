#pragma once

#include <span>
#include <vector>

#include "engine/render/particles.h"

/// The trail colours of a vacuum's particles in one state: each system takes a colour between the two.
struct VacuumColors {
  struct Range {
    engine::Color Min = engine::kWhite;
    engine::Color Max = engine::kWhite;
  };
  Range TrailColors;
};

/// Tints the trails of a vacuum's particles as it draws in dirt or runs clean. Nothing switches it yet: it stands
/// ready for a vacuum's effects, and does nothing by itself.
class VacuumParticleController : public engine::Component {
 public:
  // Set by the scene.
  std::vector<engine::Ref<engine::Particles>> Particles;
  VacuumColors DirtyColors;
  VacuumColors CleanColors;

  void SwitchToDirty(std::span<const engine::Ref<engine::Particles>> particles) const;
  void SwitchToClean(std::span<const engine::Ref<engine::Particles>> particles) const;
};
