#pragma once

#include <array>

#include "engine/render/quad_batch.h"
#include "engine/ui/atlas.h"
#include "engine/ui/element.h"

namespace engine::ui {

using Quad = std::array<Vec2, 4>;

/// As a `Vertex2D` holds it.
glm::u8vec4 Premultiplied(Color color);

/// What a graphic paints with: takes shapes in its own units, tints them, and drops those that cannot be seen.
class Brush {
 public:
  explicit Brush(QuadBatch& batch) : _batch(batch) {}

  /// Draws an element that is a graphic.
  void Paint(const Element& element);
  /// Takes on an element's place, clip and alpha.
  void Begin(const Element& element);

  /// Screen units to one of the graphic's.
  float Scale() const { return _placement.Scale(); }
  /// The graphic has moved, turned or changed size since the last frame.
  bool IsMoving() const { return _isMoving; }
  bool CanSee(const Area& area) const { return !IsEmpty(Intersection(_placement.ScreenBox(area), _clip)); }
  /// The nearest corner of a pixel if the graphic is upright and still; otherwise the point itself.
  Vec2 Snap(Vec2 point) const;

  /// Corners anticlockwise from the patch's bottom left.
  void AddQuad(const Patch& patch, const Quad& corners, Color color = kWhite, bool isAdditive = false);
  /// Each point takes the texel that it would have if the patch were stretched over `area`.
  void AddTriangle(const Patch& patch, const Area& area, const std::array<Vec2, 3>& points);
  /// For painting in `area` without a texture: white from the page in use where that saves a draw call cheaply.
  Patch White(const Area& area) const;

  /// For a graphic that has its own vertices and clips.
  QuadBatch& Batch() { return _batch; }

 private:
  QuadBatch& _batch;
  Placement _placement;
  Area _clip;
  Color _tint;
  bool _isMoving = false;
  const Texture* _page = nullptr;
};

}  // namespace engine::ui
