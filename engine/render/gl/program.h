#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/render/gl/context.h"

namespace engine::gl {

/// A linked pair of shaders. Its samplers are tied to their `Unit` by name, and its `View` block to `kViewBinding`.
class Program {
 public:
  using Source = std::initializer_list<std::string_view>;

  static constexpr GLuint kViewBinding = 0;

  /// Each stage is the pieces given, joined. Throws the compiler's message when it fails.
  Program(Source vertex, Source fragment);

  void Use() const { glUseProgram(_program); }

  /// For the program in use. `name` must be a literal; one that this variant has no use for is ignored.
  void Set(const char* name, float value) { glUniform1f(Find(name), value); }
  void Set(const char* name, Vec2 value) { glUniform2fv(Find(name), 1, &value.x); }
  void Set(const char* name, Vec4 value) { glUniform4fv(Find(name), 1, &value.x); }
  void Set(const char* name, const Mat4& value) { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }

 private:
  GLint Find(const char* name);

  Handle<Kind::Program> _program;
  std::vector<std::pair<const char*, GLint>> _locations;
};

}  // namespace engine::gl
