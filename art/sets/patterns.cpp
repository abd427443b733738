/*
 * Draws each pattern once into a small bitmap and wraps that as a repeating texture. The pattern
 * functions describe their drawing in a lambda that `DrawTexture` runs before it returns, so the
 * captured references do not outlive the arguments. Whatever touches an edge has to carry on at
 * the opposite one, or a seam shows.
 */
#include "art/sets/patterns.h"

#include "engine/core/random.h"

namespace art {

using namespace engine;

namespace {

void DrawPlank(Sketch& sketch, Vec2 corner, Color wood, int seed) {
  constexpr Color kGrain{.84f, .69f, .54f, .24f};
  // The seed fixes the grain, so copies of a plank drawn with the same seed match line for line.
  Rng rng(seed);
  sketch.Save().Box(corner + 2.f, {508, 124}, 9).Fill(wood).Clip();
  for (float y = 8; y < 128; y += 14) {
    const Vec2 from = corner + Vec2(rng.Range(-80, 380), y);
    const float length = rng.Range(120, 320);
    const Vec2 sway{rng.Range(-9, 9), rng.Range(-9, 9)};
    sketch.MoveTo(from)
        .CurveTo(from + Vec2(length / 3, sway.x), from + Vec2(length * 2 / 3, sway.y), from + Vec2(length, 0))
        .Stroke(wood * kGrain, rng.Range(2, 5));
  }
  sketch.Box(corner + 3.f, {506, 122}, 9).Stroke(Rgb(0xFFF0D8, .45f), 4).Restore();
}

}  // namespace

TexturePtr DrawTexture(IVec2 pixels, const std::function<void(Sketch&)>& draw, bool repeats) {
  Sketch sketch(pixels);
  draw(sketch);
  return std::make_shared<Texture>(sketch.ToBitmap(), TextureOptions{.repeats = repeats});
}

TexturePtr TilePattern(Color grout, Color even, Color odd) {
  const auto draw = [&](Sketch& sketch) {
    sketch.Flood(grout);
    for (int i = 0; i < 4; ++i) {
      const Vec2 corner = Vec2(i % 2, i / 2) * 128.f + 3.f;
      const Ink cushion =
          Ink::Linear(corner, corner + Vec2(0, 122),
                      {{0, kWhite.WithAlpha(.5f)}, {.5f, kWhite.WithAlpha(0)}, {1, Rgb(0x2060A0, .12f)}});
      // Tiles 0 and 3 share a colour, which makes a checkerboard. Each leaves 3 pixels of its 128
      // free on every side, so the grout is 6 wide, across the seam too.
      sketch.Box(corner, Vec2(122), 16).Fill(i % 3 == 0 ? even : odd);
      sketch.Box(corner + 2.f, Vec2(118), 14).Stroke(cushion, 5);
    }
  };
  return DrawTexture({256, 256}, draw, true);
}

TexturePtr PlankPattern(Color wood) {
  constexpr Color kShades[] = {{1, 1, 1}, {.975f, .93f, .885f}, {1, 1.03f, 1.07f}, {.965f, .91f, .85f}};
  const auto draw = [&](Sketch& sketch) {
    sketch.Flood(wood * Color{.85f, .75f, .65f});
    for (int row = 0; row < 4; ++row) {
      // A second copy 512 pixels to the left brings back what runs off the right edge. Row 1
      // starts at 3 * 128 + 40 = 424, and its copy at -88.
      for (const int wrap : {-512, 0})
        DrawPlank(sketch, Vec2(row * 3 % 4 * 128 + 40 + wrap, row * 128), wood * kShades[row], row);
    }
  };
  return DrawTexture({512, 512}, draw, true);
}

TexturePtr StripePattern(Color ground, Color stripe) {
  const auto draw = [&](Sketch& sketch) { sketch.Flood(ground).Box({16, 0}, {32, 64}).Fill(stripe); };
  return DrawTexture({64, 64}, draw, true);
}

TexturePtr DotPattern(Color ground, Color dot) {
  const auto draw = [&](Sketch& sketch) { sketch.Flood(ground).Circle({32, 32}, 14).Circle({96, 96}, 14).Fill(dot); };
  return DrawTexture({128, 128}, draw, true);
}

TexturePtr GinghamPattern(Color ground, Color band) {
  const auto draw = [&](Sketch& sketch) {
    sketch.Flood(ground).Box({16, 0}, {32, 64}).Fill(band.WithAlpha(.5f));
    // Where the bands cross, the two half-opaque coats add up to 1 - .5 * .5 = 75% of the band's
    // colour.
    sketch.Box({0, 16}, {64, 32}).Fill(band.WithAlpha(.5f));
  };
  return DrawTexture({64, 64}, draw, true);
}

}  // namespace art
