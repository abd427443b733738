// The wheel has radius 1 and faces the viewer. The car stands around a wheel at (0, 1, 0), its nose at -x.
#pragma once

#include "art/shapes/model.h"

namespace TierCleaning {

/// What the wheel belongs to. Each has its own wheel, body and bay prop.
enum class Vehicle { Car, Tractor, Motorbike };

/// Centred on the origin. `spokes` is for the car's wheel.
art::Model Wheel(Vehicle vehicle, int spokes, art::Paint rimPaint, art::Paint hubPaint);
art::Model Body(Vehicle vehicle, art::Paint paint);

/// The car bay's tall spinning brush, standing on the origin.
art::Model RollerBrush(art::Paint dark, art::Paint light);
/// Two bales of straw, one on the other, standing on the origin.
art::Model HayBales();
/// A traffic cone, standing on the origin.
art::Model TrafficCone();

/// The tool box's three sprayers point along -x, with the muzzle at `kMuzzle`.
inline constexpr engine::Vec3 kMuzzle{-.92f, 0, 0};
enum class Spray { Foam, Water };
art::Model Sprayer(int tool, Spray spray);

}  // namespace TierCleaning
