#pragma once

#include "engine/render/gl/context.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// A rectangle of pixels, from the bottom left.
struct Viewport {
  IVec2 origin{0};
  IVec2 size{0};
};

/// A picture that can be drawn into.
class Target {
 public:
  enum class Use {
    Flat,          ///< Colour alone, which can be sampled.
    Scene,         ///< The same with depth.
    Multisampled,  ///< Colour and depth, to be resolved with `CopyTo`.
  };

  Target(IVec2 size, Use use);
  /// Draws into the texture, which must outlive this.
  explicit Target(const RenderTexture& texture);

  bool Is(IVec2 size, Use use) const { return size == _size && use == _use; }
  IVec2 Size() const { return _size; }
  GLuint ColorTexture() const { return _colorTexture; }

  /// With a viewport that covers it.
  void Bind() const;
  /// Of the same size.
  void CopyTo(const Target& other) const;
  Bitmap Read() const;

 private:
  void AttachBuffer(GLenum attachment, GLuint buffer, GLenum format) const;

  IVec2 _size;
  Use _use;
  Handle<Kind::Framebuffer> _frame;
  Handle<Kind::Texture> _colorTexture;
  Handle<Kind::Renderbuffer> _colorSamples;
  Handle<Kind::Renderbuffer> _depth;
};

}  // namespace engine::gl
