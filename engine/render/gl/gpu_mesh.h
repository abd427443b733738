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
///
/// Games keep their sets' meshes from one level of theirs to the next, so copies that no frame draws are kept only up
/// to `kIdleBytes` in all, the least lately drawn let go first, and are uploaded again when next drawn.
class GpuMesh {
 public:
  static constexpr size_t kIdleBytes = 32 << 20;

  /// Draws `count` of the `Instance`s in a buffer, uploading the mesh first if it is new or has changed.
  static void Draw(const Mesh& mesh, GLuint instances, int first, int count);
  /// After each frame: lets go of the idle copies over the bound.
  static void EndFrame();

 private:
  struct Objects {
    Handle<Kind::VertexArray> array;
    Handle<Kind::Buffer> vertices;
    Handle<Kind::Buffer> indices;
  };

  void Store(const Mesh& mesh, GLenum usage);

  std::optional<Objects> _objects;
  uint32_t _version = 0;
  size_t _bytes = 0;
  uint64_t _lastFrame = 0;
};

}  // namespace engine::gl
