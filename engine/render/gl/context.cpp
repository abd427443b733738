/*
 * Holds the state of the current GL context and wraps the calls that create, delete, bind and
 * describe its objects. OpenContext gives each context a new id and sets global state that drawing
 * relies on. Handles compare that id with their own before they delete, so CloseContext, by
 * resetting it to 0, keeps those made under the old context from deleting names that are gone.
 */
#include "engine/render/gl/context.h"

#include <string_view>

namespace engine::gl {
namespace {

constexpr int kTrianglesPerFlush = 12000;

bool Mentions(GLenum description, std::string_view word) {
  // glGetString gives null on failure, which counts as no mention.
  const auto* text = reinterpret_cast<const char*>(glGetString(description));
  return text && std::string_view(text).find(word) != std::string_view::npos;
}

int Limit(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

}  // namespace

Context& CurrentContext() {
  static Context context;
  return context;
}

void OpenContext() {
  static int opened = 0;
  // Assigning the whole struct also resets the statistics. Ids start at 1, since 0 means no
  // context.
  CurrentContext() = {
      .id = ++opened,
      .isSoftware = Mentions(GL_RENDERER, "llvmpipe") || Mentions(GL_RENDERER, "softpipe"),
      .hasAnisotropy = Mentions(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic"),
      .largestPicture = std::min(Limit(GL_MAX_TEXTURE_SIZE), Limit(GL_MAX_RENDERBUFFER_SIZE)),
  };
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // every colour has its alpha multiplied in
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  // Rows of pixels are then read as tightly packed; with GL's default of 4, rows whose length in
  // bytes is not a multiple of 4 would be read askew.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void CloseContext() { CurrentContext() = {}; }

void BindTexture(Unit unit, GLuint texture) {
  // The unit stays active, so texture calls that follow act on the texture just bound;
  // CoatMasks::Bind uploads that way.
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, texture);
}

void SetEnabled(GLenum capability, bool isEnabled) { (isEnabled ? glEnable : glDisable)(capability); }

void NoteDraw(int triangles) {
  Context& context = CurrentContext();
  // The flush comes when the total crosses a multiple of the constant, not at each draw: from
  // 11900, a draw of 200 gives 12100 and flushes, while another 200 does not.
  const int before = context.stats.triangles;
  ++context.stats.drawCalls;
  context.stats.triangles += triangles;
  // A software rasteriser does vertices on this thread and pixels on the others, which idle until they are handed some.
  if (context.isSoftware && before / kTrianglesPerFlush != context.stats.triangles / kTrianglesPerFlush) glFlush();
}

GLuint Create(Kind kind) {
  GLuint name = 0;
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &name);
      break;
    case Kind::VertexArray:
      glGenVertexArrays(1, &name);
      break;
    case Kind::Texture:
      glGenTextures(1, &name);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &name);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &name);
      break;
    case Kind::Program:
      name = glCreateProgram();
      break;
  }
  return name;
}

void Delete(Kind kind, GLuint name) {
  switch (kind) {
    case Kind::Buffer:
      return glDeleteBuffers(1, &name);
    case Kind::VertexArray:
      return glDeleteVertexArrays(1, &name);
    case Kind::Texture:
      return glDeleteTextures(1, &name);
    case Kind::Renderbuffer:
      return glDeleteRenderbuffers(1, &name);
    case Kind::Framebuffer:
      return glDeleteFramebuffers(1, &name);
    case Kind::Program:
      return glDeleteProgram(name);
  }
}

void SetAttribute(GLuint slot, int width, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(slot);
  // Types other than float are normalised. The offset counts from the start of the buffer bound to
  // GL_ARRAY_BUFFER at this moment, so that buffer must be bound first.
  glVertexAttribPointer(slot, width, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

void AllocateTexture(Unit unit, GLuint texture, GLenum format, IVec2 size, int levels) {
  BindTexture(unit, texture);
  glTexStorage2D(GL_TEXTURE_2D, levels, format, size.x, size.y);
  // This filter reads the base level alone, so a caller that asks for more levels has to set a
  // mipmap filter itself.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace engine::gl
