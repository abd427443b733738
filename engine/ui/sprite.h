#pragma once

#include <functional>
#include <memory>

#include "engine/render/sketch.h"
#include "engine/render/texture.h"

namespace engine::ui {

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

  Vec2 Size() const;
};

using SpritePtr = std::shared_ptr<const Sprite>;

inline SpritePtr MakeSprite(Vec2 size, std::function<void(Sketch&)> draw, Slices slices = {}) {
  return std::make_shared<Sprite>(size, std::move(draw), slices);
}
inline SpritePtr MakeSprite(TexturePtr texture) { return std::make_shared<Sprite>(std::move(texture)); }

}  // namespace engine::ui
