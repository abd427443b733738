#pragma once

#include "engine/core/mesh.h"
#include "engine/render/gl/context.h"
#include "engine/render/gl/idle_copies.h"

namespace engine::gl {

/// One copy of a mesh as the vertex shaders read it.
struct Instance {
  Vec4 rows[3];  ///< Of its world matrix.
  Vec4 color;    ///< Linear.
  Vec4 grain;    ///< Takes the mesh's space to that of its noise: an offset and a scale.
};

/// A mesh's copy on the GPU, which the mesh owns; kept while idle as `IdleCopies` allows.
class GpuMesh : public IdleCopies::Copy {
 public:
  /// Draws `count` of the `Instance`s in a buffer, uploading the mesh first if it is new, has changed or was let go of.
  static void Draw(const Mesh& mesh, GLuint instances, int first, int count);

 private:
  struct Objects {
    Handle<Kind::VertexArray> array;
    Handle<Kind::Buffer> vertices;
    Handle<Kind::Buffer> indices;
  };

  void Store(const Mesh& mesh, GLenum usage);
  bool IsHeld() const override { return _objects.has_value(); }
  void LetGo() override { _objects.reset(); }

  std::optional<Objects> _objects;
  uint32_t _version = 0;
};

}  // namespace engine::gl
