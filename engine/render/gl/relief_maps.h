// The tiling noise that coats and fine surfaces are drawn with. Red is height, green and blue its slope along u and v
// about a half, and alpha a second pattern.
#pragma once

#include "engine/render/texture.h"

namespace engine::gl {

/// Lumpy earth; alpha is grit.
TexturePtr MakeGrimeMap();
/// Heaps of bubbles; alpha is their rims.
TexturePtr MakeBubbleMap();

}  // namespace engine::gl
