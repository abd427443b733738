/*
 * Draws many instances of a mesh in one call, keeping its vertices and indices on the GPU between
 * frames. `Draw` makes the copy on first use and sends it through `Store` whenever the objects are
 * missing, no longer current, or older than the mesh's version. `Store` records the vertex layout
 * in the vertex array once per set of objects, while the instance attributes are pointed anew on
 * each draw.
 */
#include "engine/render/gl/gpu_mesh.h"

#include <cstddef>

namespace engine::gl {
namespace {

constexpr GLuint kFirstInstanceSlot = 5;
// Five slots, 5 to 9: three matrix rows, the colour and the grain. `Instance` must stay made of
// `Vec4`s alone, since each slot reads exactly one.
constexpr GLuint kInstanceSlots = sizeof(Instance) / sizeof(Vec4);

static_assert(offsetof(Vertex, occlusion) == offsetof(Vertex, albedo) + sizeof(Vec3), "read as one input");

void DescribeVertices() {
  SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  // Four floats from `albedo` on, so the fourth component is `occlusion`; the assertion above
  // keeps the two adjacent.
  SetAttribute(3, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, albedo));
  SetAttribute(4, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, finish));
  // A divisor of 1 moves these slots on once per instance instead of once per vertex. It is vertex
  // array state, so setting it once is enough.
  for (GLuint i = 0; i < kInstanceSlots; ++i) glVertexAttribDivisor(kFirstInstanceSlot + i, 1);
}

}  // namespace

void GpuMesh::Store(const Mesh& mesh, GLenum usage) {
  const bool isNew = !_objects || !_objects->array.IsCurrent();
  if (isNew) _objects.emplace();
  // The vertex array records the index buffer binding and the attribute pointers, so it is bound
  // before either is set. Each pointer also captures the array buffer bound at that moment, hence
  // the bind on the next line.
  glBindVertexArray(_objects->array);
  glBindBuffer(GL_ARRAY_BUFFER, _objects->vertices);
  if (isNew) DescribeVertices();
  Upload<Vertex>(GL_ARRAY_BUFFER, _objects->vertices, mesh.Data().vertices, usage);
  Upload<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _objects->indices, mesh.Data().indices, usage);
  _version = mesh.Version();
  Hold(mesh.Data().vertices.size() * sizeof(Vertex) + mesh.Data().indices.size() * sizeof(uint32_t));
}

void GpuMesh::Draw(const Mesh& mesh, GLuint instances, int first, int count) {
  if (!mesh._gpu) {
    mesh._gpu = std::make_shared<GpuMesh>();
    // Watched once only: after being let go of, the same `GpuMesh` stays in place and just gets
    // new objects.
    IdleCopies::Watch(mesh._gpu);
  }
  GpuMesh& gpu = *mesh._gpu;
  if (!gpu._objects || !gpu._objects->array.IsCurrent()) {
    gpu.Store(mesh, GL_STATIC_DRAW);
  } else {
    glBindVertexArray(gpu._objects->array);
    // A mesh that has changed since its upload may well change again, so from here on its buffers
    // are hinted as dynamic.
    if (gpu._version != mesh.Version()) gpu.Store(mesh, GL_DYNAMIC_DRAW);
  }
  gpu.Use();

  glBindBuffer(GL_ARRAY_BUFFER, instances);
  for (GLuint i = 0; i < kInstanceSlots; ++i) {
    // The draw call takes no first instance, so `first` goes into the byte offset. With 80 bytes
    // an instance, `first` = 2 and `i` = 3 give 2 * 80 + 3 * 16 = 208, the colour of the third
    // instance.
    SetAttribute(kFirstInstanceSlot + i, 4, GL_FLOAT, sizeof(Instance), first * sizeof(Instance) + i * sizeof(Vec4));
  }
  const int indices = static_cast<int>(mesh.Data().indices.size());
  glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr, count);
  NoteDraw(indices / 3 * count);
}

}  // namespace engine::gl
