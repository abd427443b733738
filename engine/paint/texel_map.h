#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/mesh.h"

namespace engine {

/// Where each texel of a mask lies in its object's local space. Plain data.
class TexelMap {
 public:
  enum class Role : uint8_t {
    Unused,
    Surface,
    /// Beside a uv island. It stands for its nearest surface texel, so filtering shows no seam; it is never counted.
    Padding,
  };

  /// A small square of texels and the ball that holds their places, so that a stroke visits only what it can reach.
  struct Tile {
    IVec2 min;
    IVec2 end;
    Vec3 center;
    float radius;
  };
  static constexpr int kTileSize = 16;

  TexelMap() = default;
  /// A rectangle about the origin, in the plane z = 0.
  TexelMap(IVec2 size, Vec2 extent);
  TexelMap(IVec2 size, const MeshData& mesh);

  void Restrict(const std::function<bool(Vec3 local)>& isInside);

  IVec2 Size() const { return _size; }
  int Index(IVec2 texel) const { return texel.y * _size.x + texel.x; }
  bool Contains(IVec2 texel) const { return texel.x >= 0 && texel.y >= 0 && texel.x < _size.x && texel.y < _size.y; }
  bool IsPlanar() const { return _places.empty(); }
  /// Of a planar map.
  Vec2 Extent() const { return _extent; }
  /// About how far apart neighbouring texels lie.
  float Spacing() const { return _spacing; }
  int SurfaceCount() const { return _surfaceCount; }
  std::span<const Role> Roles() const { return _roles; }
  /// Only those with a texel in use.
  std::span<const Tile> Tiles() const { return _tiles; }

  Vec3 Place(IVec2 texel) const {
    if (IsPlanar()) return Vec3(_firstPlace + Vec2(texel) * _step, 0);
    const Packed& place = _places[Index(texel)];
    return _lowestPlace + Vec3(place[0], place[1], place[2]) * _packingStep;
  }

 private:
  /// A place as a fraction of the mesh's bounds, in 16 bits an axis: finer than any mask's texels, at half the size.
  using Packed = std::array<uint16_t, 3>;

  Packed Pack(Vec3 place) const;
  void Rasterize(const Vertex& a, const Vertex& b, const Vertex& c, int firstRow, int endRow);
  void PadIslands();
  void Survey();
  Tile Enclose(IVec2 min) const;

  IVec2 _size{0};
  Vec2 _extent{1};
  Vec2 _firstPlace{0};
  Vec2 _step{0};
  float _spacing = 0;
  int _surfaceCount = 0;
  std::vector<Role> _roles;
  Vec3 _lowestPlace{0};
  Vec3 _packingStep{0};
  std::vector<Packed> _places;
  std::vector<Tile> _tiles;
};

}  // namespace engine
