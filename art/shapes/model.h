#pragma once

#include <functional>

#include "art/palette.h"
#include "art/shapes/placement.h"
#include "engine/core/mesh.h"

namespace art {

/// A mesh being built: plain data, so parts can be made on other threads (see `engine::Meanwhile`).
struct Model : engine::MeshData {
  /// Merges in a part that keeps its own paint.
  Model& Add(const engine::MeshData& part, const engine::Mat4& place = engine::Mat4(1));
  Model& Add(const engine::MeshData& part, Paint paint, const engine::Mat4& place = engine::Mat4(1));

  /// Paints each vertex by where it is: stripes, spots, a fade.
  Model& PaintBy(const std::function<Paint(engine::Vec3 position)>& paintAt);
  /// Moves every vertex, and bends its normal to match.
  Model& Warp(const std::function<engine::Vec3(engine::Vec3 position)>& moved);
  /// Adds the blend shape that at weight 100 is that warp.
  Model& AddBlendShape(const std::function<engine::Vec3(engine::Vec3 position)>& moved);
  /// Projects a texture flat: uv = (dot(position, u), dot(position, v)).
  Model& ProjectUv(engine::Vec3 u, engine::Vec3 v);
  /// Drops the triangles that a camera near `eye` can only see from behind. For sets that the camera stays in front of.
  Model& DropBackFaces(engine::Vec3 eye, float slackDegrees = 15);
  /// Moves the triangles for which `isTaken` holds, given their bounds, into a model of their own, and returns that.
  /// For a model without blend shapes.
  Model TakeTriangles(const std::function<bool(const engine::Bounds& triangle)>& isTaken);
  /// Thins it to about that many triangles, keeping the normals, as far as it may stray by `error` of its size: a
  /// small prop seen from afar takes a larger one.
  Model& Simplify(int triangles, float error = .02f);

  /// Winds it to agree with its vertices' normals, so builders need not think about that.
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  /// A grid of vertices, joined up. Its uv runs from 0 to 1 across the columns and the rows.
  Model& AddPatch(int columns, int rows, const std::function<engine::Vertex(int column, int row)>& vertexAt);

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

/// A shape in one paint.
inline Model Painted(const engine::MeshData& shape, Paint paint, const engine::Mat4& place = engine::Mat4(1)) {
  return std::move(Model().Add(shape, paint, place));
}

}  // namespace art
