#pragma once

#include <optional>
#include <span>
#include <vector>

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

  // For the renderer.

  /// Triangles that share a draw call.
  struct Run {
    const Texture* texture;
    std::optional<Area> clip;
    int first;
    int count;
  };
  std::span<const Vertex2D> Vertices() const { return _vertices; }
  std::span<const Run> Runs() const { return _runs; }
  /// Keeps its memory for the next frame.
  void Clear();

 private:
  std::vector<Vertex2D> _vertices;
  std::vector<Run> _runs;
  std::optional<Area> _clip;
};

}  // namespace engine
