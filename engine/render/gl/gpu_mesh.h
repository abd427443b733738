#pragma once

#include "engine/core/mesh.h"
#include "engine/render/gl/context.h"

namespace engine::gl {

/// One copy of a mesh as the vertex shaders read it.
struct Instance {
  Vec4 rows[3];  ///< Of its world matrix.
  Vec4 color;    ///< Linear.
  Vec4 grain;    ///< Takes the mesh's space to that of its noise: an offset and a scale.
};

/// A mesh's copy on the GPU, which the mesh owns.
class GpuMesh {
 public:
  /// Draws `count` of the `Instance`s in a buffer, uploading the mesh first if it is new or has changed.
  static void Draw(const Mesh& mesh, GLuint instances, int first, int count);

  GpuMesh();

 private:
  void Store(const Mesh& mesh, GLenum usage);

  Handle<Kind::VertexArray> _array;
  Handle<Kind::Buffer> _vertices;
  Handle<Kind::Buffer> _indices;
  uint32_t _version = 0;
};

}  // namespace engine::gl
