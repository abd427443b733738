// The fair stall where cotton candy is spun. Everything stands on y = 0 and faces the viewer.
#pragma once

#include "art/shapes/model.h"

namespace CottonCandyModels {

/// Where a cone's tip is, above its foot.
inline constexpr float kConeLength = 1.25f;

/// A paper cone with a pink spiral, point down, its foot at the origin.
art::Model PaperCone();
/// The dense middle of a cloud, about a unit across, lumpy like spun sugar, for the particles to fluff out.
art::Model FlossCore(int seed);
/// Floss caught in the bowl, around its middle.
art::Model BowlFloss();

/// Pink sugar with a gold lid over it, standing on y = 0, and the glass jar around it, to be drawn see-through.
art::Model SugarAndLid();
art::Model JarGlass();

/// A wooden block that holds one cone upright; the cone's foot goes at `kStandSocket`.
art::Model ConeStand();
inline constexpr engine::Vec3 kStandSocket{0, .18f, 0};

/// A striped cart with a steel bowl, and a holder each side for a cone.
art::Model Machine();
/// The spinning head in the middle of the bowl, about its own axis.
art::Model SpinnerHead();
inline constexpr engine::Vec3 kSpinnerSocket{0, 1.08f, 0};
/// The feet of the two cones, left and right.
inline constexpr engine::Vec3 kHolders[2]{{-.68f, 1.2f, -.05f}, {.68f, 1.2f, -.05f}};

}  // namespace CottonCandyModels
