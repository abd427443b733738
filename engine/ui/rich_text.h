#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine::ui {

/// What the tags around a character say about it.
struct Markup {
  float scale = 1;  ///< Of the text's own size.
  std::optional<Color> color;
  int link = -1;  ///< Into `RichText::links`.
  bool isBold = false;
  bool isItalic = false;
  bool isUnderlined = false;
};

/// A text with its tags taken out and applied.
struct RichText {
  /// `size` is what a <size=N> is measured against. Tags stay as written unless `isRich`.
  RichText(std::string_view text, float size, bool isRich);

  std::u32string characters;
  std::vector<Markup> markup;  ///< One for each character.
  std::vector<std::string> links;
};

}  // namespace engine::ui
