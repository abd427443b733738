/*
 * Builds a shader program from pieces of source and sets its uniforms. The constructor compiles
 * and attaches both stages, links them, and only then ties samplers and the `View` block to their
 * fixed places, as locations exist only after linking. Later `Set` calls go through `Find`, which
 * remembers each location.
 */
#include "engine/render/gl/program.h"

#include <stdexcept>
#include <string>

namespace engine::gl {
namespace {

// `#version` has to be the very first line of a shader, so this goes before all pieces and the raw
// string opens without a line break.
constexpr std::string_view kPreamble = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
float Saturate(float x) { return clamp(x, 0., 1.); }
)";

constexpr std::pair<const char*, Unit> kSamplers[] = {
    {"uPicture", Unit::Picture}, {"uShadowMap", Unit::Shadow}, {"uGrime", Unit::Grime},
    {"uBubbles", Unit::Bubbles}, {"uMask0", Unit::FirstMask},  {"uMask1", Unit::SecondMask},
};

void Attach(GLuint program, GLenum stage, Program::Source pieces) {
  std::string text(kPreamble);
  for (const std::string_view piece : pieces) text += piece;
  const char* source = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // lives on while attached
  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (isCompiled) return;
  // A longer log is cut to fit, with its terminating zero; an empty one leaves the message blank.
  char message[1024] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  throw std::runtime_error(std::string("A shader does not compile: ") + message);
}

}  // namespace

Program::Program(Source vertex, Source fragment) {
  Attach(_program, GL_VERTEX_SHADER, vertex);
  Attach(_program, GL_FRAGMENT_SHADER, fragment);
  glLinkProgram(_program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    char message[1024] = "";
    glGetProgramInfoLog(_program, sizeof message, nullptr, message);
    throw std::runtime_error(std::string("A shader does not link: ") + message);
  }
  // `glUniform1i` writes to the program in use, so this has to come before the samplers are set.
  Use();
  // A sampler that the shaders lack has location -1, which GL silently ignores, so one table
  // serves every program.
  for (const auto& [name, unit] : kSamplers) glUniform1i(glGetUniformLocation(_program, name), static_cast<int>(unit));
  const GLuint view = glGetUniformBlockIndex(_program, "View");
  if (view != GL_INVALID_INDEX) glUniformBlockBinding(_program, view, kViewBinding);
}

GLint Program::Find(const char* name) {
  for (const auto& [known, location] : _locations) {
    // Compares addresses, not text, which is quick. Equal text at another address only costs a
    // second entry with the same location.
    if (known == name) return location;
  }
  // A location of -1 is stored as well, so a missing uniform is looked up just once per address.
  return _locations.emplace_back(name, glGetUniformLocation(_program, name)).second;
}

}  // namespace engine::gl
