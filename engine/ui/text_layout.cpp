/*
 * Turns rich text into placed letters. Shape makes one letter for each character, BreakLines gives
 * them pens, FitLines repeats that at smaller sizes if the style asks for it, and the TextLayout
 * constructor moves the lines into the rectangle, bends them and takes the bounds. Letters and
 * characters share their indices throughout, so none may be dropped or added on the way. Heights
 * grow upwards from the middle of the rectangle.
 */
#include "engine/ui/text_layout.h"

#include "engine/ui/placement.h"

namespace engine::ui {
namespace {

// In ems.
constexpr float kLineHeight = 1.2f;
constexpr float kBlankHeight = .3f;       // of the first and last lines together, which may spill out of the rectangle
constexpr float kOutlinedSpread = .011f;  // makes up for how an outline thins the face to the eye
constexpr float kBoldSpread = .016f;
constexpr float kSlant = .2f;
constexpr float kArcTracking = .03f;
constexpr float kTabWidth = 1;

constexpr float kShrinkStep = .95f;
constexpr float kSmallestShrink = .2f;
constexpr float kSlack = .01f;  // text measured at a width must fit in that width again

struct Line {
  size_t first = 0;
  size_t end = 0;
  float width = 0;
  float size = 0;  // of its largest letter
};

/// Letters with their pens measured from the start of their lines.
struct Lines {
  std::vector<Letter> letters;
  std::vector<Line> lines;
  Vec2 size{0};
};

bool IsBlank(char32_t character) { return character == ' ' || character == '\t' || character == '\n'; }

bool CanBreakAfter(char32_t character) {
  constexpr char32_t kFirstIdeograph = 0x2E80;
  return IsBlank(character) || character == '-' || character >= kFirstIdeograph;
}

std::vector<Letter> Shape(const RichText& text, const TextStyle& style, float size) {
  std::vector<Letter> letters;
  letters.reserve(text.characters.size());
  for (size_t i = 0; i < text.characters.size(); ++i) {
    const char32_t character = text.characters[i];
    const Markup& markup = text.markup[i];
    const Glyph& glyph = Font::GlyphOf(character < ' ' ? ' ' : character);
    // Kerning goes into the advance of the letter before, so that summing advances is enough to
    // place the pens.
    if (i > 0) letters.back().advance += Font::Kerning(*letters.back().glyph, glyph) * letters.back().size;
    const float advance = (character == '\t' ? kTabWidth : glyph.advance) + (markup.isBold ? 2 * kBoldSpread : 0) +
                          (style.arcRadius != 0 ? kArcTracking : 0);
    letters.push_back({&glyph, markup, {}, size * markup.scale, advance * size * markup.scale});
  }
  return letters;
}

/// Where the line that begins at `first` ends: after a line feed, after the last word that fits, or inside a word that
/// is too long for any line.
size_t EndOfLine(const RichText& text, const std::vector<Letter>& letters, size_t first, float width) {
  size_t lastBreak = first;
  float x = 0;
  for (size_t i = first; i < letters.size(); ++i) {
    const char32_t character = text.characters[i];
    if (character == '\n') return i + 1;
    x += letters[i].advance;
    // Blanks may hang over the edge, so only a visible letter ends the line. The test against
    // first leaves at least one letter on a line however narrow the room, which BreakLines needs
    // to move on. In "ab cd", with equal letters and room for four, d overflows and the line ends
    // at index 3, before c.
    if (x > width + kSlack && i > first && !IsBlank(character)) return lastBreak > first ? lastBreak : i;
    if (CanBreakAfter(character)) lastBreak = i + 1;
  }
  return letters.size();
}

Lines BreakLines(const RichText& text, const TextStyle& style, float size, float width) {
  Lines result{Shape(text, style, size)};
  std::vector<Letter>& letters = result.letters;
  for (size_t first = 0; first < letters.size(); first = result.lines.back().end) {
    Line line{first, EndOfLine(text, letters, first, style.wraps ? width : kInfinity)};
    float x = 0;
    for (size_t i = first; i < line.end; ++i) {
      letters[i].pen.x = x;
      x += letters[i].advance;
      line.size = std::max(line.size, letters[i].size);
      // Trailing blanks of a wrapped line don't count, or they would push centred text to the
      // left. Unwrapped, spaces count and only the line feed does not.
      if (style.wraps ? !IsBlank(text.characters[i]) : text.characters[i] != '\n') line.width = x;
    }
    // The constructor below steps down by the same rule; the two must agree, or vertical alignment
    // goes wrong.
    const float spacing = result.lines.empty() ? 1 : style.lineSpacing;
    result.size = {std::max(result.size.x, line.width), result.size.y + line.size * kLineHeight * spacing};
    result.lines.push_back(line);
  }
  if (letters.empty()) result.size.y = size * kLineHeight;
  return result;
}

Lines FitLines(const RichText& text, const TextStyle& style, Vec2 room) {
  Lines lines = BreakLines(text, style, style.size, room.x);
  for (float scale = 1; style.shrinksToFit && scale > kSmallestShrink;) {
    const Vec2 needed = lines.size - Vec2(0, kBlankHeight * style.size * scale);
    const Vec2 fit = (room + kSlack) / glm::max(needed, kSlack);
    const float tightest = std::min(fit.x, fit.y);
    if (tightest >= 1) break;
    scale = std::max(scale * (style.wraps ? kShrinkStep : tightest * .999f), kSmallestShrink);
    lines = BreakLines(text, style, style.size * scale, room.x);
  }
  return lines;
}

/// Wraps the horizontal through `middle` round a circle below it.
void Bend(Letter& letter, Vec2 middle, float radius) {
  const float reach = radius + letter.pen.y - middle.y;
  // Distance along the line becomes length of arc: a letter whose middle is 100 right of the
  // centre turns by -.5 on a radius of 200, which is clockwise. The pen is then set back half an
  // advance, so the letter meets the circle with its middle.
  letter.radians = -(letter.pen.x + letter.advance / 2 - middle.x) / radius;
  const Vec2 foot = middle - Vec2(0, radius) + Polar(kPi / 2 + letter.radians, reach);
  letter.pen = foot - Polar(letter.radians, letter.advance / 2);
}

}  // namespace

glm::mat2 Letter::Axes() const {
  const Vec2 along = radians == 0 ? Vec2(1, 0) : Polar(radians);
  return {along, Vec2(-along.y, along.x) + along * (markup.isItalic ? kSlant : 0)};
}

Color Letter::FillColor(const TextStyle& style) const {
  return markup.color ? markup.color->WithAlpha(markup.color->a * style.color.a) : style.color;
}

TextLayout::TextLayout(const RichText& text, const TextStyle& style, Vec2 room) {
  Lines fitted = FitLines(text, style, room);
  letters = std::move(fitted.letters);
  // With 100 of room and 60 of text, centred text starts at 50 - 40 * .5 = 30 and ends at -30.
  // Text that is too tall spills out by the same shares.
  const float top = room.y / 2 - (room.y - fitted.size.y) * ShareOf(style.vertical);
  float bottom = top;
  for (const Line& line : fitted.lines) {
    bottom -= line.size * kLineHeight * (line.first == 0 ? 1 : style.lineSpacing);
    const Vec2 start((room.x - line.width) * ShareOf(style.horizontal) - room.x / 2,
                     bottom + line.size * (kLineHeight - Font::CapitalHeight()) / 2);
    for (size_t i = line.first; i < line.end; ++i) letters[i].pen += start;
  }

  Bounds box;
  for (Letter& letter : letters) {
    if (style.arcRadius != 0) Bend(letter, {0, (top + bottom) / 2}, style.arcRadius);
    const Area ink = LetterCoat::Outline(style, letter.markup).BoundsOf(*letter.glyph);
    const Area drawn = Placement{{}, letter.Axes() * letter.size, letter.pen}.ScreenBox(ink);
    box.Include(Vec3(drawn.min, 0));
    box.Include(Vec3(drawn.max, 0));
    if (letter.markup.isUnderlined) box.Include(Vec3(letter.pen + letter.Underline().min, 0));
  }
  if (!box.IsEmpty()) bounds = {box.min, box.max};
}

Vec2 TextLayout::Measure(const RichText& text, const TextStyle& style, float width) {
  return BreakLines(text, style, style.size, width).size;
}

LetterCoat LetterCoat::Face(const TextStyle& style, const Markup& markup) {
  return {(style.outline > 0 ? kOutlinedSpread : 0) + (markup.isBold ? kBoldSpread : 0)};
}

LetterCoat LetterCoat::Outline(const TextStyle& style, const Markup& markup) {
  return {style.outline + (markup.isBold ? kBoldSpread : 0), style.drop};
}

Area LetterCoat::BoundsOf(const Glyph& glyph) const {
  return {glyph.bounds.min - spread - Vec2(0, drop), glyph.bounds.max + spread};
}

void LetterCoat::Paint(Sketch& sketch, const Glyph& glyph, Vec2 pen, float size, Color color) const {
  // The lowered copy goes first, so the letter at the pen lies over it. Without a drop both would
  // coincide, so one is enough.
  for (const float lower : {drop, 0.f}) {
    sketch.Letter(glyph, pen + Vec2(0, lower * size), size).Fill(color);
    if (spread > 0) sketch.Stroke(color, 2 * spread * size);
    if (drop == 0) break;
  }
}

}  // namespace engine::ui
