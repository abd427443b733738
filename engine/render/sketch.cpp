/*
 * Draws vector shapes through a Cairo context into an image in memory. Shape methods add to one
 * current path, and painting with that path keeps it but marks it as used, so that the next shape
 * starts afresh. Points go through the transform in force when they are added, so a later change
 * of transform leaves the existing path where it is. `ToBitmap` copies the pixels drawn so far.
 */
#include "engine/render/sketch.h"

#include <cairo.h>

#include <utility>

#include "engine/core/text.h"
#include "engine/render/font.h"

namespace engine {
namespace {

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

SurfacePtr MakeSurface(IVec2 size) {
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), cairo_surface_destroy);
  // Cairo reports failure through the status of the surface it returns and not through a null
  // pointer, so this check has to come before any use.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw std::length_error("A sketch is too large");
  return surface;
}

/// Rows of four-byte pixels have no padding.
uint32_t* PixelsOf(const SurfacePtr& surface) {
  cairo_surface_flush(surface.get());
  return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()));
}

void UseInk(cairo_t* cairo, const Ink& ink) {
  if (ink.kind == Ink::Kind::Solid) {
    const Color color = ink.stops.at(0).color;
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
    return;
  }
  cairo_pattern_t* pattern = ink.kind == Ink::Kind::Linear
                                 ? cairo_pattern_create_linear(ink.from.x, ink.from.y, ink.to.x, ink.to.y)
                                 : cairo_pattern_create_radial(ink.from.x, ink.from.y, 0, ink.from.x, ink.from.y,
                                                               glm::distance(ink.from, ink.to));
  for (const auto& [at, color] : ink.stops) {
    cairo_pattern_add_color_stop_rgba(pattern, at, color.r, color.g, color.b, color.a);
  }
  cairo_set_source(cairo, pattern);
  cairo_pattern_destroy(pattern);
}

}  // namespace

Ink Ink::Linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
  Ink ink(kClear);
  ink.kind = Kind::Linear;
  ink.from = from;
  ink.to = to;
  ink.stops = std::move(stops);
  return ink;
}

Ink Ink::Vertical(float topY, float bottomY, Color top, Color bottom) {
  return Linear({0, topY}, {0, bottomY}, {{0, top}, {1, bottom}});
}

Ink Ink::Radial(Vec2 center, float radius, std::vector<Stop> stops) {
  // The radius travels as the distance between `from` and `to`: centre (50, 50) with radius 40
  // stores `to` as (90, 50), and `UseInk` measures 40 again.
  Ink ink = Linear(center, center + Vec2(radius, 0), std::move(stops));
  ink.kind = Kind::Radial;
  return ink;
}

struct Sketch::Surface {
  Surface(Vec2 units, IVec2 pixelSize)
      : size(units), pixels(pixelSize), image(MakeSurface(pixels)), cairo(cairo_create(image.get())) {}
  ~Surface() { cairo_destroy(cairo); }

  /// The context, for adding to the path.
  cairo_t* Extend() {
    if (std::exchange(isPathUsed, false)) cairo_new_path(cairo);
    return cairo;
  }
  /// The context, for painting with the path.
  cairo_t* Use() {
    isPathUsed = true;
    return cairo;
  }

  Vec2 size;
  IVec2 pixels;
  SurfacePtr image;
  cairo_t* cairo;
  bool isPathUsed = false;
};

