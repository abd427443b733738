#pragma once

#include <memory>

#include "engine/ui/atlas.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

/// One coat of one glyph, in white, in the atlas.
struct GlyphImage {
  AtlasRegion region;
  Area box;  ///< In its own pixels, about the pen's pixel.
};

/// `shift` is how far into its pixel the pen stands. Images that no text holds are dropped as new ones pile up.
std::shared_ptr<const GlyphImage> RasterizeGlyph(const Glyph& glyph, LetterCoat coat, float pixelSize, float shift);

}  // namespace engine::ui
