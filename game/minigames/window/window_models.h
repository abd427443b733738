// The window faces the viewer (-z); its glass lies in the plane z = 0, centred on the origin.
#pragma once

#include "art/shapes/model.h"

namespace GlassCleaning {

/// The glass's half width and half height.
inline constexpr engine::Vec2 kGlassHalf{1.1f, 1.45f};

/// The frame round the glass, its sill, and a shutter on each side.
art::Model WindowFrame(art::Paint frame, art::Paint shutters);
/// A striped canvas awning whose top edge runs along x just above the origin, sloping out toward the viewer.
art::Model Awning(art::Paint stripe, art::Paint ground);
/// The glass itself, a sheet whose uv spans it once.
art::Model GlassPane();

/// A trigger spray bottle of the tool box's look `tool`, standing on the origin with its nozzle along +z at
/// `kNozzle`.
inline constexpr engine::Vec3 kNozzle{0, 1.02f, .36f};
art::Model SprayBottle(int tool);
/// A squeegee of look `tool`: its blade lies along x through the origin and wipes along +z; its handle rises toward
/// +y and trails back along -z.
art::Model Squeegee(int tool);

}  // namespace GlassCleaning
