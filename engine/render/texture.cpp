/*
 * Keeps a picture with its bottom row first and records the rows that patches have changed as a
 * single span.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

namespace engine {

Texture::Texture(Bitmap bitmap, TextureOptions options)
    : _size(bitmap.size), _options(options), _flipped(std::move(bitmap)) {
  _flipped.FlipRows();
}

Texture::Texture(IVec2 size) : _size(glm::max(size, 1)) {}

Texture::~Texture() = default;

void Texture::Update(IVec2 topLeft, const Bitmap& patch) {
  const IVec2 first = glm::max(topLeft, 0);
  const IVec2 end = glm::min(topLeft + patch.size, _flipped.size);
  if (first.x >= end.x || first.y >= end.y) return;
  for (int y = first.y; y < end.y; ++y) {
    std::copy_n(&patch.At(first.x - topLeft.x, y - topLeft.y), end.x - first.x, &_flipped.At(first.x, _size.y - 1 - y));
  }
  // Equal bounds mean that nothing is stale. In a picture 100 rows high, a patch over rows 10 to
  // 19 marks 80 up to, but not including, 90.
  const bool wasFresh = _firstStaleRow == _endStaleRow;
  _firstStaleRow = std::min(wasFresh ? _size.y : _firstStaleRow, _size.y - end.y);
  _endStaleRow = std::max(wasFresh ? 0 : _endStaleRow, _size.y - first.y);
}

}  // namespace engine
