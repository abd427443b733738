/*
 * Draws the pictures as vector sketches: a vertical gradient, a wheel of light rays and a smiling
 * soap bar with bubbles. The public functions hand a drawing callback to MakeSprite, and the
 * helpers paint into the sketch it passes. They paint from back to front with y growing downwards,
 * so a caller moves, turns or scales the sketch before calling them.
 */
#include "app/ads/house_ad_art.h"

#include "art/palette.h"

namespace app {

using namespace engine;

namespace {

constexpr Color White(float alpha) { return Rgb(0xFFFFFF, alpha); }

void DrawBubble(Sketch& sketch, Vec2 center, float radius) {
  sketch.Circle(center, radius)
      .Fill(Ink::Radial(center, radius, {{.5f, White(.1f)}, {1, White(.55f)}}))
      .Stroke(kWhite, 2.5f);
  sketch.Arc(center, radius * .66f, 195, 255).Stroke(kWhite, radius * .16f);
}

void DrawFoam(Sketch& sketch) {
  constexpr Vec3 kBalls[] = {{-84, -62, 25}, {-52, -80, 33}, {-12, -72, 27}, {18, -64, 18}, {-104, -40, 16}};
  // All the shaded copies, 5 units lower, go down before the first white ball; in a single loop a
  // ball's shade would stain the white neighbour drawn before it.
  for (const Vec3& ball : kBalls) sketch.Circle(Vec2(ball) + Vec2(0, 5), ball.z).Fill(Rgb(0xC4DCFF));
  for (const Vec3& ball : kBalls) sketch.Circle(Vec2(ball), ball.z).Fill(kWhite);
}

void DrawFace(Sketch& sketch) {
  for (const float side : {-1.f, 1.f}) {
    sketch.Ellipse({side * 70, 20}, {16, 10}).Fill(Rgb(0xFF3D86, .6f));
    sketch.Ellipse({side * 42, -4}, {11, 15}).Fill(art::kNavy);
    sketch.Circle({side * 42 - 3, -10}, 4.5f).Fill(kWhite);
  }
  // The mouth stays the clip until Restore: its floor is at 14 + 22 = 36, so the tongue, which
  // reaches from 24 to 52, is cut off there.
  sketch.Save().Arc({0, 14}, 22, 0, 180).Close().Fill(art::kNavy).Stroke(art::kNavy, 4).Clip();
  sketch.Circle({0, 38}, 14).Fill(Rgb(0xFF5C7A)).Restore();
}

void DrawSoap(Sketch& sketch) {
  sketch.Box({-120, -62}, {240, 152}, 52).Fill(Rgb(0x27307E, .22f));
  sketch.Box({-116, -66}, {232, 144}, 48).Stroke(kWhite, 12).Fill(Rgb(0xD93A80));
  // 20 units shorter than the darker body beneath, which shows as the bar's lower edge.
  sketch.Box({-116, -66}, {232, 124}, 48).Fill(Ink::Vertical(-66, 58, Rgb(0xFFB3D6), Rgb(0xFF6FAB)));
  sketch.Arc({70, -20}, 33, 275, 335).Stroke(White(.85f), 7);
  DrawFace(sketch);
  DrawFoam(sketch);
}

}  // namespace

ui::SpritePtr GradientSprite(Color top, Color bottom) {
  constexpr Vec2 kSize{16, 256};
  return ui::MakeSprite(kSize, [=](Sketch& sketch) { sketch.Flood(Ink::Vertical(0, kSize.y, top, bottom)); });
}

ui::SpritePtr RaysSprite() {
  constexpr float kRadius = 450;
  return ui::MakeSprite(Vec2(2 * kRadius), [](Sketch& sketch) {
    sketch.Translate(Vec2(kRadius));
    const Ink glow = Ink::Radial({0, 0}, kRadius, {{0, White(.5f)}, {1, White(0)}});
    constexpr float kStep = 360.f / kRayCount;
    for (int ray = 0; ray < kRayCount; ++ray) {
      // The rotations add up from ray to ray: with 12 rays each step is 30 degrees, half of it lit
      // and half a gap.
      sketch.Rotate(kStep).MoveTo({0, 0}).Arc({0, 0}, kRadius, 0, kStep / 2).Close().Fill(glow);
    }
  });
}

ui::SpritePtr SoapSprite(float size) {
  constexpr float kDrawnSize = 340;
  return ui::MakeSprite(Vec2(size), [size](Sketch& sketch) {
    // The drawing fits a 340-unit square around the origin, so a sprite of 150 scales it by about
    // .44.
    sketch.Translate(Vec2(size / 2)).Scale(Vec2(size / kDrawnSize));
    constexpr Vec3 kBubbles[] = {{112, -116, 30}, {52, -138, 15}, {-142, -96, 17}, {-128, 120, 22}, {146, 84, 16}};
    for (const Vec3& bubble : kBubbles) DrawBubble(sketch, Vec2(bubble), bubble.z);
    DrawSoap(sketch.Translate({0, 10}).Rotate(-8));
  });
}

}  // namespace app
