/*
 * Paints a text once into a texture and shows it on a flat card, so a text that stays the same
 * costs only a comparison per frame. OnAfterFrame compares the fields with those last shown, and a
 * difference leads to Rebuild, which lays out in pixels, paints, and scales the card back to the
 * object's units. The renderer is added on first enabling, then switched on and off until the
 * component is destroyed.
 */
#include "engine/ui/world_text.h"

#include "engine/render/graphics.h"
#include "engine/ui/placement.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {
namespace {

// In pixels.
constexpr float kEm = 96;
constexpr float kMargin = 4;
constexpr float kLongestSide = 2048;

Bitmap Paint(const TextLayout& layout, const TextStyle& style, const Area& box) {
  // A longer side over 2048 pixels is scaled down, never up: 4096 by 512 gets 0.5.
  Sketch sketch(box.Size(), std::min(1.f, kLongestSide / std::max(box.Size().x, box.Size().y)));
  // The layout's y points up and the sketch's down, so the box's top left corner moves to the
  // origin; pen.y and the angle are negated below for the same reason.
  sketch.Translate({-box.min.x, box.max.y});
  // All outlines come first, so that none covers a neighbour's face.
  for (const bool isOutline : {true, false}) {
    if (isOutline && !LetterCoat::HasOutline(style)) continue;
    for (const Letter& letter : layout.letters) {
      const LetterCoat coat = (isOutline ? LetterCoat::Outline : LetterCoat::Face)(style, letter.markup);
      sketch.Save().Translate({letter.pen.x, -letter.pen.y}).Rotate(-glm::degrees(letter.radians));
      coat.Paint(sketch, *letter.glyph, {0, 0}, letter.size, isOutline ? style.outlineColor : letter.FillColor(style));
      sketch.Restore();
    }
  }
  return sketch.ToBitmap();
}

MeshPtr MakeCard(const Area& area) {
  MeshData card{.indices = {0, 2, 1, 0, 3, 2}};
  for (const Vec2& uv : CornersOf({{0, 0}, {1, 1}})) {
    card.vertices.push_back({Vec3(area.min + area.Size() * uv, 0), -kForward, uv});
  }
  return MakeMesh(std::move(card));
}

}  // namespace

void WorldText::OnEnable() {
  if (!_renderer) {
    _renderer = GetObject().Add<MeshRenderer>(nullptr, Material{Shading::Unlit, Blending::Transparent});
    _renderer->_material.isDoubleSided = true;
    _renderer->_castsShadow = _renderer->_receivesShadow = false;
  }
  _renderer->SetEnabled(true);
  OnAfterFrame();
}

void WorldText::OnDisable() {
  if (_renderer) _renderer->SetEnabled(false);
}

void WorldText::OnDestroy() {
  if (_renderer) _renderer->Destroy();
}

void WorldText::OnAfterFrame() {
  if (!Graphics::IsAvailable()) return;
  _renderer->_material.color.a = _style.color.a;  // fading needs no new picture
  // The material alone carries the alpha; painted into the texture too, it would count twice.
  TextStyle opaque = _style;
  opaque.color.a = 1;
  if (_text == _shownText && opaque == _shownStyle) return;
  _shownText = _text;
  _shownStyle = opaque;
  Rebuild();
}

void WorldText::Rebuild() {
  _renderer->_mesh = nullptr;
  // Written this way round, the test also stops a NaN size. The old mesh is already gone, so
  // nothing is shown.
  if (_shownText.empty() || !(_shownStyle.size > 0)) return;
  // At size 0.5 a pixel is 0.5 / 96 units, so an arc radius of 1 unit becomes 192 pixels.
  const float unitsPerPixel = _shownStyle.size / kEm;
  TextStyle style = _shownStyle;
  style.size = kEm;
  style.arcRadius /= unitsPerPixel;
  style.wraps = style.shrinksToFit = false;
  const RichText text(_shownText, _shownStyle.size, true);
  const TextLayout layout(text, style, TextLayout::Measure(text, style, kInfinity));
  const Area box{layout.bounds.min - kMargin, layout.bounds.max + kMargin};
  _renderer->_material.texture = std::make_shared<Texture>(Paint(layout, style, box));
  _renderer->_mesh = MakeCard({box.min * unitsPerPixel, box.max * unitsPerPixel});
}

}  // namespace engine::ui
