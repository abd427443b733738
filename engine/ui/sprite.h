#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/render/sketch.h"
#include "engine/render/texture.h"

namespace engine::ui {

class AtlasRegion;
struct Patch;

/// The margins of a nine-slice sprite, which keep their size when it is stretched.
struct Slices {
  float left = 0, top = 0, right = 0, bottom = 0;
};

/// A picture for the UI. One made from a drawing is drawn when first shown, at the window's own density and again when
/// that changes, so it is sharp at any size and costs nothing until then. Small ones share an atlas.
class Sprite {
 public:
  /// `size` is in screen units, and is the size of the sketch that `draw` gets.
  Sprite(Vec2 size, std::function<void(Sketch&)> draw, Slices slices = {});
  /// Shows a texture as it is: a render texture, a thumbnail.
  explicit Sprite(TexturePtr texture);
  ~Sprite();

  Vec2 Size() const { return _size; }
  const Slices& GetSlices() const { return _slices; }
  bool IsSliced() const { return _slices.left + _slices.top + _slices.right + _slices.bottom > 0; }

  /// For drawing: its texels, fit to be shown at `scale` times its own size.
  Patch PatchFor(float scale) const;
  /// Draws it afresh at that density, for showing it outside the UI: on a model, say. Empty for one that shows a
  /// texture.
  Bitmap Render(float pixelsPerUnit) const;

 private:
  Vec2 _size;
  std::function<void(Sketch&)> _draw;
  Slices _slices;
  TexturePtr _texture;
  mutable float _density = 0;
  mutable std::array<std::unique_ptr<AtlasRegion>, 4> _levels;  // at a quarter, half, one and two times the density
};

using SpritePtr = std::shared_ptr<const Sprite>;

inline SpritePtr MakeSprite(Vec2 size, std::function<void(Sketch&)> draw, Slices slices = {}) {
  return std::make_shared<Sprite>(size, std::move(draw), slices);
}
inline SpritePtr MakeSprite(TexturePtr texture) { return std::make_shared<Sprite>(std::move(texture)); }

}  // namespace engine::ui
