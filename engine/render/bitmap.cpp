/*
 * Converts between bitmaps with alpha multiplied in and PNG bytes, whose colours are straight:
 * `FromPng` multiplies, `ToPng` divides, and `SavePng` writes what `ToPng` gives. Flipping and
 * resizing work on the multiplied form directly.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr int kAlphaChannel = 3;

Bitmap::Pixel WithStraightAlpha(Bitmap::Pixel pixel) {
  if (pixel.a == 0 || pixel.a == 255) return pixel;
  // Rounds to nearest: 64 at alpha 128 becomes (16320 + 64) / 128 = 128. The cap keeps a colour
  // greater than its alpha within a byte.
  return {glm::min((glm::ivec3(pixel) * 255 + pixel.a / 2) / int{pixel.a}, 255), pixel.a};
}

}  // namespace

void Bitmap::FlipRows() {
  if (pixels.empty()) return;
  // With an odd height the middle row stays put: of 5 rows, 0 and 4 change places, then 1 and 3.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + size.x, &At(0, size.y - 1 - y));
}

Bitmap Bitmap::Resized(IVec2 newSize) const {
  Bitmap resized(newSize);
  if (pixels.empty() || resized.pixels.empty()) return resized;
  // The flag says that alpha is already multiplied in, so the library does not weight the colours
  // by it again.
  stbir_resize_uint8_generic(&pixels[0].r, size.x, size.y, 0, &resized.pixels[0].r, newSize.x, newSize.y, 0, kChannels,
                             kAlphaChannel, STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT,
                             STBIR_COLORSPACE_LINEAR, nullptr);
  return resized;
}

std::string Bitmap::ToPng() const {
  std::vector<Pixel> straight(pixels.size());
  std::ranges::transform(pixels, straight.begin(), WithStraightAlpha);
  std::string png;
  const auto append = [](void* to, void* bytes, int count) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
  };
  if (!straight.empty()) stbi_write_png_to_func(append, &png, size.x, size.y, kChannels, straight.data(), 0);
  return png;
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view png) {
  IVec2 size;
  stbi_uc* bytes = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                                         &size.x, &size.y, nullptr, kChannels);
  if (!bytes) return std::nullopt;
  Bitmap bitmap(size);
  for (const stbi_uc* in = bytes; Pixel & pixel : bitmap.pixels) {
    pixel = Pixel(in[0] * in[3] / 255, in[1] * in[3] / 255, in[2] * in[3] / 255, in[3]);
    in += kChannels;
  }
  stbi_image_free(bytes);
  return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  const std::string png = ToPng();
  // The flush precedes the test, so a failure to write buffered bytes is seen too. An empty
  // picture has no PNG and also throws.
  if (png.empty() || !(std::ofstream(file, std::ios::binary) << png << std::flush)) {
    throw std::runtime_error("Cannot write the picture " + file.string());
  }
}

}  // namespace engine
