/*
 * Draws one coat of a glyph in white and shares the result among equal requests, keyed by the
 * glyph's address and the exact size, shift, spread and drop. Only a miss adds to the pixel count,
 * and a miss that finds the count over the limit sweeps before it draws.
 */
#include "engine/ui/glyph_cache.h"

#include <map>
#include <tuple>

namespace engine::ui {
namespace {

constexpr size_t kPixelsBetweenSweeps = 150'000;

struct Cache {
  using Key = std::tuple<const Glyph*, float, float, float, float>;

  std::map<Key, std::shared_ptr<const GlyphImage>> images;
  size_t pixelsSinceSweep = 0;
};

}  // namespace

std::shared_ptr<const GlyphImage> RasterizeGlyph(const Glyph& glyph, LetterCoat coat, float pixelSize, float shift) {
  static Cache& cache = *new Cache;
  const Cache::Key key{&glyph, pixelSize, shift, coat.spread, coat.drop};
  if (const auto found = cache.images.find(key); found != cache.images.end()) return found->second;

  if (cache.pixelsSinceSweep > kPixelsBetweenSweeps) {
    // A count of 1 means that the cache is the sole holder; images still held elsewhere survive
    // the sweep.
    std::erase_if(cache.images, [](const auto& entry) { return entry.second.use_count() == 1; });
    cache.pixelsSinceSweep = 0;
  }
  // The clear pixel all round keeps its edges smooth when it is turned or scaled.
  const Area ink = coat.BoundsOf(glyph);
  const Area box{glm::floor(ink.min * pixelSize + Vec2(shift, 0)) - 1.f,
                 glm::ceil(ink.max * pixelSize + Vec2(shift, 0)) + 1.f};
  Sketch sketch(box.Size());
  coat.Paint(sketch, glyph, {shift - box.min.x, box.max.y}, pixelSize, kWhite);
  const Bitmap bitmap = sketch.ToBitmap();
  cache.pixelsSinceSweep += bitmap.pixels.size();
  return cache.images[key] = std::shared_ptr<const GlyphImage>(new GlyphImage{AtlasRegion(bitmap), box});
}

}  // namespace engine::ui