Sketch::Sketch(Vec2 size, float pixelsPerUnit)
    : _surface(std::make_unique<Surface>(size, glm::max(IVec2(glm::round(size * pixelsPerUnit)), 1))) {
  // Stretches the units over the rounded pixel size: a width of 10.4 at one pixel per unit gives
  // 10 pixels and a factor of about 0.96. A size of zero would divide by zero here.
  if (size.x > 0 && size.y > 0) Scale(Vec2(_surface->pixels) / size);
  cairo_set_line_join(_surface->cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(_surface->cairo, CAIRO_LINE_CAP_ROUND);
}

Sketch::~Sketch() = default;

Vec2 Sketch::Size() const { return _surface->size; }

Sketch& Sketch::MoveTo(Vec2 point) {
  cairo_move_to(_surface->Extend(), point.x, point.y);
  return *this;
}

Sketch& Sketch::LineTo(Vec2 point) {
  cairo_line_to(_surface->Extend(), point.x, point.y);
  return *this;
}

Sketch& Sketch::CurveTo(Vec2 control1, Vec2 control2, Vec2 end) {
  cairo_curve_to(_surface->Extend(), control1.x, control1.y, control2.x, control2.y, end.x, end.y);
  return *this;
}

Sketch& Sketch::Arc(Vec2 center, float radius, float from, float to) {
  const auto arc = to < from ? cairo_arc_negative : cairo_arc;
  arc(_surface->Extend(), center.x, center.y, radius, glm::radians<double>(from), glm::radians<double>(to));
  return *this;
}

Sketch& Sketch::Close() {
  cairo_close_path(_surface->Extend());
  // Closing leaves the current point at the start of the closed outline. Without a new sub-path,
  // an arc that follows would be joined to it by a line.
  cairo_new_sub_path(_surface->cairo);
  return *this;
}

Sketch& Sketch::Line(Vec2 from, Vec2 to) { return MoveTo(from).LineTo(to); }

Sketch& Sketch::Polygon(const std::vector<Vec2>& points) {
  cairo_new_sub_path(_surface->Extend());
  for (const Vec2& point : points) LineTo(point);
  return Close();
}

Sketch& Sketch::Box(Vec2 topLeft, Vec2 size, float cornerRadius) {
  // Keeps the corners from overlapping: a box of 100 by 20 that asks for a radius of 15 gets 10. A
  // negative radius becomes 0.
  const float radius = std::max(0.f, std::min({cornerRadius, size.x / 2, size.y / 2}));
  const Vec2 near = topLeft + radius;
  const Vec2 far = topLeft + size - radius;
  cairo_new_sub_path(_surface->Extend());
  Arc(near, radius, 180, 270).Arc({far.x, near.y}, radius, 270, 360);
  return Arc(far, radius, 0, 90).Arc({near.x, far.y}, radius, 90, 180).Close();
}

Sketch& Sketch::Circle(Vec2 center, float radius) {
  cairo_new_sub_path(_surface->Extend());
  return Arc(center, radius, 0, 360).Close();
}

Sketch& Sketch::Ellipse(Vec2 center, Vec2 radii) {
  // Cairo's saved state does not include the path, so the ellipse outlives `Restore`, and a later
  // stroke is not distorted by this scale.
  return Save().Translate(center).Scale(radii).Circle({0, 0}, 1).Restore();
}

Sketch& Sketch::Star(Vec2 center, int points, float outerRadius, float innerRadius) {
  std::vector<Vec2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Outer and inner corners alternate, starting straight up: with five points they lie 36
    // degrees apart, at -90, -54, -18 and so on.
    corners.push_back(center + Polar(kPi * i / points - kPi / 2, i % 2 ? innerRadius : outerRadius));
  }
  return Polygon(corners);
}

Sketch& Sketch::Text(std::string_view text, Vec2 center, float size) {
  std::vector<std::pair<const Glyph*, float>> pens;
  // Measured at font size 1 and scaled below. With advances of .5 and .6 and a kerning of -.1, the
  // pens stand at 0 and .4 and the width is 1, so at size 20 the first pen lies 10 to the left of
  // the centre.
  float width = 0;
  for (const char32_t character : DecodeUtf8(text)) {
    const Glyph& glyph = Font::GlyphOf(character);
    if (!pens.empty()) width += Font::Kerning(*pens.back().first, glyph);
    pens.emplace_back(&glyph, width);
    width += glyph.advance;
  }
  // Drops a used path even when the text is empty; otherwise the next fill would paint the
  // previous shape again.
  _surface->Extend();
  for (const auto& [glyph, x] : pens)
    Letter(*glyph, center + Vec2(x - width / 2, Font::CapitalHeight() / 2) * size, size);
  return *this;
}

