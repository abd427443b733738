/*
 * Draws an image as one quad, as nine cells for a sliced sprite, or as a fan of triangles for a
 * partial clockwise fill. Image::Draw settles the rectangle and the filled share, then picks one
 * of the three. Straight fills leave the full rectangle as it is and pass a smaller `shown` beside
 * it, to which DrawCell crops, so the sprite is revealed rather than squeezed.
 */
#include "engine/ui/image.h"

#include "engine/ui/brush.h"

namespace engine::ui {
namespace {

// The smaller ratio decides: a 50 x 50 shape in 200 x 100 has ratios 4 and 2, and becomes 100 x
// 100 in the middle.
Area FitAspect(const Area& area, Vec2 shape) {
  const Vec2 ratio = area.Size() / shape;
  const Vec2 half = shape * std::min(ratio.x, ratio.y) / 2.f;
  return {area.Center() - half, area.Center() + half};
}

/// Draws the part of a cell that lies in `shown`.
void DrawCell(Brush& brush, Patch patch, const Area& cell, const Area& shown) {
  const Area part = Intersection(cell, shown);
  // Also stops a cell without width or height before the division by its size.
  if (IsEmpty(part)) return;
  const Vec2 uvPerUnit = patch.uv.Size() / cell.Size();
  patch.uv = {patch.uv.min + (part.min - cell.min) * uvPerUnit, patch.uv.min + (part.max - cell.min) * uvPerUnit};
  brush.AddQuad(patch, CornersOf(part));
}

void DrawSliced(Brush& brush, const Sprite& sprite, const Area& area, const Area& shown) {
  const Slices& slices = sprite.GetSlices();
  const Vec2 near(slices.left, slices.bottom);
  const Vec2 far(slices.right, slices.top);
  // Both axes shrink alike, so that round corners stay round.
  const Vec2 fit = area.Size() / glm::max(near + far, 1e-3f);
  const float shrink = std::min({1.f, fit.x, fit.y});
  const std::array places{area.min, area.min + near * shrink, area.max - far * shrink, area.max};

  const Patch whole = sprite.PatchFor(brush.Scale() * shrink);
  const Vec2 uvPerUnit = whole.uv.Size() / sprite.Size();
  // The cuts in the texture use the full borders, not the shrunken ones: corners are scaled down,
  // not cropped.
  const std::array uvs{whole.uv.min, whole.uv.min + near * uvPerUnit, whole.uv.max - far * uvPerUnit, whole.uv.max};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cellOf = [&](const Quad& cuts) {
        return Area{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      };
      DrawCell(brush, {whole.texture, cellOf(uvs), whole.hasWhiteTexel}, cellOf(places), shown);
    }
  }
}

/// A fan from twelve o'clock, an eighth at a time so that each piece ends on one side of the rectangle.
void DrawSector(Brush& brush, const Patch& patch, const Area& area, float amount) {
  const auto rim = [&](float turns) {
    // Dividing by the larger component pushes the direction out to a square's edge: an eighth of a
    // turn gives (1, 1), the top right corner.
    const Vec2 direction = Polar(kPi / 2 - turns * kTau);
    return area.Center() + direction / std::max(std::abs(direction.x), std::abs(direction.y)) * area.Size() / 2.f;
  };
  // An amount of .3 gives pieces that end at .125, .25 and .3.
  for (float from = 0; from < amount; from += .125f) {
    brush.AddTriangle(patch, area, {area.Center(), rim(std::min(from + .125f, amount)), rim(from)});
  }
}

}  // namespace

void Image::Draw(Brush& brush, const Area& rectangle) const {
  Area area = _sprite && _keepsAspect ? FitAspect(rectangle, _sprite->Size()) : rectangle;
  const Area snapped{brush.Snap(area.min), brush.Snap(area.max)};
  // Snapping can collapse something thinner than a pixel to nothing; it then keeps its unsnapped
  // area.
  if (!IsEmpty(snapped)) area = snapped;
  const float amount = _fill == Fill::Whole ? 1 : Clamp01(_fillAmount);
  if (amount == 0 || IsEmpty(area) || !brush.CanSee(area)) return;

  Area shown = area;
  if (_fill == Fill::LeftToRight) shown.max.x = Lerp(area.min.x, area.max.x, amount);
  if (_fill == Fill::BottomToTop) shown.max.y = Lerp(area.min.y, area.max.y, amount);
  const bool isSector = _fill == Fill::Clockwise && amount < 1;
  if (_sprite && _sprite->IsSliced() && !isSector) return DrawSliced(brush, *_sprite, area, shown);

  const Vec2 stretch = _sprite ? area.Size() / _sprite->Size() : Vec2(1);
  const Patch patch = _sprite ? _sprite->PatchFor(brush.Scale() * std::max(stretch.x, stretch.y)) : brush.White(area);
  if (isSector) return DrawSector(brush, patch, area, amount);
  DrawCell(brush, patch, area, shown);
}

Image& AddImage(Object& parent, std::string name, SpritePtr sprite, Place place) {
  // Under stretched anchors a zero size is meaningful, so only a point anchor takes the sprite's.
  if (sprite && place.anchor.min == place.anchor.max && place.size == Vec2(0)) place.size = sprite->Size();
  return AddRect(parent, std::move(name), place).Add<Image>(std::move(sprite));
}

Image& AddColor(Object& parent, std::string name, Color color, const Place& place) {
  Image& image = AddImage(parent, std::move(name), nullptr, place);
  image._color = color;
  return image;
}

}  // namespace engine::ui
