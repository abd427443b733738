/*
 * Draws the brand's pieces as layered vector shapes, each layer covering part of the one before,
 * so the order of the calls makes the picture. The y axis points down. The sponge, its face and
 * the soap bubble are drawn around the origin, which the caller has to move into place first.
 * Rotations and clips are confined by pairs of Save and Restore, which must stay balanced.
 */
#include "game/core/loading/logo.h"

#include <span>

#include "art/palette.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"

using namespace engine;
using art::kNavy;

namespace {

constexpr Color kFoamShade = Rgb(0xBFE0FF);
constexpr Color kBlush = Rgb(0xFF7A6B);

/// Balls as (x, y, radius), lit from the upper left.
void DrawFoam(Sketch& sketch, std::span<const Vec3> balls, Color light = kWhite, Color shade = kFoamShade) {
  for (const Vec3& ball : balls) {
    // The light's centre lies .43 of the radius from the ball's, so the farthest rim is 1.43 radii
    // away. A gradient of 1.45 therefore reaches its full shade just about there.
    const Vec2 highlight = Vec2(ball) - Vec2(.25f, .35f) * ball.z;
    sketch.Circle(ball, ball.z).Fill(Ink::Radial(highlight, ball.z * 1.45f, {{.55f, light}, {1, shade}}));
  }
}

void DrawFace(Sketch& sketch) {
  for (const float side : {-1.f, 1.f}) {
    const Vec2 eye(side * 72, 22);
    sketch.Ellipse(eye + Vec2(side * 50, 48), {30, 19}).Fill(kBlush.WithAlpha(.65f));
    sketch.Ellipse(eye, {25, 33}).Fill(kNavy);
    // These offsets are not mirrored by `side`, so both eyes catch the light from the same
    // direction.
    sketch.Circle(eye + Vec2(-7, -13), 10).Fill(kWhite).Circle(eye + Vec2(9, 12), 5).Fill(kWhite);
  }
  sketch.Save().MoveTo({-38, 58}).LineTo({38, 58}).CurveTo({38, 116}, {-38, 116}, {-38, 58}).Close();
  // The tongue reaches down to 122 but the mouth only to about 101, so the clip cuts it along the
  // lower lip. Restore then lifts the clip.
  sketch.Stroke(kNavy, 10).Fill(kNavy).Clip().Ellipse({0, 102}, {27, 20}).Fill(kBlush).Restore();
}

void DrawSponge(Sketch& sketch) {
  constexpr Vec2 kCorner{-210, -140}, kSize{420, 290};
  constexpr float kRadius = 78, kPadHeight = 92;
  constexpr Vec3 kPores[] = {{-168, 2, 15}, {-150, 116, 10}, {170, 8, 12}, {142, -22, 7}, {92, 124, 9}, {-84, 128, 7}};
  // The strokes are centred on the edge and the fill covers their inner halves. What remains is 12
  // of navy and, beyond it, 14 of white.
  sketch.Box(kCorner, kSize, kRadius).Stroke(kWhite, 52).Stroke(kNavy, 24);
  sketch.Fill(Ink::Vertical(-50, 150, art::candy::kGold.top, art::candy::kGold.bottom));
  // The path is still the body's box, so the pores and the square-cornered pad stay inside its
  // rounded outline.
  sketch.Save().Clip();
  for (const Vec3& pore : kPores) sketch.Circle(pore, pore.z).Fill(art::candy::kGold.lip.WithAlpha(.4f));
  // Ten taller than the pad drawn over it, which leaves a strip of shade along the pad's lower
  // edge.
  sketch.Box(kCorner, {kSize.x, kPadHeight + 10}).Fill(art::candy::kGold.lip.WithAlpha(.35f));
  sketch.Box(kCorner, {kSize.x, kPadHeight}).Fill(Ink::Vertical(-140, -48, Rgb(0xFF93C0), Rgb(0xFF4F94)));
  sketch.Box(kCorner + Vec2(46, 20), {150, 22}, 11).Fill(kWhite.WithAlpha(.6f));
  sketch.Restore();
  DrawFace(sketch);
}

}  // namespace

// Half of the rim's stroke, a fortieth of the radius, falls outside the radius, so a sprite needs
// a little margin around it.
void DrawSoapBubble(Sketch& sketch, float radius) {
  const Ink film = Ink::Radial({0, 0}, radius, {{.6f, kWhite.WithAlpha(.04f)}, {1, kWhite.WithAlpha(.42f)}});
  sketch.Circle({0, 0}, radius).Fill(film).Stroke(kWhite.WithAlpha(.7f), radius * .05f);
  sketch.Arc({0, 0}, radius * .72f, 200, 250).Stroke(kWhite.WithAlpha(.9f), radius * .13f);
  sketch.Arc({0, 0}, radius * .8f, 15, 70).Stroke(Rgb(0xFFB8F0, .6f), radius * .08f);
}

