#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// A picture in memory: RGBA bytes with alpha multiplied in, top row first. Plain data, safe on any thread.
struct Bitmap {
  using Pixel = glm::u8vec4;

  IVec2 size{0};
  std::vector<Pixel> pixels;

  Bitmap() = default;
  explicit Bitmap(IVec2 pixelSize) : size(pixelSize), pixels(static_cast<size_t>(size.x) * size.y) {}

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

  /// Upside down: the GPU counts rows from the bottom.
  void FlipRows();
  /// Filtered, for thumbnails.
  Bitmap Resized(IVec2 newSize) const;
  std::string ToPng() const;
  /// Nothing when the bytes are no picture.
  static std::optional<Bitmap> FromPng(std::string_view png);
  /// Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;
};

}  // namespace engine