Sketch& Sketch::Letter(const Glyph& glyph, Vec2 pen, float size) {
  using enum Glyph::Step::Kind;
  // Glyph outlines have y running up, so it is negated here.
  const auto place = [&](Vec2 point) { return pen + point * Vec2(size, -size); };
  _surface->Extend();
  for (const auto& [kind, points] : glyph.outline) {
    if (kind == Move) MoveTo(place(points[0]));
    if (kind == Line) LineTo(place(points[0]));
    if (kind == Curve) CurveTo(place(points[1]), place(points[2]), place(points[0]));
  }
  return *this;
}

Sketch& Sketch::Fill(const Ink& ink) {
  UseInk(_surface->cairo, ink);
  cairo_fill_preserve(_surface->Use());
  return *this;
}

Sketch& Sketch::Stroke(const Ink& ink, float width) {
  UseInk(_surface->cairo, ink);
  cairo_set_line_width(_surface->cairo, width);
  cairo_stroke_preserve(_surface->Use());
  return *this;
}

Sketch& Sketch::Erase() {
  // The saved state includes the operator, so `Restore` brings back normal painting.
  Save();
  cairo_set_operator(_surface->cairo, CAIRO_OPERATOR_CLEAR);
  cairo_fill_preserve(_surface->Use());
  return Restore();
}

Sketch& Sketch::Clip() {
  cairo_clip_preserve(_surface->Use());
  return *this;
}

Sketch& Sketch::Flood(const Ink& ink) {
  UseInk(_surface->cairo, ink);
  // Leaves the path alone and does not mark it as used, so a shape begun earlier can still be
  // continued.
  cairo_paint(_surface->cairo);
  return *this;
}

Sketch& Sketch::Draw(const Bitmap& bitmap, Vec2 topLeft, Vec2 size) {
  if (bitmap.pixels.empty()) return *this;
  const SurfacePtr source = MakeSurface(bitmap.size);
  // Packs alpha into the top byte, as Cairo's format has it: red 1, green 2, blue 3 and alpha 4
  // become 0x04010203. `ToBitmap` unpacks in the same order.
  std::ranges::transform(bitmap.pixels, PixelsOf(source),
                         [](glm::uvec4 pixel) { return pixel.a << 24 | pixel.r << 16 | pixel.g << 8 | pixel.b; });
  cairo_surface_mark_dirty(source.get());
  Save().Translate(topLeft).Scale(size / Vec2(bitmap.size));
  cairo_set_source_surface(_surface->cairo, source.get(), 0, 0);
  cairo_paint(_surface->cairo);
  return Restore();
}

Sketch& Sketch::Save() {
  cairo_save(_surface->cairo);
  return *this;
}

Sketch& Sketch::Restore() {
  cairo_restore(_surface->cairo);
  return *this;
}

Sketch& Sketch::Translate(Vec2 offset) {
  cairo_translate(_surface->cairo, offset.x, offset.y);
  return *this;
}

Sketch& Sketch::Rotate(float degrees) {
  cairo_rotate(_surface->cairo, glm::radians(degrees));
  return *this;
}

Sketch& Sketch::Scale(Vec2 factor) {
  constexpr float kTiny = 1e-6f;  // a factor of zero would put Cairo into its error state for good
  cairo_scale(_surface->cairo, factor.x == 0 ? kTiny : factor.x, factor.y == 0 ? kTiny : factor.y);
  return *this;
}

Bitmap Sketch::ToBitmap() const {
  Bitmap bitmap(_surface->pixels);
  const uint32_t* source = PixelsOf(_surface->image);
  for (Bitmap::Pixel& pixel : bitmap.pixels) {
    const uint32_t argb = *source++;
    pixel = Bitmap::Pixel(argb >> 16, argb >> 8, argb, argb >> 24);
  }
  return bitmap;
}

}  // namespace engine
