#pragma once

#include <array>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// The shape of one character, in ems from the pen on the baseline, y up.
struct Glyph {
  struct Step {
    enum class Kind { Move, Line, Curve };
    Kind kind;
    std::array<Vec2, 3> points;  ///< The end, then a curve's two controls.
  };

  std::vector<Step> outline;  ///< Empty for a blank.
  Area bounds;
  float advance = 0;
  int kerningIndex = 0;  ///< 0 for a glyph of the fallback font, which is not kerned.
};

/// The game's font, with a fallback for other scripts that is opened only when one turns up. Safe on any thread.
class Font {
 public:
  /// Throws `std::runtime_error` naming the font if it is not installed, as everything else here does.
  static void Require();
  static const std::filesystem::path& File();

  /// Lives as long as the process. A character that neither font has gives a placeholder.
  static const Glyph& GlyphOf(char32_t character);
  /// In ems, to add to the advance of `left`.
  static float Kerning(const Glyph& left, const Glyph& right);
  static float CapitalHeight();
};

}  // namespace engine
