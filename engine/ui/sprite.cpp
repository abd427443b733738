/*
 * Keeps up to four rasters of a drawn sprite, each made when first asked for at the window's
 * density times a power of two, and drops them all once that density changes. A sprite that wraps
 * a texture skips this and hands the texture out as it is.
 */
#include "engine/ui/sprite.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ui/atlas.h"

namespace engine::ui {
namespace {

constexpr int kOwnLevel = 2;
/// How far past a level's density, in octaves, a sprite is stretched before it takes the next.
constexpr float kStretchAllowed = .35f;
constexpr float kLargestDoubledSide = 384;  // pixels

}  // namespace

Sprite::Sprite(Vec2 size, std::function<void(Sketch&)> draw, Slices slices)
    : _size(size), _draw(std::move(draw)), _slices(slices) {}

Sprite::Sprite(TexturePtr texture) : _size(texture ? texture->Size() : IVec2(1)), _texture(std::move(texture)) {}

Sprite::~Sprite() = default;

Patch Sprite::PatchFor(float scale) const {
  if (!_draw) return {_texture.get()};
  if (_density != Screen::PixelsPerUnit()) _levels = {};
  _density = Screen::PixelsPerUnit();

  const float finest = std::max(_size.x, _size.y) * _density <= kLargestDoubledSide ? 1 : 0;
  // At scale 1.2, log2 gives .26, less .35 is -.09, which rounds up to octave 0; at 1.5 it is .23,
  // so octave 1, unless the sprite is too large to be doubled.
  const float octave = std::clamp(std::ceil(std::log2(std::max(scale, .01f)) - kStretchAllowed), -2.f, finest);
  std::unique_ptr<AtlasRegion>& region = _levels[kOwnLevel + static_cast<int>(octave)];
  if (!region) {
    Sketch sketch(_size, _density * std::exp2(octave));
    Guarded("drawing a sprite", [&] { _draw(sketch); });
    region = std::make_unique<AtlasRegion>(sketch.ToBitmap());
  }
  return region->GetPatch();
}

Bitmap Sprite::Render(float pixelsPerUnit) const {
  if (!_draw) return {};
  Sketch sketch(_size, pixelsPerUnit);
  Guarded("drawing a sprite", [&] { _draw(sketch); });
  return sketch.ToBitmap();
}

}  // namespace engine::ui
