#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/canvas.h"

namespace engine::ui {

struct TextLayout;

enum class Align { Start, Center, End };  ///< Start is left, or top.

/// How much of the spare room comes before what is aligned.
constexpr float ShareOf(Align align) { return align == Align::Start ? 0 : align == Align::Center ? .5f : 1; }

struct TextStyle {
  float size = 48;  ///< The em, in screen units.
  Color color = kWhite;
  float outline = 0;  ///< How far it reaches beyond the letters, in ems: .1 is the game's look.
  Color outlineColor = kBlack;
  float drop = 0;  ///< Repeats the outline this many ems lower.
  Align horizontal = Align::Center;
  Align vertical = Align::Center;
  bool wraps = false;
  bool shrinksToFit = false;  ///< Rather than spill out of its rectangle.
  float lineSpacing = 1;
  float arcRadius = 0;  ///< Bends the line over a circle of this radius below it; 0 is straight.

  bool operator==(const TextStyle&) const = default;
};

/// UTF-8 text in its rectangle. Rich text knows <b>, <i>, <u>, <br>, <color=#RRGGBB[AA]> (or a plain colour name),
/// <size=N> (or N%) and <link="id">, with their closing tags; anything else is shown as written. The graphic's
/// `_color` multiplies all of it, outline included.
class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, TextStyle style = {});
  ~Text() override;

  // Set by the scene.
  std::string _text;
  TextStyle _style;
  bool _isRich = true;

  /// The size that it needs, wrapped at `width` if it wraps. Needs no GPU.
  Vec2 PreferredSize(float width = kInfinity) const;
  /// Without its tags.
  std::string PlainText() const;
  /// The id of the link under a screen point.
  std::optional<std::string> LinkAt(Vec2 screenPoint) const;
  /// Around what it draws in a rectangle of its own, outline included; in that rectangle's units.
  Area DrawnArea(const Area& area) const;

  void Draw(Brush& brush, const Area& area) const override;

 private:
  struct Cache;

  /// Drops what was worked out for another text or style.
  Cache& FreshCache() const;
  const TextLayout& LayoutIn(Vec2 size) const;

  mutable std::unique_ptr<Cache> _cache;
};

Text& AddText(Object& parent, std::string name, std::string text, const TextStyle& style, const Place& place = kFill);

}  // namespace engine::ui
