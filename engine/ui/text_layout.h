#pragma once

#include <vector>

#include "engine/render/font.h"
#include "engine/render/sketch.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace engine::ui {

/// One character where it is to be drawn.
struct Letter {
  const Glyph* glyph;
  Markup markup;
  Vec2 pen;  ///< On the baseline, from the middle of the text's rectangle.
  float size;
  float advance;
  float radians = 0;  ///< Anticlockwise about the pen.

  /// From the glyph's upright space about the pen to the text's: the slant and the turn.
  glm::mat2 Axes() const;
  Color FillColor(const TextStyle& style) const;
  /// About the pen.
  Area Underline() const { return {{0, -.17f * size}, {advance, -.09f * size}}; }
};

/// Text broken into lines and placed in a rectangle. Needs no GPU.
struct TextLayout {
  TextLayout(const RichText& text, const TextStyle& style, Vec2 room);

  /// What the text needs at its full size, wrapped at `width` if it wraps.
  static Vec2 Measure(const RichText& text, const TextStyle& style, float width);

  std::vector<Letter> letters;
  Area bounds;  ///< Around everything that is drawn.
};

/// One of the two coats in which a letter is painted, in ems: the outline under it, or its face.
struct LetterCoat {
  float spread = 0;
  float drop = 0;

  static LetterCoat Face(const TextStyle& style, const Markup& markup);
  static LetterCoat Outline(const TextStyle& style, const Markup& markup);
  static bool HasOutline(const TextStyle& style) { return style.outline > 0 || style.drop > 0; }

  Area BoundsOf(const Glyph& glyph) const;
  void Paint(Sketch& sketch, const Glyph& glyph, Vec2 pen, float size, Color color) const;
};

}  // namespace engine::ui
