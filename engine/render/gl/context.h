// The GL context as the renderer sees it, and ownership of GL's objects. Everything in `gl` is for the main thread.
#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <utility>

#include "engine/render/graphics.h"

namespace engine::gl {

struct Context {
  int id = 0;  ///< 0 while there is none; never used twice.
  bool isSoftware = false;
  bool hasAnisotropy = false;
  int largestPicture = 0;
  FrameStats stats;
};

Context& CurrentContext();
void OpenContext();
void CloseContext();

/// Which texture each sampler reads, in every program.
enum class Unit { Picture, Shadow, Grime, Bubbles, FirstMask, SecondMask };

void BindTexture(Unit unit, GLuint texture);
void SetEnabled(GLenum capability, bool isEnabled);
/// Call after every draw call.
void NoteDraw(int triangles);

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

GLuint Create(Kind kind);
void Delete(Kind kind, GLuint name);

/// Owns one GL object. Meshes and textures may outlive the context; their objects have then gone with it.
template <Kind kKind>
class Handle {
 public:
  Handle() = default;
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (IsCurrent()) Delete(kKind, _name);
  }

  bool IsCurrent() const { return _context == CurrentContext().id; }
  operator GLuint() const { return _name; }

 private:
  GLuint _name = Create(kKind);
  int _context = CurrentContext().id;
};

/// Gives the buffer fresh storage, so that the driver never waits for draws that still read the old.
template <class T>
void Upload(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage = GL_STREAM_DRAW) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// Feeds a vertex input from the bound buffer. Bytes are read as 0 to 1.
void SetAttribute(GLuint slot, int width, GLenum type, size_t stride, size_t offset);

/// Allocates the texture, smooth and clamped, and leaves it bound.
void AllocateTexture(Unit unit, GLuint texture, GLenum format, IVec2 size, int levels = 1);

}  // namespace engine::gl