ui::SpritePtr WordmarkSprite() {
  constexpr Vec2 kSize{1040, 340};
  return ui::MakeSprite(kSize, [=](Sketch& sketch) {
    constexpr float kEm = 216, kDepth = 18;
    // Sets the same word anew, lowered by `drop`; the copies below are stacked from the widest
    // outline to the narrowest.
    const auto letters = [&](float drop) -> Sketch& { return sketch.Text("Glimwash", {0, drop}, kEm); };
    sketch.Translate(kSize / 2.f).Rotate(-3);
    letters(kDepth + 12).Stroke(Rgb(0x2C86DE), 74);
    for (const float drop : {kDepth, 0.f}) letters(drop).Stroke(kWhite, 74);
    // The copy halfway down closes the gap between the other two, so the letters look solid. Their
    // outline is 23 wide against 37 for the white, which leaves a white border of 14.
    for (const float drop : {kDepth, kDepth / 2, 0.f}) letters(drop).Stroke(kNavy, 46).Fill(kNavy);
    letters(9).Stroke(Rgb(0x39A5F5), 6).Fill(Rgb(0x39A5F5));
    const Ink face = Ink::Vertical(-10, kEm * .4f, kWhite, Rgb(0xA8F0FF));
    letters(0).Stroke(face, 6).Fill(face);
  });
}

ui::SpritePtr EmblemSprite() {
  constexpr Vec2 kSize{680, 580};
  return ui::MakeSprite(kSize, [=](Sketch& sketch) {
    constexpr Vec3 kBehind[] = {{-214, 70, 74}, {226, 60, 68}, {-262, 132, 52}, {268, 128, 54}};
    constexpr Vec3 kCap[] = {{150, -192, 50}, {92, -168, 42}, {204, -150, 46}, {146, -138, 44}, {226, -98, 28}};
    constexpr Vec3 kFront[] = {{-196, 160, 56}, {204, 156, 52}, {-122, 190, 46}, {134, 186, 44},
                               {-46, 200, 42},  {60, 204, 46},  {6, 214, 34}};
    sketch.Translate(kSize / 2.f);
    DrawFoam(sketch, kBehind);
    DrawSponge(sketch.Save().Rotate(-8));
    // Still in the sponge's tilted frame, so the cap of foam leans with it. The front foam comes
    // after Restore and stays level.
    DrawFoam(sketch, kCap);
    sketch.Restore();
    DrawFoam(sketch, kFront);
  });
}

ui::SpritePtr GlintSprite() {
  constexpr float kReach = 60, kWaist = 7;
  // Made once and shared by all glints.
  static const ui::SpritePtr sprite = ui::MakeSprite(Vec2(2 * kReach + 4), [](Sketch& sketch) {
    sketch.Translate(Vec2(kReach + 2)).MoveTo({kReach, 0});
    for (float quarter = 0; quarter < 4; ++quarter) {
      const Vec2 waist = Polar((quarter + .5f) * kTau / 4, kWaist);
      // Both control points sit near the centre, which bends each side inwards. The curve does not
      // touch them: its middle passes about 16 from the centre, not 7.
      sketch.CurveTo(waist, waist, Polar((quarter + 1) * kTau / 4, kReach));
    }
    sketch.Close().Fill(kWhite);
  });
  return sprite;
}

ui::SpritePtr LatherSprite() {
  constexpr Vec2 kSize{Screen::kWidth, 340};
  return ui::MakeSprite(kSize, [=](Sketch& sketch) {
    Rng rng(5);
    const auto row = [&](float y) {
      std::vector<Vec3> balls;
      // Steps are at most 120 and radii at least 64, so neighbours overlap sideways.
      for (float x = -20; x < kSize.x + 80; x += rng.Range(80, 120)) {
        // Zero in the middle and 1 at either edge, where the foam stands 60 higher.
        const float towardsEdge = std::abs(x / kSize.x - .5f) * 2;
        balls.emplace_back(x, y - 60 * towardsEdge * towardsEdge + rng.Range(-16, 16), rng.Range(64, 96));
      }
      // Without this each ball would cover its left neighbour, and the row would look like scales.
      rng.Shuffle(balls);
      return balls;
    };
    // From back to front, the tinted row first. The last row is centred below the sprite's bottom
    // edge, so only its tops show.
    DrawFoam(sketch, row(190), Rgb(0xD5F3FF), Rgb(0xA5DBFA));
    DrawFoam(sketch, row(275));
    DrawFoam(sketch, row(370));
  });
}
