#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Paint lives in the vertices, so a whole set merges into a few meshes.
struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  Vec3 albedo{1};       ///< Linear.
  float occlusion = 1;  ///< Baked: 1 in the open, 0 deep in a crease.
  Vec3 finish{0};       ///< Gloss, metal and glow, each about 0 to 1.
};

/// What each vertex gains at weight 100.
struct BlendShape {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
};

/// Plain data, safe to build on any thread. A triangle (a, b, c) faces along cross(b - a, c - a).
struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<BlendShape> blendShapes;

  Bounds ComputeBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
  }
};

namespace gl {
class GpuMesh;
}

/// Geometry that renderers and colliders share. It reaches the GPU when first drawn, so it needs none to exist.
class Mesh {
 public:
  explicit Mesh(MeshData data) : _data(std::move(data)), _bounds(_data.ComputeBounds()) {}

  const MeshData& Data() const { return _data; }
  const Bounds& GetBounds() const { return _bounds; }
  /// Changes whenever the geometry has.
  uint32_t Version() const { return _version; }

  /// For geometry that changes shape, such as a hose or a swelling foam.
  void Replace(MeshData data) {
    Edit([&](MeshData& own) { own = std::move(data); });
  }
  /// The same in place, which spares a copy: `change` is called with the `MeshData`.
  template <class Change>
  void Edit(Change change) {
    change(_data);
    _bounds = _data.ComputeBounds();
    ++_version;
  }

 private:
  friend class gl::GpuMesh;

  MeshData _data;
  Bounds _bounds;
  uint32_t _version = 0;
  mutable std::shared_ptr<gl::GpuMesh> _gpu;
};

using MeshPtr = std::shared_ptr<Mesh>;

inline MeshPtr MakeMesh(MeshData data) { return std::make_shared<Mesh>(std::move(data)); }

}  // namespace engine
