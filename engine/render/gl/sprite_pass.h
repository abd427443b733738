#pragma once

#include <vector>

#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"
#include "engine/render/gl/view.h"
#include "engine/render/particles.h"
#include "engine/render/quad_batch.h"

namespace engine::gl {

/// Draws tinted, textured triangles, blended: particles in the world and the UI over it.
class SpritePass {
 public:
  SpritePass();

  /// Trails, then sprites, with the depth test as it is.
  void Draw(const Particles& particles, const View& view);
  /// `viewport` is the one in force, which the screen fills.
  void Draw(const QuadBatch& batch, const Viewport& viewport);

 private:
  struct Corner {
    Vec3 position;
    Vec2 uv;
    glm::u8vec4 color;
  };

  void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);
  void AddTrails(const Particles& particles, const View& view);
  void AddSprites(const Particles& particles, const View& view);
  template <class Point>
  void Begin(std::span<const Point> vertices, const Mat4& toClip);
  void DrawRange(const Texture& texture, int first, int count);

  Program _program;
  Handle<Kind::VertexArray> _array;
  Handle<Kind::Buffer> _buffer;
  Texture _white;
  Texture _softDot;
  std::vector<ParticleQuad> _quads;
  std::vector<TrailSegment> _segments;
  std::vector<Corner> _corners;
};

}  // namespace engine::gl
