#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace engine {

namespace gl {
class GpuTexture;
}

struct TextureOptions {
  bool repeats = false;
  bool hasMipmaps = true;
  bool isSmooth = true;  ///< False shows the texels.
};

/// A picture for drawing. It reaches the GPU when first drawn, so it needs none to exist. uv (0, 0) is the bottom left
/// of the picture, whether that came from a bitmap or from a camera. Make it on any thread; draw with it on the main.
class Texture {
 public:
  explicit Texture(Bitmap bitmap, TextureOptions options = {});
  virtual ~Texture();

  IVec2 Size() const { return _size; }
  /// Overwrites a rectangle; `topLeft` counts rows from the top, as bitmaps do.
  void Update(IVec2 topLeft, const Bitmap& patch);

 protected:
  /// Transparent, with no copy in memory.
  explicit Texture(IVec2 size);

 private:
  friend class gl::GpuTexture;

  IVec2 _size;
  TextureOptions _options;
  Bitmap _flipped;  // bottom row first, as the GPU wants it
  mutable int _firstStaleRow = 0;
  mutable int _endStaleRow = 0;
  mutable std::shared_ptr<gl::GpuTexture> _gpu;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A texture that a camera draws into, anti-aliased. Transparent until then, and wherever a clear colour leaves it so.
class RenderTexture : public Texture {
 public:
  explicit RenderTexture(IVec2 size) : Texture(size) {}

  /// Stalls until the GPU has finished. Transparent when there is no GPU.
  Bitmap Read() const;
};

}  // namespace engine
