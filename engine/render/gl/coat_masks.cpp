/*
 * Keeps a texture for each coat that holds its mask together with values worked out from
 * neighbouring texels, and after the first full upload sends only the part that was painted.
 */
#include "engine/render/gl/coat_masks.h"

#include <algorithm>

namespace engine::gl {

std::vector<uint8_t> Surroundings(std::span<const uint8_t> mask, IVec2 size, int reach, Paintable::TexelBox box) {
  const auto at = [&](int x, int y) -> int {
    // Clamping repeats the border texels, so neighbours beyond the mask's edge read as the edge
    // itself.
    return mask[std::clamp(y, 0, size.y - 1) * size.x + std::clamp(x, 0, size.x - 1)];
  };
  std::vector<uint8_t> texels;
  texels.reserve(static_cast<size_t>((box.end.x - box.min.x) * (box.end.y - box.min.y)) * 4);
  for (int y = box.min.y; y < box.end.y; ++y) {
    for (int x = box.min.x; x < box.end.x; ++x) {
      const int right = at(x + reach, y), left = at(x - reach, y), up = at(x, y + reach), down = at(x, y - reach);
      texels.push_back(static_cast<uint8_t>(at(x, y)));
      texels.push_back(static_cast<uint8_t>((right + left + up + down + 2) / 4));
      // Maps a difference of -255 to 255 onto 0 to 255, with level ground at 128; right 200 and
      // left 100 give 178.
      texels.push_back(static_cast<uint8_t>((right - left + 256) / 2));
      texels.push_back(static_cast<uint8_t>((up - down + 256) / 2));
    }
  }
  return texels;
}

void CoatMasks::Bind(Unit unit, Paintable& coat) {
  Mask& mask = _masks[coat];
  Paintable::TexelBox changed = coat.TakeChanges();
  // glTexStorage2D fixes a texture's size, so a new or resized coat gets a new texture object and
  // a full upload.
  if (std::exchange(mask.size, coat.Size()) != coat.Size()) {
    AllocateTexture(unit, mask.texture.emplace(), GL_RGBA8, mask.size);
    changed = {IVec2(0), mask.size};
  }
  BindTexture(unit, *mask.texture);
  if (changed.end.x <= changed.min.x || changed.end.y <= changed.min.y) return;

  // What a texel holds depends on those around it.
  const int reach = ReachOf(coat);
  // A change from x 10 to 12 with a reach of 3 rewrites 7 to 15, cut off at the mask's edges.
  changed = {glm::max(changed.min - reach, IVec2(0)), glm::min(changed.end + reach, mask.size)};
  const IVec2 extent = changed.end - changed.min;
  const std::vector<uint8_t> texels = Surroundings(coat.Mask(), mask.size, reach, changed);
  glTexSubImage2D(GL_TEXTURE_2D, 0, changed.min.x, changed.min.y, extent.x, extent.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  texels.data());
}

}  // namespace engine::gl
