#include "engine/render/gl/coat_masks.h"

namespace engine::gl {

void CoatMasks::Bind(Unit unit, Paintable& coat) {
  Mask& mask = _masks[coat];
  Paintable::TexelBox changed = coat.TakeChanges();
  if (std::exchange(mask.size, coat.Size()) != coat.Size()) {
    AllocateTexture(unit, mask.texture.emplace(), GL_R8, mask.size);
    changed = {IVec2(0), mask.size};
  }
  BindTexture(unit, *mask.texture);

  const IVec2 extent = changed.end - changed.min;
  if (extent.x <= 0 || extent.y <= 0) return;
  glPixelStorei(GL_UNPACK_ROW_LENGTH, mask.size.x);
  glTexSubImage2D(GL_TEXTURE_2D, 0, changed.min.x, changed.min.y, extent.x, extent.y, GL_RED, GL_UNSIGNED_BYTE,
                  &coat.Mask()[changed.min.y * mask.size.x + changed.min.x]);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace engine::gl
