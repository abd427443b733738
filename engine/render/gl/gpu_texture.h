#pragma once

#include "engine/render/gl/context.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// A texture's copy on the GPU, which the texture owns.
class GpuTexture {
 public:
  /// Uploads whatever the GPU has not seen yet, and returns GL's name for it.
  static GLuint Bind(Unit unit, const Texture& texture);
  /// After drawing into it.
  static void RefreshMipmaps(const Texture& texture);

  GpuTexture(Unit unit, IVec2 size, TextureOptions options);

 private:
  Handle<Kind::Texture> _name;
};

}  // namespace engine::gl
