#include "engine/render/bitmap.h"

#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr int kAlphaChannel = 3;

Bitmap::Pixel WithStraightAlpha(Bitmap::Pixel pixel) {
  if (pixel.a == 0 || pixel.a == 255) return pixel;
  return {glm::min((glm::ivec3(pixel) * 255 + pixel.a / 2) / int{pixel.a}, 255), pixel.a};
}

}  // namespace

void Bitmap::FlipRows() {
  if (pixels.empty()) return;
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + size.x, &At(0, size.y - 1 - y));
}

Bitmap Bitmap::Resized(IVec2 newSize) const {
  Bitmap resized(newSize);
  if (pixels.empty() || resized.pixels.empty()) return resized;
  stbir_resize_uint8_generic(&pixels[0].r, size.x, size.y, 0, &resized.pixels[0].r, newSize.x, newSize.y, 0, kChannels,
                             kAlphaChannel, STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT,
                             STBIR_COLORSPACE_LINEAR, nullptr);
  return resized;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  std::vector<Pixel> straight(pixels.size());
  std::ranges::transform(pixels, straight.begin(), WithStraightAlpha);
  if (straight.empty() || !stbi_write_png(file.c_str(), size.x, size.y, kChannels, straight.data(), 0)) {
    throw std::runtime_error("Cannot write the picture " + file.string());
  }
}

}  // namespace engine
