#include "engine/ui/brush.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"

namespace engine::ui {
namespace {

/// In square screen units. Beyond it, sampling a texture costs a software rasteriser more than a draw call does.
constexpr float kLargestTexturedFill = 200 * 200;

}  // namespace

glm::u8vec4 Premultiplied(Color color) {
  const Vec4 clamped = glm::clamp(color.AsVec4(), 0.f, 1.f);
  return Vec4(Vec3(clamped) * clamped.a, clamped.a) * 255.f + .5f;
}

void Brush::Begin(const Element& element) {
  _placement = element.placement;
  _clip = element.clip;
  _tint = kWhite.WithAlpha(element.alpha);
  _isMoving = true;
  const bool isWholeScreen = _clip.min == Vec2(0) && _clip.max == Screen::Size();
  _batch.SetClip(isWholeScreen ? std::nullopt : std::optional(_clip));
}

void Brush::Paint(const Element& element) {
  const auto& graphic = static_cast<const Graphic&>(*element.component);
  Begin(element);
  _tint = _tint * graphic._color;
  if (Premultiplied(_tint).a == 0) return;

  const Vec4 corners(_placement.ToScreen(_placement.area.min), _placement.ToScreen(_placement.area.max));
  _isMoving = graphic._drawnFrame == Time::FrameCount() - 1 && graphic._drawnCorners != corners;
  graphic._drawnFrame = Time::FrameCount();
  graphic._drawnCorners = corners;
  graphic.Draw(*this, _placement.area);
}

Vec2 Brush::Snap(Vec2 point) const {
  if (_isMoving || !_placement.IsUpright()) return point;
  constexpr float kTieBreak = .501f;  // both edges of a box that lie on half pixels must round the same way
  const Vec2 density = Vec2(Screen::PixelSize()) / Screen::Size();
  return _placement.ToLocal(glm::floor(_placement.ToScreen(point) * density + kTieBreak) / density);
}

void Brush::AddQuad(const Patch& patch, const Quad& corners, Color color, bool isAdditive) {
  glm::u8vec4 paint = Premultiplied(color * _tint);
  if (paint.a == 0) return;
  if (isAdditive) paint.a = 0;
  const Quad uvs = CornersOf(patch.uv);
  std::array<Vertex2D, 4> vertices;
  Area box{Vec2(kInfinity), Vec2(-kInfinity)};
  for (int i = 0; i < 4; ++i) {
    vertices[i] = {_placement.ToScreen(corners[i]), uvs[i], paint};
    box = {glm::min(box.min, vertices[i].position), glm::max(box.max, vertices[i].position)};
  }
  if (IsEmpty(Intersection(box, _clip))) return;
  _batch.AddQuad(patch.texture, vertices);
  _page = patch.hasWhiteTexel ? patch.texture : nullptr;
}

void Brush::AddTriangle(const Patch& patch, const Area& area, const std::array<Vec2, 3>& points) {
  std::array<Vertex2D, 3> vertices;
  for (int i = 0; i < 3; ++i) {
    const Vec2 uv = patch.uv.min + patch.uv.Size() * (points[i] - area.min) / area.Size();
    vertices[i] = {_placement.ToScreen(points[i]), uv, Premultiplied(_tint)};
  }
  _batch.AddTriangles(patch.texture, vertices);
}

Patch Brush::White(const Area& area) const {
  const Vec2 size = area.Size() * Scale();
  if (!_page || size.x * size.y > kLargestTexturedFill) return {};
  return {_page, {AtlasRegion::kWhiteUv, AtlasRegion::kWhiteUv}, true};
}

}  // namespace engine::ui
