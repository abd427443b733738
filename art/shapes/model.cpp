/*
 * Builds and edits meshes in place, mostly returning the model so that steps can be chained.
 * Triangles are wound so that the cross product of their edges points out of the front, and the
 * steps that add, drop or shade faces rely on it. Blend shapes hold one offset per vertex in
 * vertex order, so they come last, after any step that adds, moves or drops vertices.
 */
#include "art/shapes/model.h"

#include <meshoptimizer.h>

namespace art {

using namespace engine;

namespace {

void Apply(Paint paint, Vertex& vertex) {
  vertex.albedo = paint.color.Linear();
  vertex.finish = {paint.gloss, paint.metal, paint.glow};
}

void DropUnusedVertices(Model& model) {
  // Renumbers the vertices by first use, rewrites the indices to match and returns how many are in
  // use. Blend shapes are not reordered along with them.
  model.vertices.resize(meshopt_optimizeVertexFetch(model.vertices.data(), model.indices.data(), model.indices.size(),
                                                    model.vertices.data(), model.vertices.size(), sizeof(Vertex)));
}

Vertex Warped(Vertex vertex, const std::function<Vec3(Vec3)>& moved) {
  constexpr float kStep = .004f;
  const Quat frame = LookRotation(vertex.normal);
  const Vec3 position = moved(vertex.position);
  // Warps two points a small step along the surface as well; the cross product of the warped steps
  // is the new normal. `moved` therefore runs three times per vertex and must give the same answer
  // for the same point.
  const Vec3 across = moved(vertex.position + frame * kRight * kStep) - position;
  const Vec3 up = moved(vertex.position + frame * kUp * kStep) - position;
  const Vec3 normal = Normalize(glm::cross(across, up));
  vertex.position = position;
  // Where the warp flattens the surface to a line or a point there is no new normal, so the old
  // one stays.
  if (normal != Vec3(0)) vertex.normal = normal;
  return vertex;
}

}  // namespace

Model& Model::Add(const MeshData& part, const Mat4& place) {
  // The inverse transpose keeps normals at right angles to the surface under uneven scaling, where
  // the plain matrix would tilt them.
  const glm::mat3 turnsNormals = glm::transpose(glm::inverse(glm::mat3(place)));
  const bool mirrors = glm::determinant(glm::mat3(place)) < 0;
  const auto first = static_cast<uint32_t>(vertices.size());
  for (size_t i = 0; i < part.indices.size(); i += 3) {
    // Mirroring turns a triangle inside out, so two corners swap to keep its front outside. Added
    // after 10 vertices, triangle 0, 1, 2 becomes 10, 11, 12, or 10, 12, 11 when mirrored.
    for (const int corner : {0, mirrors ? 2 : 1, mirrors ? 1 : 2}) indices.push_back(first + part.indices[i + corner]);
  }
  for (Vertex vertex : part.vertices) {
    vertex.position = TransformPoint(place, vertex.position);
    vertex.normal = Normalize(turnsNormals * vertex.normal);
    vertices.push_back(vertex);
  }
  return *this;
}

Model& Model::Add(const MeshData& part, Paint paint, const Mat4& place) {
  const size_t first = vertices.size();
  Add(part, place);
  for (size_t i = first; i < vertices.size(); ++i) Apply(paint, vertices[i]);
  return *this;
}

Model& Model::PaintBy(const std::function<Paint(Vec3)>& paintAt) {
  for (Vertex& vertex : vertices) Apply(paintAt(vertex.position), vertex);
  return *this;
}

Model& Model::Warp(const std::function<Vec3(Vec3)>& moved) {
  for (Vertex& vertex : vertices) vertex = Warped(vertex, moved);
  return *this;
}

Model& Model::AddBlendShape(const std::function<Vec3(Vec3)>& moved) {
  BlendShape& shape = blendShapes.emplace_back();
  for (const Vertex& vertex : vertices) {
    const Vertex target = Warped(vertex, moved);
    // Stored as differences, so a vertex that the warp leaves alone gets a zero offset.
    shape.positions.push_back(target.position - vertex.position);
    shape.normals.push_back(target.normal - vertex.normal);
  }
  return *this;
}

Model& Model::ProjectUv(Vec3 u, Vec3 v) {
  for (Vertex& vertex : vertices) vertex.uv = {glm::dot(vertex.position, u), glm::dot(vertex.position, v)};
  return *this;
}

Model& Model::DropBackFaces(Vec3 eye, float slackDegrees) {
  // With 15 degrees of slack the limit is about -.26, so faces turned slightly away survive for a
  // camera that strays from `eye`.
  const float limit = -std::sin(glm::radians(slackDegrees));
  std::vector<uint32_t> kept;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 a = vertices[indices[i]].position;
    const Vec3 normal = glm::cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a);
    if (glm::dot(Normalize(normal), Normalize(eye - a)) > limit) kept.insert(kept.end(), &indices[i], &indices[i] + 3);
  }
  indices = std::move(kept);
  DropUnusedVertices(*this);
  return *this;
}

Model Model::TakeTriangles(const std::function<bool(const Bounds& triangle)>& isTaken) {
  Model taken;
  // Both models start with all the vertices and then shed those they do not use, so a vertex on
  // the border ends up in both.
  taken.vertices = vertices;
  std::vector<uint32_t> kept;
  for (size_t i = 0; i < indices.size(); i += 3) {
    Bounds bounds;
    for (size_t corner = i; corner < i + 3; ++corner) bounds.Include(vertices[indices[corner]].position);
    std::vector<uint32_t>& into = isTaken(bounds) ? taken.indices : kept;
    into.insert(into.end(), &indices[i], &indices[i] + 3);
  }
  indices = std::move(kept);
  DropUnusedVertices(*this);
  DropUnusedVertices(taken);
  return taken;
}

Model& Model::Simplify(int triangles, float error) {
  if (TriangleCount() <= triangles) return *this;
  // Picks among the existing vertices and moves none. The error bound can stop it early, leaving
  // more triangles than asked for.
  indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &vertices[0].position.x,
                                  vertices.size(), sizeof(Vertex), triangles * size_t{3}, error, 0, nullptr));
  DropUnusedVertices(*this);
  return *this;
}

void Model::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  const Vertex &va = vertices[a], &vb = vertices[b], &vc = vertices[c];
  const Vec3 normal = glm::cross(vb.position - va.position, vc.position - va.position);
  // The sign tells whether a, b, c already winds the way the normals point. Triangles without
  // area, as where a row closes to a point, come out near 0 and are left out.
  const float side = glm::dot(normal, va.normal + vb.normal + vc.normal);
  if (side > 1e-10f) indices.insert(indices.end(), {a, b, c});
  if (side < -1e-10f) indices.insert(indices.end(), {a, c, b});
}

Model& Model::AddPatch(int columns, int rows, const std::function<Vertex(int, int)>& vertexAt) {
  const auto first = static_cast<uint32_t>(vertices.size());
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // Overwrites any uv that `vertexAt` set. The division needs at least two columns and two
      // rows.
      vertices.emplace_back(vertexAt(column, row)).uv = Vec2(column, row) / Vec2(columns - 1, rows - 1);
    }
  }
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      const uint32_t low = first + row * columns + column;
      const uint32_t high = low + columns;
      // In a grid of 3 columns that starts at vertex 0, the cell at column 1 of row 0 has low = 1
      // and high = 4, giving 1, 2, 4 and 2, 5, 4.
      AddTriangle(low, low + 1, high);
      AddTriangle(low + 1, high + 1, high);
    }
  }
  return *this;
}

}  // namespace art
