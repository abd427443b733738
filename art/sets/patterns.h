// Repeating textures for floors, walls and cloth.
#pragma once

#include <functional>

#include "engine/render/sketch.h"
#include "engine/render/texture.h"

namespace art {

/// A texture of that many pixels, drawn with a sketch of the same size.
engine::TexturePtr DrawTexture(engine::IVec2 pixels, const std::function<void(engine::Sketch&)>& draw,
                               bool repeats = false);

/// Two by two cushioned tiles.
engine::TexturePtr TilePattern(engine::Color grout, engine::Color even, engine::Color odd);
/// Four planks that run along u, in shades of `wood`.
engine::TexturePtr PlankPattern(engine::Color wood = engine::Rgb(0xF7CE9C));
/// One stripe along v.
engine::TexturePtr StripePattern(engine::Color ground, engine::Color stripe);
engine::TexturePtr DotPattern(engine::Color ground, engine::Color dot);
engine::TexturePtr GinghamPattern(engine::Color ground, engine::Color band);

}  // namespace art
