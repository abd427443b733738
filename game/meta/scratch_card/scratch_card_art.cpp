/*
 * Draws the card's sprites from vector paths: six sticker pictures, the mud over a cell and the
 * pocket behind a picture. Each picture function paints about the origin in a 100-unit box, and
 * MakeCardItems moves and scales that box onto a sprite of the asked size. Layers go down from
 * back to front, so the white border comes first and the colours then cover its inner half. The
 * mud's shapes come from a seed, so cells can look different.
 */
#include "game/meta/scratch_card/scratch_card_art.h"

#include "art/palette.h"
#include "engine/core/random.h"
#include "engine/render/sketch.h"

namespace Scratcher_Meta {

using namespace engine;

namespace {

constexpr float kBox = 100;         // each picture is drawn in a box of this size about its middle
constexpr float kSticker = 9;       // the white border
// The sprite grows by this factor about its middle, so it has .58 of the cell's size on each side
// where the cell itself has .5.
constexpr float kMudReach = 1.16f;  // a heap of mud bulges this far over its cell

// Wet mud, from the look's (.075, .028, .012) to (.29, .125, .042) in linear light, and a little lighter on its tops.
const Color kMudDeep = Rgb(0x3A2112);
const Color kMudDark = Rgb(0x4F2E19);
const Color kMudMid = Rgb(0x7A4D2A);
const Color kMudLight = Rgb(0xA06C3C);

// The gradient is fixed to the box and not to the shape, running from y = -40 to y = 40. A cherry
// whose top is at y = 3 therefore starts a little past halfway, (3 + 40) / 80 = .54, towards the
// dark colour.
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
  // Strokes the same stems again, wider: 6 + 18 = 24 units leave 9 of white on either side of the
  // 6-unit green stem. The white of stems and fruit must all be down before any colour, or one
  // part's border would cut across another's picture.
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
  // A stroke lies half inside its outline, so twice kSticker is needed to show kSticker outside
  // it. The fill closes the middle that the stroke leaves open.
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
  // The stem goes in before the green leaves, which then hide its upper end: (4, 10) lies inside
  // the lower leaf.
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
  // Painted after the clapper, so that the body and the band, which reaches down to y = 28, hide
  // the clapper's upper half.
  body(sketch);
  sketch.Fill(Shine(Rgb(0xFFF07A), Rgb(0xF5A212)));
  sketch.Box({-32, 18}, {64, 10}, 5).Fill(Rgb(0xE8920E));
  sketch.Ellipse({-12, -12}, {5, 11}).Fill(Rgb(0xFFFFFF, .7f));
  // The knob needs no border of its own: it ends at y = -39, within the body's white, which
  // reaches -32 - 9 = -41.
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

// The order here is the order of the items, and the names become their itemName. A card of nine
// cells needs at least four entries, since three kinds beside the prize, twice each, just fill the
// six cells left over.
constexpr Drawing kDrawings[] = {{"Cherries", Cherries}, {"Gem", Gem},     {"Clover", Clover},
                                 {"Bell", Bell},         {"Heart", Heart}, {"Star", Star}};

}  // namespace

std::vector<std::shared_ptr<const ScratcherItems>> MakeCardItems(float size) {
  std::vector<std::shared_ptr<const ScratcherItems>> items;
  for (const Drawing& drawing : kDrawings) {
    // Size and function pointer are captured by value, so the drawing does not depend on this
    // loop's variables. With a size of 172 the scale is 1.72, and the box's middle lands at (86,
    // 86).
    auto icon = ui::MakeSprite(Vec2(size), [size, draw = drawing.draw](Sketch& sketch) {
      sketch.Translate(Vec2(size / 2)).Scale(Vec2(size / kBox));
      draw(sketch);
    });
    // Each item is an object of its own, which matters because the deal tells items apart by
    // pointer and not by name.
    items.push_back(std::make_shared<const ScratcherItems>(ScratcherItems{drawing.name, std::move(icon)}));
  }
  return items;
}

ui::SpritePtr DirtyFaceSprite(Vec2 size, int seed) {
  return ui::MakeSprite(size * kMudReach, [size, seed](Sketch& sketch) {
    // The generator is local and seeded anew for each drawing. All the shapes below draw from it
    // in turn, so adding or moving one draw changes everything that follows it.
    Rng rng(static_cast<uint64_t>(seed) + 77);
    const Vec2 middle = size * kMudReach / 2.f, half = size / 2.f;
    // The heap: the cell's square, swollen by lumps all round its edge so that clods break its outline.
    std::vector<std::pair<Vec2, float>> lumps;
    for (int i = 0; i < 16; ++i) {
      // The shift of up to .3 of a step keeps neighbouring lumps at least .4 of a step, or 9
      // degrees, apart, so the ring has no large gaps.
      const float angle = kTau * (static_cast<float>(i) + rng.Range(-.3f, .3f)) / 16;
      const Vec2 out(std::cos(angle), std::sin(angle));
      // Dividing by the larger component moves the point from a circle onto a square: at 45
      // degrees (.71, .71) becomes (1, 1). On a square cell a lump then reaches at most .42 + .13
      // = .55 of the size from the middle, against the sprite's .58.
      const Vec2 edge = out / std::max(std::abs(out.x), std::abs(out.y)) * half * .84f;
      lumps.emplace_back(middle + edge, rng.Range(.08f, .13f) * size.x);  // all inside the sprite
    }
    // Only builds the path, and the caller fills or clips it. Box and lumps share one path, so a
    // translucent ink does not darken where they overlap.
    const auto heap = [&](Vec2 shift, float grow) {
      sketch.Box(middle - half * .92f + shift, size * .92f, size.x * .2f);
      for (const auto& [at, radius] : lumps) sketch.Circle(at + shift, radius + grow);
    };
    heap({0, size.y * .05f}, 2);  // its shadow on the cell
    sketch.Fill(Rgb(0x27307E, .28f));
    heap({0, size.y * .03f}, 0);  // its wet underside, for thickness
    sketch.Fill(kMudDeep);
    heap({0, 0}, 0);
    sketch.Fill(Ink::Linear(middle - half, middle + half, {{0, kMudLight}, {.55f, kMudMid}, {1, kMudDark}}));

    // Clods on top, each lit from the upper left, with a wet glint.
    sketch.Save();
    // The clip is needed because a clod's middle may be .52 of the size out and its corners nearly
    // .14 further, beyond the heap and even the sprite.
    heap({0, 0}, 0);
    sketch.Clip();
    for (int i = 0; i < 22; ++i) {
      const Vec2 at = middle + Vec2(rng.Range(-.52f, .52f), rng.Range(-.52f, .52f)) * size;
      const float radius = rng.Range(.05f, .12f) * size.x;
      std::vector<Vec2> clod;
      for (int corner = 0; corner < 10; ++corner) {
        const float angle = kTau * static_cast<float>(corner) / 10;
        // Each corner gets its own distance, for a ragged outline, and the height is flattened to
        // .8.
        clod.push_back(at + Vec2(std::cos(angle), std::sin(angle) * .8f) * radius * rng.Range(.75f, 1.15f));
      }
      sketch.Polygon(clod).Fill(Ink::Radial(at - Vec2(radius * .4f), radius * 1.6f,
                                            {{0, Lerp(kMudMid, kMudLight, .6f)}, {.6f, kMudMid}, {1, kMudDeep}}));
      sketch.Ellipse(at - Vec2(radius * .38f, radius * .42f), Vec2(radius * .3f, radius * .16f))
          .Fill(Rgb(0xFFF2E0, rng.Range(.35f, .6f)));
    }
    // Grit, and two long wet streaks where the mud runs.
    for (int i = 0; i < 80; ++i) {
      const Vec2 at = middle + Vec2(rng.Range(-.55f, .55f), rng.Range(-.55f, .55f)) * size;
      sketch.Circle(at, rng.Range(1.5f, 3.5f)).Fill(rng.Chance(.5f) ? kMudDeep : Rgb(0xD9B07A, .7f));
    }
    for (int i = 0; i < 2; ++i) {
      // Starting left of the middle leaves room for the streak's run of .3 to the right, so it
      // ends at most .2 past the middle.
      const Vec2 from = middle + Vec2(rng.Range(-.4f, -.1f), rng.Range(-.4f, .1f)) * size;
      sketch.MoveTo(from)
          .CurveTo(from + Vec2(.1f, -.06f) * size, from + Vec2(.2f, -.02f) * size, from + Vec2(.3f, .04f) * size)
          .Stroke(Rgb(0xFFFFFF, .22f), size.x * .025f);
    }
    sketch.Restore();
  });
}

ui::SpritePtr CellWellSprite(Vec2 size) {
  return ui::MakeSprite(size, [size](Sketch& sketch) {
    const float corner = size.x * .2f;
    sketch.Box({0, 0}, size, corner).Fill(Ink::Vertical(0, size.y, Rgb(0xC9D8F5), Rgb(0xEEF4FF)));
    // Sunk: the rim above casts a shade down into the pocket, and its bottom edge catches the light.
    sketch.Save().Box({0, 0}, size, corner).Clip();
    sketch.Box({0, 0}, {size.x, size.y * .22f})
        .Fill(Ink::Vertical(0, size.y * .22f, Rgb(0x5A6AB8, .35f), Rgb(0x5A6AB8, 0)));
    sketch.Ellipse({size.x / 2, size.y * .84f}, {size.x * .3f, size.y * .07f}).Fill(Rgb(0x27307E, .16f));
    sketch.Restore();
    // Inset by half the stroke's width, so that the 4-unit rim ends exactly at the sprite's edge
    // and is not cut off.
    sketch.Box({2, 2}, size - Vec2(4), corner).Stroke(Ink::Vertical(0, size.y, Rgb(0x8FA3DA), kWhite), 4);
  });
}

}  // namespace Scratcher_Meta
