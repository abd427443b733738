#pragma once

#include <optional>

#include "engine/render/gl/context.h"
#include "engine/render/gl/idle_copies.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// A texture's copy on the GPU, which the texture owns. A copy of a picture in memory is kept while idle as
/// `IdleCopies` allows; a render texture's, which has no other, for as long as the texture lives.
class GpuTexture : public IdleCopies::Copy {
 public:
  /// Uploads whatever the GPU has not seen yet, and returns GL's name for it.
  static GLuint Bind(Unit unit, const Texture& texture);
  /// After drawing into it.
  static void RefreshMipmaps(const Texture& texture);

  GpuTexture(Unit unit, IVec2 size, TextureOptions options);

 private:
  bool IsCurrent() const { return _name && _name->IsCurrent(); }
  bool IsHeld() const override { return _name.has_value(); }
  void LetGo() override { _name.reset(); }

  std::optional<Handle<Kind::Texture>> _name{std::in_place};
};

}  // namespace engine::gl
