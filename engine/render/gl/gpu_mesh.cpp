#include "engine/render/gl/gpu_mesh.h"

#include <cstddef>

namespace engine::gl {
namespace {

constexpr GLuint kFirstInstanceSlot = 5;
constexpr GLuint kInstanceSlots = sizeof(Instance) / sizeof(Vec4);

static_assert(offsetof(Vertex, occlusion) == offsetof(Vertex, albedo) + sizeof(Vec3), "read as one input");

}  // namespace

GpuMesh::GpuMesh() {
  glBindVertexArray(_array);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  SetAttribute(3, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, albedo));
  SetAttribute(4, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, finish));
  for (GLuint i = 0; i < kInstanceSlots; ++i) glVertexAttribDivisor(kFirstInstanceSlot + i, 1);
}

void GpuMesh::Store(const Mesh& mesh, GLenum usage) {
  Upload<Vertex>(GL_ARRAY_BUFFER, _vertices, mesh.Data().vertices, usage);
  Upload<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _indices, mesh.Data().indices, usage);
  _version = mesh.Version();
}

void GpuMesh::Draw(const Mesh& mesh, GLuint instances, int first, int count) {
  if (!mesh._gpu || !mesh._gpu->_array.IsCurrent()) {
    mesh._gpu = std::make_shared<GpuMesh>();
    mesh._gpu->Store(mesh, GL_STATIC_DRAW);
  }
  GpuMesh& gpu = *mesh._gpu;
  glBindVertexArray(gpu._array);
  if (gpu._version != mesh.Version()) gpu.Store(mesh, GL_DYNAMIC_DRAW);

  glBindBuffer(GL_ARRAY_BUFFER, instances);
  for (GLuint i = 0; i < kInstanceSlots; ++i) {
    SetAttribute(kFirstInstanceSlot + i, 4, GL_FLOAT, sizeof(Instance), first * sizeof(Instance) + i * sizeof(Vec4));
  }
  const int indices = static_cast<int>(mesh.Data().indices.size());
  glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr, count);
  NoteDraw(indices / 3 * count);
}

}  // namespace engine::gl
