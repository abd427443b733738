/*
 * Wraps a GL framebuffer that owns its attachments or borrows a texture's. Both constructors bind
 * the framebuffer before attaching anything, since attachment calls act on whichever one is bound,
 * and it stays bound afterwards.
 */
#include "engine/render/gl/target.h"

#include "engine/render/gl/gpu_texture.h"

namespace engine::gl {
namespace {

constexpr int kSamples = 4;  // the most that every OpenGL ES 3.0 driver has

}  // namespace

Target::Target(IVec2 size, Use use) : _size(size), _use(use) {
  Bind();
  if (use == Use::Multisampled) {
    AttachBuffer(GL_COLOR_ATTACHMENT0, _colorSamples, GL_RGBA8);
  } else {
    AllocateTexture(Unit::Picture, _colorTexture, GL_RGBA8, size);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture, 0);
  }
  if (use != Use::Flat) AttachBuffer(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24);
}

Target::Target(const RenderTexture& texture) : _size(texture.Size()), _use(Use::Flat) {
  const GLuint name = GpuTexture::Bind(Unit::Picture, texture);
  Bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
}

void Target::AttachBuffer(GLenum attachment, GLuint buffer, GLenum format) const {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  // Zero samples means ordinary storage, which a `Scene` needs: its depth must match the sample
  // count of its colour texture.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, _use == Use::Multisampled ? kSamples : 0, format, _size.x, _size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _frame);
  glViewport(0, 0, _size.x, _size.y);
}

void Target::CopyTo(const Target& other) const {
  // Reading and drawing are left bound to different framebuffers, so call `Bind` before drawing
  // again.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other._frame);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Target::Read() const {
  Bitmap bitmap(_size);
  // GL refuses to read pixels from a multisampled framebuffer, so resolve such a target with
  // `CopyTo` first.
  Bind();
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // GL hands over the bottom row first.
  bitmap.FlipRows();
  return bitmap;
}

}  // namespace engine::gl
