/*
 * Finds the font files, turns characters into outlines measured in ems and caches them. A request
 * passes from `Font` to the single `Faces`, which looks in its cache, then in the main face, then
 * in the fallback, and at last settles for a question mark. One mutex guards faces and cache
 * together, since FreeType loads each glyph into a slot shared by its face. A missing main font
 * throws; a missing fallback only logs a warning.
 */
#include "engine/render/font.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <mutex>
#include <optional>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kMainFile = "opentype/dosis/Dosis-ExtraBold.otf";
constexpr const char* kFallbackFile = "truetype/wqy/wqy-microhei.ttc";

/// Where Debian keeps it, or else wherever another system has a font of that name.
std::filesystem::path FindFont(const std::filesystem::path& relative) {
  const std::filesystem::path usual = "/usr/share/fonts" / relative;
  std::error_code ignored;
  if (exists(usual, ignored)) return usual;
  // Given an error code, a folder that is missing or cannot be read ends its loop instead of
  // throwing.
  for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    for (std::filesystem::recursive_directory_iterator entry(folder, ignored), end; entry != end;
         entry.increment(ignored)) {
      if (entry->path().filename() == relative.filename()) return entry->path();
    }
  }
  return usual;
}

/// Collects FreeType's outline of a glyph, in font units.
struct Tracer {
  using Kind = Glyph::Step::Kind;

  static int Add(void* tracer, Kind kind, Vec2 end, Vec2 control1 = {}, Vec2 control2 = {}) {
    static_cast<Tracer*>(tracer)->steps.push_back({kind, {end, control1, control2}});
    return 0;
  }
  static Vec2 At(const FT_Vector* point) { return {point->x, point->y}; }

  static int Move(const FT_Vector* to, void* tracer) { return Add(tracer, Kind::Move, At(to)); }
  static int Line(const FT_Vector* to, void* tracer) { return Add(tracer, Kind::Line, At(to)); }
  static int Cubic(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* tracer) {
    return Add(tracer, Kind::Curve, At(to), At(control1), At(control2));
  }
  static int Conic(const FT_Vector* control, const FT_Vector* to, void* tracer) {
    // A quadratic curve becomes the same cubic one, its controls two thirds of the way from each
    // end to the old control: from (0, 0) by (3, 3) to (6, 0) gives (2, 2) and (4, 2). FreeType
    // opens each contour with a move, so there is a step to start from.
    const Vec2 from = static_cast<Tracer*>(tracer)->steps.back().points[0];
    return Add(tracer, Kind::Curve, At(to), Lerp(from, At(control), 2.f / 3), Lerp(At(to), At(control), 2.f / 3));
  }

  std::vector<Glyph::Step> steps;
};

Glyph Trace(FT_Face face, FT_UInt index) {
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) return {};
  static constexpr FT_Outline_Funcs kCallbacks{Tracer::Move, Tracer::Line, Tracer::Conic, Tracer::Cubic, 0, 0};
  Tracer tracer;
  FT_Outline_Decompose(&face->glyph->outline, &kCallbacks, &tracer);
  FT_BBox box;
  FT_Outline_Get_CBox(&face->glyph->outline, &box);

  // Dividing by the face's own em brings both fonts to one scale: an advance of 600 in an em of
  // 1000 becomes .6.
  const float em = face->units_per_EM;
  for (Glyph::Step& step : tracer.steps) {
    for (Vec2& point : step.points) point /= em;
  }
  return {.outline = std::move(tracer.steps),
          .bounds = {Vec2(box.xMin, box.yMin) / em, Vec2(box.xMax, box.yMax) / em},
          .advance = static_cast<float>(face->glyph->advance.x) / em};
}

class Faces {
 public:
  static Faces& Get() {
    // Never deleted, so glyph references hold even while static objects are destroyed at exit.
    static Faces& faces = *new Faces;
    return faces;
  }

  const Glyph& GlyphOf(char32_t character) {
    const std::lock_guard lock(_mutex);
    // References into an unordered_map survive rehashing and no entry is erased, so the result may
    // be used after the lock is released.
    const auto [entry, isNew] = _glyphs.try_emplace(character);
    if (isNew) entry->second = Load(character);
    return entry->second;
  }

  float Kerning(int left, int right) {
    const std::lock_guard lock(_mutex);
    FT_Vector kerning{};
    FT_Get_Kerning(_main, left, right, FT_KERNING_UNSCALED, &kerning);
    return static_cast<float>(kerning.x) / _main->units_per_EM;
  }

 private:
  Faces() {
    if (FT_Init_FreeType(&_library) != 0 || FT_New_Face(_library, Font::File().c_str(), 0, &_main) != 0) {
      FT_Done_FreeType(_library);
      throw std::runtime_error(
          fmt::format("The font Dosis ExtraBold is missing: cannot read {}", Font::File().string()));
    }
  }

  Glyph Load(char32_t character) {
    if (const FT_UInt index = FT_Get_Char_Index(_main, character)) {
      Glyph glyph = Trace(_main, index);
      // Only a glyph found in the main face is given its index, as kerning is looked up in that
      // face alone.
      glyph.kerningIndex = static_cast<int>(index);
      return glyph;
    }
    if (const FT_UInt index = Fallback() ? FT_Get_Char_Index(Fallback(), character) : 0)
      return Trace(Fallback(), index);
    return Trace(_main, FT_Get_Char_Index(_main, '?'));
  }

  FT_Face Fallback() {
    // `emplace` fills the optional before the open is tried, so a failure is kept as null and
    // neither tried nor logged again. The caller holds the mutex.
    if (!_fallback && FT_New_Face(_library, FindFont(kFallbackFile).c_str(), 0, &_fallback.emplace()) != 0) {
      _fallback = nullptr;
      Log::Warning("The font WenQuanYi Micro Hei is missing: some characters cannot be shown");
    }
    return *_fallback;
  }

  std::mutex _mutex;
  FT_Library _library = nullptr;
  FT_Face _main = nullptr;
  std::optional<FT_Face> _fallback;  // null once it has failed to open
  std::unordered_map<char32_t, Glyph> _glyphs;
};

}  // namespace

// Builds the faces now, so that a missing main font throws here rather than at the first glyph.
void Font::Require() { Faces::Get(); }

const std::filesystem::path& Font::File() {
  static const std::filesystem::path file = FindFont(kMainFile);
  return file;
}

const Glyph& Font::GlyphOf(char32_t character) { return Faces::Get().GlyphOf(character); }

float Font::Kerning(const Glyph& left, const Glyph& right) {
  if (left.outline.empty() || right.outline.empty()) return 0;  // outlined words need the whole of their gap
  return left.kerningIndex && right.kerningIndex ? Faces::Get().Kerning(left.kerningIndex, right.kerningIndex) : 0;
}

float Font::CapitalHeight() {
  static const float height = GlyphOf('H').bounds.max.y;
  return height;
}

}  // namespace engine
