#include "game/meta/scratch_card/scratch_card_art.h"

#include "art/palette.h"
#include "engine/core/random.h"
#include "engine/render/sketch.h"

namespace Scratcher_Meta {

using namespace engine;

namespace {

constexpr float kBox = 100;    // each picture is drawn in a box of this size about its middle
constexpr float kSticker = 9;  // the white border

Ink Shine(Color light, Color dark) { return Ink::Vertical(-kBox * .4f, kBox * .4f, light, dark); }

void Cherries(Sketch& sketch) {
  const auto stems = [](Sketch& s, const Ink& ink) {
    s.MoveTo({-14, 12})
        .CurveTo({-10, -12}, {0, -30}, {10, -36})
        .MoveTo({18, 16})
        .CurveTo({16, -8}, {12, -24}, {10, -36});
    s.Stroke(ink, 6);
  };
  stems(sketch, kWhite);
  sketch.Stroke(kWhite, 6 + kSticker * 2);
  for (const Vec2& at : {Vec2(-16, 22), Vec2(18, 26)}) sketch.Circle(at, 19).Stroke(kWhite, kSticker * 2);
  stems(sketch, Rgb(0x3FA82E));
  sketch.Ellipse({18, -34}, {14, 7}).Fill(Rgb(0x5BD23E));
  for (const Vec2& at : {Vec2(-16, 22), Vec2(18, 26)}) {
    sketch.Circle(at, 19).Fill(Shine(Rgb(0xFF6B7E), Rgb(0xD8143A)));
    sketch.Circle(at + Vec2(-7, -7), 5).Fill(Rgb(0xFFFFFF, .85f));
  }
}

void Gem(Sketch& sketch) {
  const std::vector<Vec2> outline{{-36, -14}, {-20, -32}, {20, -32}, {36, -14}, {0, 36}};
  sketch.Polygon(outline).Stroke(kWhite, kSticker * 2).Fill(kWhite);
  sketch.Polygon(outline).Fill(Shine(Rgb(0x8FE6FF), Rgb(0x1F7BFF)));
  sketch.Polygon({{-36, -14}, {36, -14}, {0, 36}}).Fill(Rgb(0x2D8CFF, .55f));
  sketch.Polygon({{-20, -32}, {-8, -14}, {0, -32}}).Fill(Rgb(0xFFFFFF, .6f));
  sketch.Polygon({{-10, -14}, {10, -14}, {0, 28}}).Fill(Rgb(0xFFFFFF, .3f));
}

void Clover(Sketch& sketch) {
  const auto leaves = [](Sketch& s) {
    for (const Vec2& at : {Vec2(0, -17), Vec2(17, 0), Vec2(0, 17), Vec2(-17, 0)}) s.Circle(at, 17);
  };
  leaves(sketch);
  sketch.Stroke(kWhite, kSticker * 2).Fill(kWhite);
  sketch.MoveTo({4, 10}).CurveTo({10, 24}, {16, 32}, {24, 38}).Stroke(kWhite, 6 + kSticker * 2);
  sketch.MoveTo({4, 10}).CurveTo({10, 24}, {16, 32}, {24, 38}).Stroke(Rgb(0x2E9B3A), 6);
  leaves(sketch);
  sketch.Fill(Shine(Rgb(0x8BEA5A), Rgb(0x2FA84A)));
  sketch.Circle({0, 0}, 6).Fill(Rgb(0xC8FFA0));
}

void Bell(Sketch& sketch) {
  const auto body = [](Sketch& s) {
    s.MoveTo({-30, 22}).CurveTo({-26, 8}, {-26, -30}, {0, -32}).CurveTo({26, -30}, {26, 8}, {30, 22}).Close();
  };
  body(sketch);
  sketch.Stroke(kWhite, kSticker * 2).Fill(kWhite);
  sketch.Circle({0, 28}, 8).Stroke(kWhite, kSticker * 2);
  sketch.Circle({0, 28}, 8).Fill(Rgb(0xE08A10));
  body(sketch);
  sketch.Fill(Shine(Rgb(0xFFF07A), Rgb(0xF5A212)));
  sketch.Box({-32, 18}, {64, 10}, 5).Fill(Rgb(0xE8920E));
  sketch.Ellipse({-12, -12}, {5, 11}).Fill(Rgb(0xFFFFFF, .7f));
  sketch.Circle({0, -34}, 5).Fill(Rgb(0xE8920E));
}

void Heart(Sketch& sketch) {
  const auto shape = [](Sketch& s) {
    s.MoveTo({0, 30}).CurveTo({-52, -4}, {-22, -48}, {0, -18}).CurveTo({22, -48}, {52, -4}, {0, 30});
  };
  shape(sketch);
  sketch.Stroke(kWhite, kSticker * 2).Fill(kWhite);
  shape(sketch);
  sketch.Fill(Shine(Rgb(0xFF8FB8), Rgb(0xF0306E)));
  sketch.Ellipse({-16, -14}, {7, 5}).Fill(Rgb(0xFFFFFF, .75f));
}

void Star(Sketch& sketch) {
  sketch.Star({0, 2}, 5, 38, 19).Stroke(kWhite, kSticker * 2).Fill(kWhite);
  sketch.Star({0, 2}, 5, 38, 19).Fill(Shine(Rgb(0xFFF27A), Rgb(0xFFAE1E)));
  sketch.Star({0, 2}, 5, 19, 10).Fill(Rgb(0xFFFBD0, .7f));
}

struct Drawing {
  const char* name;
  void (*draw)(Sketch& sketch);
};

constexpr Drawing kDrawings[] = {{"Cherries", Cherries}, {"Gem", Gem},     {"Clover", Clover},
                                 {"Bell", Bell},         {"Heart", Heart}, {"Star", Star}};

}  // namespace

std::vector<std::shared_ptr<const ScratcherItems>> MakeCardItems(float size) {
  std::vector<std::shared_ptr<const ScratcherItems>> items;
  for (const Drawing& drawing : kDrawings) {
    auto icon = ui::MakeSprite(Vec2(size), [size, draw = drawing.draw](Sketch& sketch) {
      sketch.Translate(Vec2(size / 2)).Scale(Vec2(size / kBox));
      draw(sketch);
    });
    items.push_back(std::make_shared<const ScratcherItems>(ScratcherItems{drawing.name, std::move(icon)}));
  }
  return items;
}

ui::SpritePtr DirtyFaceSprite(Vec2 size, int seed) {
  return ui::MakeSprite(size, [size, seed](Sketch& sketch) {
    Rng rng(static_cast<uint64_t>(seed) + 77);
    const float corner = size.x * .16f;
    sketch.Box({0, 0}, size, corner).Fill(Ink::Vertical(0, size.y, Rgb(0x9A6A45), Rgb(0x6B4224)));
    sketch.Save().Box({0, 0}, size, corner).Clip();
    // Smears, then lumpy clods, then grit: round splats alone would read as polka dots.
    for (int i = 0; i < 9; ++i) {
      const Vec2 from{rng.Range(-.1f, 1.1f) * size.x, rng.Range(0, size.y)};
      const Vec2 to = from + Vec2(rng.Range(.3f, .7f), rng.Range(-.25f, .25f)) * size.x;
      const Vec2 bend = Lerp(from, to, .5f) + Vec2(0, rng.Range(-.15f, .15f) * size.y);
      const Color mud = Lerp(Rgb(0x4E2C14), Rgb(0xA87446), rng.Value());
      sketch.MoveTo(from).CurveTo(bend, bend, to).Stroke(mud.WithAlpha(.55f), rng.Range(.08f, .18f) * size.x);
    }
    for (int i = 0; i < 14; ++i) {
      const Vec2 at{rng.Range(0, size.x), rng.Range(0, size.y)};
      const float radius = rng.Range(.05f, .13f) * size.x;
      std::vector<Vec2> clod;
      for (int corner = 0; corner < 9; ++corner) {
        const float angle = kTau * static_cast<float>(corner) / 9;
        clod.push_back(at + Vec2(std::cos(angle), std::sin(angle) * .75f) * radius * rng.Range(.65f, 1.2f));
      }
      sketch.Polygon(clod).Fill(Lerp(Rgb(0x4A2812), Rgb(0x8E5E36), rng.Value()));
      sketch.Circle(at - Vec2(radius * .3f), radius * .25f).Fill(Rgb(0xD9AE7E, .45f));
    }
    for (int i = 0; i < 70; ++i) {
      const Vec2 at{rng.Range(0, size.x), rng.Range(0, size.y)};
      sketch.Circle(at, rng.Range(1.5f, 4)).Fill(Rgb(rng.Chance(.5f) ? 0x3E2410 : 0xC9A070, .8f));
    }
    sketch.Box({size.x * .08f, size.y * .06f}, {size.x * .84f, size.y * .14f}, size.y * .07f).Fill(Rgb(0xFFFFFF, .12f));
    sketch.Restore();
    sketch.Box({3, 3}, size - Vec2(6), corner).Stroke(Rgb(0x4A2A12, .6f), 6);
  });
}

}  // namespace Scratcher_Meta
