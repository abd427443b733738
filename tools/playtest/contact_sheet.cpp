/*
 * Lays strips of screenshots out in a near-square grid and renders the page as one bitmap. Shots
 * are shrunk as they are added, so drawing only has to place them. Every cell takes its size from
 * the first strip's first shot and shot count, so the strips are expected to match it.
 */
#include "tools/playtest/contact_sheet.h"

#include "engine/render/sketch.h"

namespace playtest {

using namespace engine;

namespace {

constexpr int kShotWidth = 270;
constexpr float kGap = 6;
constexpr float kMargin = 14;
constexpr float kLabelHeight = 36;
constexpr float kCornerRadius = 12;
constexpr Color kPaper = Rgb(0x1C2440);

}  // namespace

void ContactSheet::AddStrip(std::string label, const std::vector<Bitmap>& shots) {
  Strip& strip = _strips.emplace_back(Strip{std::move(label)});
  for (const Bitmap& shot : shots) {
    // Multiplies before dividing, so that whole-number sizes keep their proportions: 540x960
    // becomes 270x480.
    strip.shots.push_back(shot.Resized({kShotWidth, kShotWidth * shot.size.y / shot.size.x}));
  }
}

Bitmap ContactSheet::Draw() const {
  const Vec2 shotSize = _strips.at(0).shots.at(0).size;
  const float shotsPerStrip = static_cast<float>(_strips[0].shots.size());
  const Vec2 stripSize(shotsPerStrip * (shotSize.x + kGap) - kGap, kLabelHeight + shotSize.y);
  const int count = static_cast<int>(_strips.size());
  // Five strips give 2 columns, as the root 2.24 rounds down, and (5 + 1) / 2 = 3 rows.
  const int columns = static_cast<int>(std::lround(std::sqrt(count)));
  const Vec2 grid(columns, (count + columns - 1) / columns);

  // Each cell brings one margin; the extra one closes the far edges.
  Sketch sketch(grid * (stripSize + kMargin) + kMargin);
  sketch.Flood(kPaper);
  for (int i = 0; i < count; ++i) {
    const Vec2 corner = Vec2(i % columns, i / columns) * (stripSize + kMargin) + kMargin;
    sketch.Text(_strips[i].label, corner + Vec2(stripSize.x, kLabelHeight - kGap) / 2.f, 24).Fill(kWhite);
    Vec2 place = corner + Vec2(0, kLabelHeight);
    for (const Bitmap& shot : _strips[i].shots) {
      sketch.Save().Box(place, shotSize, kCornerRadius).Clip().Draw(shot, place, shotSize).Restore();
      place.x += shotSize.x + kGap;
    }
  }
  return sketch.ToBitmap();
}

}  // namespace playtest
