#include "engine/ui/text.h"

#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/ui/brush.h"
#include "engine/ui/glyph_cache.h"

namespace engine::ui {
namespace {

// In pixels.
constexpr float kLargestRaster = 400;
constexpr float kLargestShiftedRaster = 36;  // smaller letters are placed to a third of a pixel

/// One coat of one letter, ready for the brush.
struct Stamp {
  std::shared_ptr<const GlyphImage> image;
  Quad corners;
  size_t letter;
  bool isOutline;
};

/// The scale to rasterise at. Still text gets exactly its own, and is drawn pixel for pixel. Text in motion keeps what
/// it has while that looks sharp, and else takes a power of two, so that a tween costs few new glyphs.
float RasterScale(const Brush& brush, float current) {
  constexpr float kMostEnlarged = 1.25f;
  constexpr float kMostReduced = .45f;
  const float scale = std::max(std::round(brush.Scale() * 1024), 1.f) / 1024;
  if (!brush.IsMoving()) return scale;
  if (scale <= current * kMostEnlarged && scale >= current * kMostReduced) return current;
  return std::exp2(std::max(std::ceil(std::log2(scale / kMostEnlarged)), -1.f));
}

Stamp MakeStamp(const TextLayout& layout, size_t index, LetterCoat coat, bool isOutline, float density) {
  const Letter& letter = layout.letters[index];
  const float pixelSize = std::clamp(std::round(letter.size * density * 8) / 8, 1.f, kLargestRaster);
  const bool isPixelForPixel = std::abs(pixelSize - letter.size * density) < .1f;
  Vec2 pen = letter.pen;
  float shift = 0;
  if (isPixelForPixel && letter.radians == 0) {
    // Counted from the first letter, so that text which differs only in its place shares its glyphs.
    const Vec2 start = glm::round(layout.letters.front().pen * density);
    const Vec2 pixels = (pen - layout.letters.front().pen) * density;
    const float steps = pixelSize <= kLargestShiftedRaster ? 3 : 1;
    const float step = std::round(pixels.x * steps);
    const float whole = std::floor(step / steps);
    shift = (step - whole * steps) / steps;
    pen = (start + Vec2(whole, std::round(pixels.y))) / density;
  }
  Stamp stamp{RasterizeGlyph(*letter.glyph, coat, pixelSize, shift), {}, index, isOutline};
  const glm::mat2 axes = letter.Axes() * (isPixelForPixel ? 1 / density : letter.size / pixelSize);
  std::ranges::transform(CornersOf(stamp.image->box), stamp.corners.begin(), [&](Vec2 at) { return pen + axes * at; });
  return stamp;
}

/// Every outline comes before any face, so that no outline cuts into a neighbour.
std::vector<Stamp> MakeStamps(const TextLayout& layout, const TextStyle& style, float density) {
  std::vector<Stamp> stamps;
  for (const bool isOutline : {true, false}) {
    if (isOutline && !LetterCoat::HasOutline(style)) continue;
    const auto coatOf = isOutline ? LetterCoat::Outline : LetterCoat::Face;
    for (size_t i = 0; i < layout.letters.size(); ++i) {
      const Letter& letter = layout.letters[i];
      if (letter.glyph->outline.empty()) continue;
      stamps.push_back(MakeStamp(layout, i, coatOf(style, letter.markup), isOutline, density));
    }
  }
  return stamps;
}

Area Moved(const Area& area, Vec2 offset) { return {area.min + offset, area.max + offset}; }

/// Colours are applied as it is drawn, so tweening them keeps the layout.
TextStyle WithoutColors(TextStyle style) {
  style.color = style.outlineColor = kWhite;
  return style;
}

}  // namespace

struct Text::Cache {
  std::string text;
  TextStyle style;
  bool isRich;
  RichText parsed{text, style.size, isRich};

  float measuredWidth = -1;
  Vec2 measured;

  Vec2 room;
  std::optional<TextLayout> layout;

  float rasterScale = 0;
  float density = 0;  // of the stamps; 0 while they are not those of this layout
  std::vector<Stamp> stamps;
};

Text::Text(std::string text, TextStyle style) : _text(std::move(text)), _style(style) {}

Text::~Text() = default;

Text::Cache& Text::FreshCache() const {
  const TextStyle style = WithoutColors(_style);
  if (!_cache || _cache->text != _text || _cache->style != style || _cache->isRich != _isRich) {
    _cache.reset(new Cache{_text, style, _isRich});
  }
  return *_cache;
}

const TextLayout& Text::LayoutIn(Vec2 size) const {
  Cache& cache = FreshCache();
  if (!cache.layout || cache.room != size) {
    cache.layout.emplace(cache.parsed, _style, size);
    cache.room = size;
    cache.density = 0;
  }
  return *cache.layout;
}

Vec2 Text::PreferredSize(float width) const {
  Cache& cache = FreshCache();
  if (cache.measuredWidth != width) cache.measured = TextLayout::Measure(cache.parsed, _style, width);
  cache.measuredWidth = width;
  return cache.measured;
}

std::string Text::PlainText() const { return EncodeUtf8(FreshCache().parsed.characters); }

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
  const Placement placement = Placement::Of(GetObject());
  if (placement.IsFlat()) return std::nullopt;
  const Vec2 point = placement.ToLocal(screenPoint) - placement.area.Center();
  for (const Letter& letter : LayoutIn(placement.area.Size()).letters) {
    const Area cell{{0, -.3f * letter.size}, {letter.advance, letter.size}};
    if (letter.markup.link >= 0 && cell.Contains(point - letter.pen)) return _cache->parsed.links[letter.markup.link];
  }
  return std::nullopt;
}

Area Text::DrawnArea(const Area& area) const { return Moved(LayoutIn(area.Size()).bounds, area.Center()); }

void Text::Draw(Brush& brush, const Area& area) const {
  if (_text.empty() || !(_style.size > 0)) return;
  const TextLayout& layout = LayoutIn(area.Size());
  if (!brush.CanSee(DrawnArea(area))) return;

  Cache& cache = *_cache;
  cache.rasterScale = RasterScale(brush, cache.rasterScale);
  const float density = cache.rasterScale * Screen::PixelsPerUnit();
  if (cache.density != density) cache.stamps = MakeStamps(layout, _style, density);
  cache.density = density;

  const Vec2 center = brush.Snap(area.Center());
  for (const Stamp& stamp : cache.stamps) {
    Quad corners = stamp.corners;
    for (Vec2& corner : corners) corner += center;
    const Color face = layout.letters[stamp.letter].FillColor(_style);
    const Color outline = _style.outlineColor.WithAlpha(_style.outlineColor.a * face.a);
    brush.AddQuad(stamp.image->region.GetPatch(), corners, stamp.isOutline ? outline : face);
  }
  for (const Letter& letter : layout.letters) {
    if (!letter.markup.isUnderlined) continue;
    const Area line = Moved(letter.Underline(), center + letter.pen);
    brush.AddQuad(brush.White(line), CornersOf(line), letter.FillColor(_style));
  }
}

Text& AddText(Object& parent, std::string name, std::string text, const TextStyle& style, const Place& place) {
  return AddRect(parent, std::move(name), place).Add<Text>(std::move(text), style);
}

}  // namespace engine::ui
