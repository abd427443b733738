/*
 * Draws blended triangles for particles and the UI with one program and one buffer that is
 * refilled by each Draw. Both overloads go through Begin, which sets state, uploads the vertices
 * and describes their layout, and then DrawRange, which binds one texture per range. Particles
 * first gather trails and sprites in _corners, so one upload serves both. Blending is switched on
 * here, but the blend function is the one already in force.
 */
#include "engine/render/gl/sprite_pass.h"

#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/render/gl/gpu_texture.h"
#include "engine/render/gl/shaders/sprite.h"

namespace engine::gl {
namespace {

// Stands in for the picture of runs without a texture, so that their vertex colour comes through
// unchanged.
Bitmap WhitePixel() {
  Bitmap bitmap(IVec2(1));
  bitmap.At(0, 0) = Bitmap::Pixel(255);
  return bitmap;
}

Bitmap SoftDot() {
  constexpr int kRadius = 32;
  Bitmap bitmap(IVec2(2 * kRadius));
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      // Measured from pixel centres, so the dot is symmetric: columns 0 and 63 both lie 31.5 from
      // the middle.
      const float outward = glm::length(Vec2(x, y) + .5f - float{kRadius}) / kRadius;
      bitmap.At(x, y) = Bitmap::Pixel(255 * SmoothStep(1, .45f, outward));
    }
  }
  return bitmap;
}

// An additive colour gets alpha 0, so under premultiplied blending it hides nothing. For (1, .5,
// 0, .5) the bytes are 128, 64, 0 and an alpha of 128, or 0 if additive. Clamping first keeps the
// sum within 255.5, which still truncates to a valid byte.
glm::u8vec4 Premultiplied(Color color, bool isAdditive) {
  const Vec4 value = glm::clamp(color.AsVec4(), 0.f, 1.f);
  return Vec4(Vec3(value) * value.a, isAdditive ? 0 : value.a) * 255.f + .5f;
}

void SetClip(const std::optional<Area>& clip, const Viewport& viewport) {
  SetEnabled(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const auto toPixels = [&](Vec2 point) {
    // On a screen 200 wide shown in 400 pixels from origin 10, the point 50 lands on pixel 110.
    // Each edge is rounded by itself, so areas that share an edge neither overlap nor leave a gap.
    return viewport.origin + IVec2(glm::round(glm::clamp(point / Screen::Size(), 0.f, 1.f) * Vec2(viewport.size)));
  };
  const IVec2 min = toPixels(clip->min);
  // An inverted area becomes an empty one, as glScissor rejects negative sizes.
  const IVec2 size = glm::max(toPixels(clip->max) - min, 0);
  glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

SpritePass::SpritePass() : _program({kSpriteVertex}, {kSpriteFragment}), _white(WhitePixel()), _softDot(SoftDot()) {}

template <class Point>
void SpritePass::Begin(std::span<const Point> vertices, const Mat4& toClip) {
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  _program.Use();
  _program.Set("uToClip", toClip);
  glBindVertexArray(_array);
  Upload(GL_ARRAY_BUFFER, _buffer, vertices);
  // The layout is set on every call because both kinds of vertex share one vertex array. Points
  // with two coordinates get z 0 from GL.
  SetAttribute(0, decltype(Point::position)::length(), GL_FLOAT, sizeof(Point), offsetof(Point, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(Point), offsetof(Point, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Point), offsetof(Point, color));
}

void SpritePass::DrawRange(const Texture& texture, int first, int count) {
  if (count == 0) return;
  GpuTexture::Bind(Unit::Picture, texture);
  glDrawArrays(GL_TRIANGLES, first, count);
  NoteDraw(count / 3);
}

void SpritePass::Draw(const QuadBatch& batch, const Viewport& viewport) {
  if (batch.Runs().empty()) return;
  glDisable(GL_DEPTH_TEST);
  Begin(batch.Vertices(), glm::ortho(0.f, Screen::Width(), 0.f, Screen::Height()));
  for (const QuadBatch::Run& run : batch.Runs()) {
    SetClip(run.clip, viewport);
    DrawRange(run.texture ? *run.texture : _white, run.first, run.count);
  }
  // Otherwise the last run's clip would go on cutting whatever is drawn next.
  glDisable(GL_SCISSOR_TEST);
}

void SpritePass::Draw(const Particles& particles, const View& view) {
  _corners.clear();
  AddTrails(particles, view);
  // Marks where the trails end and the sprites begin, since the two ranges may use different
  // textures.
  const int trailCorners = static_cast<int>(_corners.size());
  AddSprites(particles, view);
  Begin<Corner>(_corners, view.worldToClip);
  DrawRange(_softDot, 0, trailCorners);
  DrawRange(particles._texture ? *particles._texture : _softDot, trailCorners,
            static_cast<int>(_corners.size()) - trailCorners);
}

// The corners must go round the outline, as both triangles share the diagonal from a to c.
void SpritePass::AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
  _corners.insert(_corners.end(), {a, b, c, a, c, d});
}

// A ribbon is the soft dot's middle column, drawn out.
void SpritePass::AddTrails(const Particles& particles, const View& view) {
  // Spreads the ribbon at right angles to both its direction and the view's axis, so that its flat
  // side faces the camera.
  const auto edge = [&](const TrailSegment::End& end, float v) {
    const Vec3 across = Normalize(glm::cross(end.direction, Vec3(view.depthAxis))) * end.width;
    return Corner{end.position + across * (v - .5f), {.5f, v}, Premultiplied(end.color, particles._isAdditive)};
  };
  _segments.clear();
  particles.AppendTrails(_segments);
  for (const auto& [from, to] : _segments) AddQuad(edge(from, 0), edge(from, 1), edge(to, 1), edge(to, 0));
}

void SpritePass::AddSprites(const Particles& particles, const View& view) {
  const Vec3 right = view.right;
  const Vec3 up = view.up;
  _quads.clear();
  particles.AppendQuads(_quads);
  for (const ParticleQuad& quad : _quads) {
    const Vec2 streak = Vec2(glm::dot(quad.velocity, right), glm::dot(quad.velocity, up)) * particles._stretch;
    const float streakLength = glm::length(streak);
    // A particle that hardly moves across the screen has no usable heading, and dividing by its
    // length would blow up, so its own angle decides.
    const Vec2 heading = streakLength > 1e-6f ? streak / streakLength : Polar(glm::radians(quad.angle));
    // The streak is added to the length only: a size of 1 with a streak of 3 gives a quad 4 long
    // and no wider.
    const Vec3 x = (right * heading.x + up * heading.y) * (quad.size.x + streakLength);
    const Vec3 y = (up * heading.x - right * heading.y) * quad.size.y;
    const glm::u8vec4 color = Premultiplied(quad.color, particles._isAdditive);
    const auto corner = [&](float u, float v) {
      return Corner{quad.position + x * (u - .5f) + y * (v - .5f), {u, v}, color};
    };
    AddQuad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
  }
}

}  // namespace engine::gl
