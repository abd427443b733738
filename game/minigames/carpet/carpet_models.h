// A carpet hung over the bar of a beating frame in a garden, and the beaters that strike it. The bar runs along x at
// y = kBarHeight, z = 0; the carpet hangs from it toward -y, facing the viewer at -z.
#pragma once

#include "art/shapes/model.h"

namespace Minigame::CarpetGame {

inline constexpr float kBarHeight = 4.7f;

/// The carpet in its own frame: its top edge along x at y = 0, hanging to y = -height, with tassels below. Its uv
/// spans the woven part, so a texture that clamps paints the tassels with its outermost colour.
art::Model Carpet(float width, float height);
/// The frame: two posts and the bar, standing on y = 0.
art::Model BeatingFrame(float width);

enum class Beater { Rattan, Paddle, Racket };
/// Held at the origin, its handle toward -y and its head above, the striking face toward +z.
art::Model BeaterModel(Beater kind);

}  // namespace Minigame::CarpetGame
