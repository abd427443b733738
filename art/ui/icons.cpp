/*
 * Draws the interface's symbols and coin in code and turns them into sprites. DrawIcon runs the
 * same Symbol several times with different pens, first for the outline and then for the white, and
 * paints details on top. Symbols must therefore take colour and growth from the pen alone. Icons
 * and coins are cached for the life of the program, while each slash is made anew.
 */
#include "art/ui/icons.h"

#include <map>

namespace art {

using namespace engine;

namespace {

// Symbols are drawn about the origin, within 100 units.
constexpr float kSymbolBox = 100;
constexpr float kOutline = 9;

/// One layer of a symbol: its shapes in one colour, grown by `swell`.
struct Pen {
  Sketch& sketch;
  Color color;
  float swell;

  // A stroke straddles its path, so the shape grows by half of `swell` on each side. Line adds the
  // same amount to its width, which keeps outlines even on both kinds of shape.
  void Solid() const { sketch.Fill(color).Stroke(color, swell); }
  void Line(float width) const { sketch.Stroke(color, width + swell); }
};

void Gear(const Pen& pen) {
  std::vector<Vec2> teeth;
  for (int i = 0; i < 128; ++i) {
    const float angle = kTau * static_cast<float>(i) / 128;
    // Eight teeth of 16 points each, between radii 23 and 34. Clamping the doubled cosine flattens
    // tips and valleys.
    teeth.push_back(Polar(angle, 28.5f + 5.5f * std::clamp(2 * std::cos(8 * angle), -1.f, 1.f)));
  }
  pen.sketch.Polygon(teeth);
  pen.Solid();
}

void Restart(const Pen& pen) {
  constexpr float kEnd = 298;
  const Vec2 out = Polar(glm::radians(kEnd));
  pen.sketch.Arc({0, 0}, 25, 32, kEnd);
  pen.Line(12);
  // The arrowhead's base straddles the arc's radius of 25, from 7 to 42, and its tip points on
  // along the arc.
  pen.sketch.Polygon({out * 42.f, out * 22.f + Vec2(-out.y, out.x) * 24.f, out * 7.f});
  pen.Solid();
}

void Symbol(Icon icon, const Pen& pen) {
  Sketch& sketch = pen.sketch;
  switch (icon) {
    case Icon::Gear:
      return Gear(pen);
    case Icon::Restart:
      return Restart(pen);
    case Icon::Video:
      // The body ends at x 16 and the lens starts at 17; the white layer's stroke, 1 unit on each
      // side, closes the gap.
      sketch.Box({-38, -21}, {54, 42}, 10).Polygon({{17, -5}, {38, -17}, {38, 17}, {17, 5}});
      return pen.Solid();
    case Icon::Check:
      sketch.MoveTo({-24, 2}).LineTo({-6, 20}).LineTo({26, -18});
      return pen.Line(15);
    case Icon::Close:
      sketch.Line({-20, -20}, {20, 20}).Line({20, -20}, {-20, 20});
      return pen.Line(15);
    case Icon::Back:
      sketch.MoveTo({-3, -23}).LineTo({-26, 0}).LineTo({-3, 23}).Line({-22, 0}, {26, 0});
      return pen.Line(14);
    case Icon::Lock:
      sketch.MoveTo({-16, -4}).Arc({0, -16}, 16, 180, 360).LineTo({16, -4});
      pen.Line(8);
      // Drawn after the shackle to cover its ends, which reach 2 units into the body.
      sketch.Box({-27, -6}, {54, 40}, 10);
      return pen.Solid();
    case Icon::Grid:
      for (const Vec2& corner : {Vec2(-28, -28), Vec2(5, -28), Vec2(-28, 5), Vec2(5, 5)})
        sketch.Box(corner, Vec2(23), 6);
      return pen.Solid();
    case Icon::Vibration:
      for (const float s : {-1.f, 1.f}) {
        sketch.MoveTo({s * 30, -18}).LineTo({s * 37, -9}).LineTo({s * 30, 0}).LineTo({s * 37, 9}).LineTo({s * 30, 18});
      }
      pen.Line(3);
      sketch.Box({-17, -31}, {34, 62}, 8);
      return pen.Solid();
    case Icon::Star:
      sketch.Star({0, 2}, 5, 35, 18).Fill(pen.color);
      return pen.Line(6);
    case Icon::Heart:
      sketch.MoveTo({0, 31}).CurveTo({-58, -6}, {-22, -48}, {0, -16}).CurveTo({22, -48}, {58, -6}, {0, 31});
      return pen.Solid();
  }
}

/// What is cut out of the white.
void Details(Icon icon, Sketch& sketch, Color color) {
  // Painted in the outline's colour over the white, so these look like holes but are not
  // transparent.
  if (icon == Icon::Gear) sketch.Circle({0, 0}, 12).Fill(color);
  if (icon == Icon::Video) sketch.Polygon({{-18, -10}, {-1, 0}, {-18, 10}}).Fill(color).Stroke(color, 4);
  if (icon == Icon::Lock) sketch.Circle({0, 10}, 6).Box({-3, 10}, {6, 15}, 3).Fill(color);
  if (icon == Icon::Vibration) sketch.Box({-11, -23}, {22, 40}, 3).Fill(color);
}

void DrawIcon(Sketch& sketch, Icon icon, Color outline) {
  sketch.Translate(sketch.Size() / 2.f).Scale(sketch.Size() / kSymbolBox);
  // The lowered copy thickens the outline below by 3.78 units. Elsewhere (11 - 2) / 2 = 4.5 units
  // show around the white.
  sketch.Save().Translate({0, kOutline * .42f});
  Symbol(icon, {sketch, outline, kOutline + 2});
  sketch.Restore();
  Symbol(icon, {sketch, outline, kOutline + 2});
  Symbol(icon, {sketch, kWhite, 2});
  Details(icon, sketch, outline);
}

}  // namespace

ui::SpritePtr IconSprite(Icon icon, float size, Color outline) {
  static std::map<std::tuple<Icon, float, float, float, float>, ui::SpritePtr> sprites;
  // A new key inserts an empty pointer, which the next line fills through this reference.
  ui::SpritePtr& sprite = sprites[{icon, size, outline.r, outline.g, outline.b}];
  if (!sprite) sprite = ui::MakeSprite(Vec2(size), [=](Sketch& sketch) { DrawIcon(sketch, icon, outline); });
  return sprite;
}

ui::SpritePtr SlashSprite(float size) {
  return ui::MakeSprite(Vec2(size), [size](Sketch& sketch) {
    sketch.Line(Vec2(size * .14f), Vec2(size * .86f))
        .Stroke(kWhite, size * .2f)
        .Stroke(candy::kRed.bottom, size * .12f);
  });
}

ui::SpritePtr CoinSprite(float diameter) {
  static std::map<float, ui::SpritePtr> sprites;
  ui::SpritePtr& sprite = sprites[diameter];
  const auto draw = [=](Sketch& sketch) { DrawCoin(sketch.Translate(sketch.Size() / 2.f), diameter / 2); };
  // The rim reaches 1.14 + .05 = 1.19 radii downward, so 1.24 leaves a little room.
  if (!sprite) sprite = ui::MakeSprite(Vec2(diameter * 1.24f), draw);
  return sprite;
}

void DrawCoin(Sketch& sketch, float radius) {
  // The face sits higher and the lip lower, so about .15 of the radius shows as an edge beneath.
  const Vec2 face(0, -radius * .02f);
  sketch.Circle({0, radius * .05f}, radius * 1.14f).Fill(kWhite);
  sketch.Circle({0, radius * .1f}, radius).Fill(candy::kGold.lip);
  sketch.Circle(face, radius * .97f).Fill(Ink::Vertical(-radius, radius, Rgb(0xFFEE70), Rgb(0xFFB71E)));
  sketch.Circle(face, radius * .7f).Fill(Ink::Vertical(-radius, radius, Rgb(0xEE9410), Rgb(0xFFC22E)));
  sketch.Star({0, 0}, 5, radius * .46f, radius * .23f).Fill(Rgb(0xFFF7B8)).Stroke(Rgb(0xFFF7B8), radius * .12f);
}

}  // namespace art
