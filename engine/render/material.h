#pragma once

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace engine {

enum class Shading {
  Lit,     ///< Sun, sky, reflections, highlights and rim, as the vertices' finish asks.
  Matte,   ///< Sun and sky only, and much the cheapest: floors, walls, whatever fills the frame.
  Fabric,  ///< Lit, with a fine grain and a broad soft rim.
  Foam,    ///< Bright, blue in the shade, bumpy with tiny bubbles.
  Unlit,
};

enum class Blending {
  Opaque,
  Cutout,       ///< Opaque where the texture's alpha is above a half.
  Transparent,  ///< Drawn after the rest, far to near. Highlights and rim stay bright, as on glass, water or a bubble.
  Additive,
};

/// How a mesh is drawn. A small value: each renderer has its own.
struct Material {
  Shading shading = Shading::Lit;
  Blending blending = Blending::Opaque;
  Color color = kWhite;  ///< Multiplies the vertices' paint; its alpha is the opacity.
  TexturePtr texture;    ///< Multiplies it too, by the vertices' uv.
  Vec2 tiling{1};
  Vec2 offset{0};
  float glow = 0;  ///< Added to the vertices' own.
  bool isDoubleSided = false;
};

}  // namespace engine
