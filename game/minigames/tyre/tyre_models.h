// The wheel has radius 1 and faces the viewer. The car stands around a wheel at (0, 1, 0), its nose at -x.
#pragma once

#include "art/shapes/model.h"

namespace TierCleaning {

/// Centred on the origin.
art::Model Wheel(int spokes, art::Paint spokePaint, art::Paint hubPaint);
art::Model CarBody(art::Paint paint);
/// The bay's tall spinning brush, standing on the origin.
art::Model RollerBrush(art::Paint dark, art::Paint light);

/// The tool box's three sprayers point along -x, with the muzzle at `kMuzzle`.
inline constexpr engine::Vec3 kMuzzle{-.92f, 0, 0};
enum class Spray { Foam, Water };
art::Model Sprayer(int tool, Spray spray);

}  // namespace TierCleaning
