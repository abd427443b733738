/*
 * Mirrors textures on the GPU and sends only what has changed. `Bind` either reuses the current
 * copy and uploads its stale rows, or makes a new one and uploads the whole picture, then rebuilds
 * the mipmaps. Drawing into a texture marks no rows stale, so `RefreshMipmaps` has to be called
 * after it.
 */
#include "engine/render/gl/gpu_texture.h"

#include <GLES2/gl2ext.h>

#include <bit>

namespace engine::gl {
namespace {

constexpr float kAnisotropy = 4;

GLint MinifyingFilter(TextureOptions options) {
  if (!options.hasMipmaps) return options.isSmooth ? GL_LINEAR : GL_NEAREST;
  return CurrentContext().isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

void UploadRows(const Bitmap& bitmap, int first, int end) {
  // An empty bitmap has no row to take the address of.
  if (bitmap.pixels.empty()) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, bitmap.size.x, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                  &bitmap.At(0, first));
}

}  // namespace

GpuTexture::GpuTexture(Unit unit, IVec2 size, TextureOptions options) {
  // A full mipmap chain adds about a third to the base level: 1024 bytes of pixels count as 1024 *
  // 4 / 3 = 1365. Multiplying first keeps the integer division from losing the third.
  Hold(static_cast<size_t>(size.x) * size.y * sizeof(Bitmap::Pixel) * (options.hasMipmaps ? 4 : 3) / 3);
  // One level for each halving of the longer side down to 1: a side of 256 has a bit width of 9,
  // for the levels 256, 128 and so on to 1.
  const int levels = options.hasMipmaps ? std::bit_width(static_cast<unsigned>(std::max(size.x, size.y))) : 1;
  AllocateTexture(unit, *_name, GL_RGBA8, size, levels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, MinifyingFilter(options));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, options.isSmooth ? GL_LINEAR : GL_NEAREST);
  if (options.repeats) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  }
  if (options.hasMipmaps && CurrentContext().hasAnisotropy && !CurrentContext().isSoftware) {
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, kAnisotropy);
  }
}

GLuint GpuTexture::Bind(Unit unit, const Texture& texture) {
  if (texture._gpu && texture._gpu->IsCurrent()) {
    GpuTexture& gpu = *texture._gpu;
    gpu.Use();
    BindTexture(unit, *gpu._name);
    // An empty range means that nothing has changed, which also spares rebuilding the mipmaps.
    if (texture._firstStaleRow == texture._endStaleRow) return *gpu._name;
    UploadRows(texture._flipped, texture._firstStaleRow, texture._endStaleRow);
  } else {
    // GL refuses storage without width or height, so an empty texture still gets one texel.
    const IVec2 size = glm::max(texture._size, 1);
    texture._gpu = std::make_shared<GpuTexture>(unit, size, texture._options);
    texture._gpu->Use();
    // Without pixels in memory there is nothing to restore the copy from, so it is not watched and
    // thus never let go of for being idle. A blank bitmap fills it instead.
    if (texture._flipped.pixels.empty()) {
      UploadRows(Bitmap(size), 0, size.y);
    } else {
      IdleCopies::Watch(texture._gpu);
      UploadRows(texture._flipped, 0, size.y);
    }
  }
  texture._firstStaleRow = texture._endStaleRow = 0;
  if (texture._options.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  return *texture._gpu->_name;
}

void GpuTexture::RefreshMipmaps(const Texture& texture) {
  // Binding comes first because mipmaps are generated for whichever texture is bound to the active
  // unit.
  Bind(Unit::Picture, texture);
  if (texture._options.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

}  // namespace engine::gl
