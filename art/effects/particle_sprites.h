#pragma once

#include "engine/render/texture.h"

namespace art {

/// All white but the bubble and the coin, so a particle's colour tints them.
enum class ParticleSprite {
  Bubble,
  Sparkle,
  Puff,  ///< A solid ball of foam.
  Glow,
  Streak,  ///< For stretching along the motion.
  Drop,
  Cloud,  ///< Soft and lumpy: dust, steam, smells.
  Ring,
  Paper,
  Curl,
  Dot,
  Star,
  Coin,
  Floss,  ///< A loose tuft of fine threads: spun sugar, wool, lint.
};

/// Drawn once, when first asked for. Main thread only.
engine::TexturePtr TextureOf(ParticleSprite sprite);

}  // namespace art
