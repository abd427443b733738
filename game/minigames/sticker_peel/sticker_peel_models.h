// Devices lie flat on the desk, their top face at y = 0 and centred on the origin, with x across and z away from the
// viewer. Stickers lie on the xz plane too, facing up.
#pragma once

#include <functional>

#include "art/shapes/model.h"

namespace MiniGame::PeelAndClean::PeelAndClean_Scripts {

/// A sticker's outline: its radius at an angle in the xz plane (0 is +x, a quarter turn is +z), at most 1.
using Outline = std::function<float(float angle)>;

namespace outline {
float Round(float angle);
float Star(float angle);
float Flower(float angle);
float Badge(float angle);
}  // namespace outline

/// True where a point of the unit sticker's xz plane lies inside its outline scaled by `grow`.
bool IsInside(const Outline& shape, engine::Vec2 point, float grow = 1);

enum class Print { Plain, Face, Ring, Dots };

/// A die-cut sticker of radius 1 with a white rim and a white back. Its blend shape 3 curls it up from the +x edge;
/// shapes 0 to 2 are rest poses.
art::Model Sticker(const Outline& shape, art::Paint ink, Print print);

/// Half the size of each device's top face, in x and z.
inline constexpr engine::Vec2 kLaptopTop{1, 1.42f};
inline constexpr engine::Vec2 kPhoneTop{.74f, 1.45f};
inline constexpr engine::Vec2 kTabletTop{1.04f, 1.34f};

/// A laptop opened out flat: its screen away from the viewer, its keyboard near.
art::Model Laptop(art::Paint shell, art::Paint glass);
/// A phone lying face up in a case.
art::Model Phone(art::Paint caseColour, art::Paint glass);
/// A tablet lying face up in a folio cover.
art::Model Tablet(art::Paint cover, art::Paint glass);
/// A folded cloth of about 0.8 by 0.6, its underside at y = 0.
art::Model Cloth(art::Paint light, art::Paint dark);
/// A mug of pens.
art::Model PenMug(art::Paint mug);
/// A stylus lying along x.
art::Model Stylus(art::Paint body);

}  // namespace MiniGame::PeelAndClean::PeelAndClean_Scripts
