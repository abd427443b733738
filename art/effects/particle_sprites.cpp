/*
 * Paints the particle sprites as vector shapes and hands them out as textures of 128 by 128
 * pixels. TextureOf looks in its static map and, for a sprite that it does not hold yet, has Draw
 * fill a sketch set up in unit coordinates. Draw picks the shapes by sprite, and many of them are
 * one or more calls to Disc, a radial gradient. The map is filled without a lock, so calls have to
 * stay on one thread.
 */
#include "art/effects/particle_sprites.h"

#include <map>

#include "art/sets/patterns.h"
#include "art/ui/icons.h"
#include "engine/core/random.h"

namespace art {

using namespace engine;

namespace {

// Each sprite is drawn from -1 to 1.

Color White(float alpha) { return kWhite.WithAlpha(alpha); }
// White as far as y = 0, then shading to pale violet at y = 1. The ends are fixed in the sprite's
// space, so a fill and a stroke with it match where they meet.
Ink Folded() { return Ink::Linear({0, -1}, {0, 1}, {{0, kWhite}, {.5f, kWhite}, {1, Rgb(0xD2CCDD)}}); }

void Disc(Sketch& sketch, std::vector<Ink::Stop> stops, Vec2 center = {}, float radius = 1) {
  sketch.Circle(center, radius).Fill(Ink::Radial(center, radius, std::move(stops)));
}

void Bubble(Sketch& sketch) {
  Disc(sketch, {{0, White(.06f)},
                {.66f, Rgb(0xBDEBFF, .18f)},
                {.88f, Rgb(0xD9F2FF, .55f)},
                {.95f, White(.95f)},
                {1, White(.7f)}});
  sketch.Arc({}, .76f, 6, 86).Stroke(Rgb(0xFF9BE6, .6f), .13f);
  sketch.Arc({}, .76f, 97, 138).Stroke(Rgb(0x6FE3FF, .6f), .1f);
  sketch.Arc({}, .64f, 200, 246).Stroke(kWhite, .18f);
  sketch.Circle({.02f, -.66f}, .08f).Fill(kWhite);
}

void Sparkle(Sketch& sketch) {
  Disc(sketch, {{0, White(.75f)}, {.25f, Rgb(0xFFF6C8, .3f)}, {.7f, Rgb(0xFFF6C8, 0)}});
  sketch.MoveTo({1, 0});
  // Each curve runs from one tip to the next with its control points near the middle, which
  // pinches the sides: from (1, 0) to (0, 1) they are (.2, .07) and (.07, .2). The last tip is the
  // first again, so the outline closes.
  for (Vec2 from(1, 0); const Vec2& to : {Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1), Vec2(1, 0)}) {
    sketch.CurveTo(from * .2f + to * .07f, to * .2f + from * .07f, to);
    from = to;
  }
  sketch.Fill(kWhite);
}

void Cloud(Sketch& sketch) {
  const std::vector<Ink::Stop> soft{{0, White(.8f)}, {.6f, White(.55f)}, {1, White(0)}};
  Disc(sketch, soft, {}, .7f);
  for (int i = 0; i < 5; ++i) Disc(sketch, soft, Polar(static_cast<float>(i) * 1.3f, .45f), i % 2 ? .45f : .54f);
}

/// Threads that sweep around the middle, some crossing it, over a faint lumpy haze that binds them, so that many
/// together show no round edges.
void Floss(Sketch& sketch) {
  const std::vector<Ink::Stop> haze{{0, White(.4f)}, {.5f, White(.22f)}, {1, White(0)}};
  Disc(sketch, haze, {}, .6f);
  for (int i = 0; i < 4; ++i) Disc(sketch, haze, Polar(static_cast<float>(i) * 1.7f + .4f, .35f), i % 2 ? .45f : .55f);
  Rng rng(7);
  for (int i = 0; i < 26; ++i) {
    const float start = rng.Range(0.f, kTau), sweep = rng.Range(1.2f, 2.6f) * (i % 2 ? 1.f : -1.f);
    const float inner = rng.Range(.2f, .55f), outer = rng.Range(.6f, .92f);
    // The radius is `outer` at both ends and dips to `inner` halfway, where the sine is 1.
    const auto at = [&](float share) {
      return Polar(start + sweep * share, Lerp(outer, inner, std::sin(share * kPi)));
    };
    sketch.MoveTo(at(0)).CurveTo(at(.33f) * 1.12f, at(.66f) * 1.12f, at(1));
    sketch.Stroke(White(rng.Range(.15f, .4f)), rng.Range(.015f, .03f));
  }
}

void Draw(ParticleSprite sprite, Sketch& sketch) {
  switch (sprite) {
    case ParticleSprite::Bubble:
      return Bubble(sketch);
    case ParticleSprite::Sparkle:
      return Sparkle(sketch);
    case ParticleSprite::Cloud:
      return Cloud(sketch);
    case ParticleSprite::Coin:
      return DrawCoin(sketch, .84f);
    case ParticleSprite::Floss:
      return Floss(sketch);
    case ParticleSprite::Glow:
      return Disc(sketch, {{0, kWhite}, {.45f, White(.4f)}, {1, White(0)}});
    case ParticleSprite::Streak:
      return Disc(sketch, {{0, kWhite}, {.6f, White(.85f)}, {1, White(0)}});
    case ParticleSprite::Ring:
      return Disc(sketch, {{.6f, White(0)}, {.88f, White(.9f)}, {.94f, kWhite}, {1, White(0)}});
    case ParticleSprite::Puff:
      // The gradient's centre is off the circle's. The near edge is .68 away, or .52 of 1.3, and
      // still white; the far edge is 1.32 away and fully shaded.
      sketch.Circle({}, 1).Fill(Ink::Radial({-.2f, -.25f}, 1.3f, {{.55f, kWhite}, {1, Rgb(0xBCD6FA)}}));
      return;
    case ParticleSprite::Drop:
      Disc(sketch, {{0, White(.75f)}, {.7f, Rgb(0xD5E6FF, .85f)}, {1, Rgb(0xA9C4F5)}});
      sketch.Circle({-.3f, -.35f}, .3f).Fill(kWhite);
      return;
    case ParticleSprite::Paper:
      sketch.MoveTo({-.6f, -.8f}).CurveTo({-.3f, -.3f}, {-.3f, .3f}, {-.55f, .85f}).LineTo({.45f, .8f});
      sketch.CurveTo({.75f, .3f}, {.75f, -.3f}, {.4f, -.85f}).Close().Fill(Folded()).Stroke(Folded(), .2f);
      return;
    case ParticleSprite::Curl:
      sketch.MoveTo({.26f * std::sin(-.85f * 7), -.85f});
      for (float y = -.82f; y < .85f; y += .03f) sketch.LineTo({.26f * std::sin(y * 7), y});
      sketch.Stroke(Folded(), .2f);
      return;
    case ParticleSprite::Dot:
      sketch.Circle({}, .95f).Fill(Folded());
      return;
    case ParticleSprite::Star:
      sketch.Star({}, 5, .86f, .44f).Fill(Folded()).Stroke(Folded(), .24f);
      return;
  }
}

}  // namespace

TexturePtr TextureOf(ParticleSprite sprite) {
  static std::map<ParticleSprite, TexturePtr> textures;
  // A missing key gives a null entry, which the assignment below then fills in place through this
  // reference.
  TexturePtr& texture = textures[sprite];
  if (!texture)
    texture = DrawTexture({128, 128}, [=](Sketch& sketch) {
      // Maps -1 to 1 onto pixels 4 to 124, which leaves a margin of 4 around shapes that reach the
      // limit.
      Draw(sprite, sketch.Translate({64, 64}).Scale({60, 60}));
    });
  return texture;
}

}  // namespace art
