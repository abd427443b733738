#pragma once

#include <array>
#include <vector>

#include "engine/paint/stroke.h"
#include "engine/paint/texel_map.h"

namespace engine {

/// A stroke made ready for one surface: says which tiles it reaches, and what level it wants there. Internal to paint.
class Brush {
 public:
  using Row = std::array<uint8_t, TexelMap::kTileSize>;

  /// `scale` is the surface's in the world, and `depth` that of a planar map's slab.
  Brush(const Stroke& stroke, const TexelMap& map, Vec3 scale, float depth);

  /// A quick first look: false when the tile is surely out of reach.
  bool MayReach(const TexelMap::Tile& tile) const;
  /// Narrows the brush to a tile that it `MayReach`. False when no line of it comes near.
  bool Visit(const TexelMap::Tile& tile);
  /// What the levels of a row of the visited tile become; `first` is the row's first texel.
  Row Paint(IVec2 first, const Row& levels) const;

 private:
  struct Line {
    Vec3 from;
    Vec3 span;
    float inverseSquaredLength;

    float SquaredDistance(float x, float y, float z) const;
  };

  struct Ball {
    Vec3 center;
    float radius;
  };

  /// The tile's ball as the surface is scaled, widened by the brush's outer radius.
  Ball Reach(const TexelMap::Tile& tile) const;

  const TexelMap& _map;
  Vec3 _scale;
  float _greatestScale;
  float _edgeWidth;
  float _outerRadius;
  bool _isCoating;
  int _greatestStep;
  Bounds _bounds;
  std::vector<Line> _lines;
  std::vector<Line> _nearLines;
};

}  // namespace engine
