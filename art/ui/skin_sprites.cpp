/*
 * Draws the skin's faces in code. Shapes are laid out around the origin with y growing downwards,
 * once the sketch has been moved to the middle of its sprite, and are painted from back to front.
 * Candy sprites are cached by colour, size and radius, while panel, tray and ribbon are each made
 * on the first request and shared from then on. Candy, panel and tray sprites are larger than
 * their faces, to leave space for what reaches beyond them.
 */
#include "art/ui/skin_sprites.h"

#include <map>

#include "art/ui/skin.h"

namespace art {

using namespace engine;

namespace {

constexpr Color kShadow = kNavy.WithAlpha(.22f);
constexpr float kShadowDrop = 7;

// The lip is 7 below a height of 60 and otherwise 11, except on large wide faces, where it grows
// with the height: 400 x 160 gets 17.6, but 300 x 160 is not wide enough and gets 11.
float LipOf(Vec2 size) { return size.y < 60 ? 7 : size.y > 130 && size.x > 2 * size.y ? size.y * .11f : 11; }
float RimOf(Vec2 size) { return size.y < 60 ? 4 : 6; }

/// The shadow, white rim and lip around a face that is centred on the origin.
void DrawBase(Sketch& sketch, Vec2 size, float radius, float rim, float lip, Color lipColor) {
  const Vec2 corner = -size / 2.f;
  const Vec2 withLip = size + Vec2(0, lip);
  // Each box covers most of the one before, so only the edges remain in sight. The lip's box is
  // longer than the face at the bottom only, and shows as a strip once the face is painted over
  // it.
  sketch.Box(corner - rim + Vec2(0, kShadowDrop), withLip + 2 * rim, radius + rim).Fill(kShadow);
  sketch.Box(corner - rim, withLip + 2 * rim, radius + rim).Fill(kWhite);
  sketch.Box(corner, withLip, radius).Fill(lipColor);
}

void DrawCandy(Sketch& sketch, const Candy& candy, Vec2 size, float radius) {
  const Vec2 corner = -size / 2.f;
  const float inset = size.y * .065f;
  sketch.Translate(sketch.Size() / 2.f);
  DrawBase(sketch, size, radius, RimOf(size), LipOf(size), candy.lip);
  sketch.Box(corner, size, radius).Fill(Ink::Vertical(corner.y, -corner.y, candy.top, candy.bottom));
  // The gloss is a smaller rounded box cut off flat just above the middle by the clip. Restore has
  // to follow, or the clip would also apply to what is drawn next.
  sketch.Save().Box(corner, {size.x, size.y * .48f}).Clip();
  sketch.Box(corner + inset, size - 2 * inset, std::max(0.f, radius - inset))
      .Fill(Ink::Vertical(corner.y, 0, kWhite.WithAlpha(.5f), kWhite.WithAlpha(.06f)))
      .Restore();
  // The glint follows the top left corner at the radius less 1.9 insets, which would shrink to
  // nothing on tight corners. At a height of 100 the inset is 6.5, and corners below 19.5 go
  // without.
  if (radius < inset * 3) return;
  sketch.Arc(corner + radius, radius - inset * 1.9f, 206, 241)
      .Stroke(kWhite.WithAlpha(.85f), std::min(size.y * .055f, 9.f));
}

ui::SpritePtr SlicedSprite(float radius, float lip, void (*draw)(Sketch&, Vec2 face, float radius)) {
  // Corner, lip and margin all lie within the fixed edges, and only the 16 units between them
  // stretch. The panel has edges of 72 + 18 + 40 = 130, so its sprite is 276 across and its face
  // 196.
  const float edge = radius + lip + kSlicedMargin;
  const Vec2 size(2 * edge + 16);
  const auto drawCentred = [=](Sketch& sketch) {
    draw(sketch.Translate(size / 2.f), size - 2 * kSlicedMargin, radius);
  };
  return ui::MakeSprite(size, drawCentred, {edge, edge, edge, edge});
}

/// Adds a polygon that was laid out flat, bent along the ribbon's arc.
Sketch& Bent(Sketch& sketch, const std::vector<Vec2>& corners) {
  // Edges are cut into short steps because bending only the corners would leave straight lines
  // between them. The modulo closes the outline from the last corner to the first.
  constexpr int kSteps = 24;
  std::vector<Vec2> points;
  for (size_t i = 0; i < corners.size(); ++i) {
    for (int step = 0; step < kSteps; ++step) {
      const Vec2 flat = Lerp(corners[i], corners[(i + 1) % corners.size()], static_cast<float>(step) / kSteps);
      // Flat x becomes a length along the arc and flat y a distance towards its centre. The flat
      // origin lands at (0, -14), and the point (392, 0) at about (388, 31), so the ends hang 45
      // lower than the middle.
      points.push_back(Vec2(0, kRibbonRadius - 14) + Polar(flat.x / kRibbonRadius - kPi / 2, kRibbonRadius - flat.y));
    }
  }
  return sketch.Polygon(points);
}

void DrawRibbonPiece(Sketch& sketch, const std::vector<Vec2>& corners, Color top, Color bottom) {
  const Ink cloth = Ink::Vertical(-100, 130, top, bottom);
  Bent(sketch.Save().Translate({0, 10}), corners).Stroke(kShadow, 36).Restore();
  // Strokes straddle the outline. The white one reaches 18 outwards and the cloth one covers 11 of
  // that, which leaves a white rim of 7.
  Bent(sketch, corners).Stroke(kWhite, 36).Fill(cloth).Stroke(cloth, 22);
}

void DrawRibbon(Sketch& sketch) {
  sketch.Translate(sketch.Size() / 2.f);
  // The two tails mirror each other through `s` and come first, so that the middle band covers
  // their inner ends.
  for (const float s : {-1.f, 1.f}) {
    DrawRibbonPiece(sketch, {{s * 330, -26}, {s * 500, -26}, {s * 462, 38}, {s * 516, 102}, {s * 330, 102}},
                    Rgb(0x9458F5), Rgb(0x6B35D6));
    Bent(sketch, {{s * 322, 112}, {s * 322, 60}, {s * 412, 70}}).Fill(kRibbonShade);
  }
  DrawRibbonPiece(sketch, {{-392, -68}, {392, -68}, {392, 68}, {-392, 68}}, candy::kViolet.top, Rgb(0x7A3CEB));
  Bent(sketch, {{-396, 68}, {396, 68}, {394, 78}, {-394, 78}}).Fill(candy::kViolet.lip);
  Bent(sketch, {{-384, -64}, {384, -64}, {384, -14}, {-384, -14}}).Fill(kWhite.WithAlpha(.16f));
}

}  // namespace

ui::SpritePtr CandySprite(const Candy& candy, Vec2 size, float cornerRadius) {
  static std::map<std::array<float, 6>, ui::SpritePtr> sprites;
  // Cut down before it enters the key, so that kPill and a plain 50 find the same sprite on a face
  // 100 high.
  const float radius = std::min(cornerRadius, std::min(size.x, size.y) / 2);
  ui::SpritePtr& sprite = sprites[{candy.bottom.r, candy.bottom.g, candy.bottom.b, size.x, size.y, radius}];
  if (!sprite) {
    // Lip and shadow only reach downwards, yet the margin is added above as well, to keep the face
    // in the sprite's centre. A 300 x 100 face gets a sprite of 316 x 152.
    const Vec2 margin = Vec2(RimOf(size) + 2) + Vec2(0, LipOf(size) + kShadowDrop);
    // Captures copies, the candy included, because the drawing may run after this call has
    // returned.
    sprite = ui::MakeSprite(size + 2.f * margin, [=](Sketch& sketch) { DrawCandy(sketch, candy, size, radius); });
  }
  return sprite;
}

ui::SpritePtr PanelSprite() {
  // Has to stay a constant: the lambda below must capture nothing to convert to a function
  // pointer. Rim 8, lip 18 and shadow drop 7 add up to 33, which fits into kSlicedMargin.
  constexpr float kLip = 18;
  static const ui::SpritePtr sprite = SlicedSprite(72, kLip, [](Sketch& sketch, Vec2 face, float radius) {
    DrawBase(sketch, face, radius, 8, kLip, candy::kViolet.lip);
    sketch.Box(-face / 2.f, face, radius).Fill(Ink::Vertical(-face.y / 2, 0, candy::kViolet.top, Rgb(0x9C65F8)));
    // The pale box starts 18 inside the face, and the lighter one on it starts 10 lower but ends
    // at the same bottom. What remains is a shaded band along the top.
    sketch.Box(-face / 2.f + 18.f, face - 36.f, radius - 18).Fill(Rgb(0xD5E0FA));
    sketch.Box(-face / 2.f + Vec2(18, 28), face - Vec2(36, 46), radius - 18).Fill(Rgb(0xF7FAFF));
  });
  return sprite;
}

ui::SpritePtr TraySprite() {
  static const ui::SpritePtr sprite = SlicedSprite(70, 0, [](Sketch& sketch, Vec2 face, float radius) {
    sketch.Box(-face / 2.f + Vec2(0, 10), face, radius).Fill(kShadow);
    sketch.Box(-face / 2.f, face, radius).Fill(kTrayBlue.WithAlpha(.92f)).Stroke(kWhite, 7);
  });
  return sprite;
}

ui::SpritePtr RibbonSprite() {
  static const ui::SpritePtr sprite = ui::MakeSprite({1080, 384}, DrawRibbon);
  return sprite;
}

}  // namespace art
