#pragma once

#include <optional>
#include <span>

#include "engine/render/texture.h"

namespace engine {

struct Vertex2D {
  Vec2 position;  ///< Screen units, origin bottom left.
  Vec2 uv;
  glm::u8vec4 color;  ///< Alpha multiplied in; alpha 0 with some colour adds light.
};

/// Flat drawing over the finished 3D picture, at the window's full resolution and in the order given. Consecutive
/// shapes with the same texture and clip share a draw call. Used by the UI only.
class QuadBatch {
 public:
  /// Corners in order around the quad. A null texture is plain white; any other must live until the frame ends.
  void AddQuad(const Texture* texture, std::span<const Vertex2D, 4> corners);
  /// Three vertices each.
  void AddTriangles(const Texture* texture, std::span<const Vertex2D> vertices);
  /// In screen units; none lifts it.
  void SetClip(std::optional<Area> clip);
};

}  // namespace engine
