#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

struct Glyph;

/// What a sketch fills or strokes with: a colour, or a gradient.
struct Ink {
  struct Stop {
    float at;
    Color color;
  };
  enum class Kind { Solid, Linear, Radial };

  Ink(Color color) : stops{{0, color}} {}
  static Ink Linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
  static Ink Vertical(float topY, float bottomY, Color top, Color bottom);
  static Ink Radial(Vec2 center, float radius, std::vector<Stop> stops);

  Kind kind = Kind::Solid;
  Vec2 from;
  Vec2 to;
  std::vector<Stop> stops;
};

/// Vector drawing into a bitmap, for icons, UI sprites and patterned textures. The origin is the top left, y runs
/// down, angles are degrees clockwise. Shapes add to the current path; `Fill`, `Stroke` and `Clip` use it and keep it,
/// and the next shape begins a new one. Safe on any thread.
///
///     sketch.Circle({50, 50}, 40).Stroke(kWhite, 12).Fill(Rgb(0xFFCE1F));
class Sketch {
 public:
  /// `size` is in the drawing's own units, and is fitted to the nearest whole number of pixels.
  explicit Sketch(Vec2 size, float pixelsPerUnit = 1);
  ~Sketch();

  Vec2 Size() const;

  Sketch& MoveTo(Vec2 point);
  Sketch& LineTo(Vec2 point);
  Sketch& CurveTo(Vec2 control1, Vec2 control2, Vec2 end);
  /// Continues the current line, if there is one. Runs anticlockwise when `to` is less than `from`.
  Sketch& Arc(Vec2 center, float radius, float from, float to);
  Sketch& Close();
  Sketch& Line(Vec2 from, Vec2 to);
  Sketch& Polygon(const std::vector<Vec2>& points);
  Sketch& Box(Vec2 topLeft, Vec2 size, float cornerRadius = 0);
  Sketch& Circle(Vec2 center, float radius);
  Sketch& Ellipse(Vec2 center, Vec2 radii);
  Sketch& Star(Vec2 center, int points, float outerRadius, float innerRadius);
  /// The outlines of one line in the game's font, centred on `center`.
  Sketch& Text(std::string_view text, Vec2 center, float size);
  /// The outline of one glyph, with its pen at `pen` on the baseline.
  Sketch& Letter(const Glyph& glyph, Vec2 pen, float size);

  Sketch& Fill(const Ink& ink);
  /// With round joins and ends.
  Sketch& Stroke(const Ink& ink, float width);
  /// Makes the inside of the path transparent again.
  Sketch& Erase();
  /// Until `Restore`.
  Sketch& Clip();
  /// Covers everything within the clip.
  Sketch& Flood(const Ink& ink);
  Sketch& Draw(const Bitmap& bitmap, Vec2 topLeft, Vec2 size);

  /// Of the transform and the clip.
  Sketch& Save();
  Sketch& Restore();
  Sketch& Translate(Vec2 offset);
  Sketch& Rotate(float degrees);
  Sketch& Scale(Vec2 factor);

  Bitmap ToBitmap() const;

 private:
  struct Surface;
  std::unique_ptr<Surface> _surface;
};

}  // namespace engine
