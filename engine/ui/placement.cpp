/*
 * Works out where a UI object lies by recursing up to the nearest canvas, or to the screen, and
 * applying each object's anchor, size, turn and scale on the way back down.
 */
#include "engine/ui/placement.h"

#include "engine/core/screen.h"
#include "engine/ui/canvas.h"

namespace engine::ui {
namespace {

Placement WholeScreen(float minHeight) {
  // A screen 1920 high with a minimum of 2400 gives scale .8: the area becomes 2400 high and is
  // drawn at .8.
  const float scale = minHeight > Screen::Height() ? Screen::Height() / minHeight : 1;
  const Vec2 half = Screen::Size() / 2.f;
  return {{-half / scale, half / scale}, glm::mat2(scale), half};
}

}  // namespace

Placement Placement::Of(const Object& object) {
  if (const auto* canvas = object.Get<Canvas>()) return WholeScreen(canvas->_minHeight);
  return (object.Parent() ? Of(*object.Parent()) : WholeScreen(0)).OfChild(object);
}

Placement Placement::OfChild(const Object& child) const {
  const auto* rect = child.Get<Rect>();
  // An object without a Rect fills its parent, but its own position, turn and scale still apply.
  const Place place = rect ? Place{rect->_anchor, {}, rect->_size, rect->_pivot} : kFill;
  const Vec2 anchorStart = area.min + area.Size() * place.anchor.min;
  const Vec2 anchorSize = area.Size() * (place.anchor.max - place.anchor.min);
  const Vec2 size = glm::max(anchorSize + place.size, 0.f);

  glm::mat2 local(glm::mat3_cast(child.LocalRotation()));
  local[0] *= child.LocalScale().x;
  local[1] *= child.LocalScale().y;
  return {{-size * place.pivot, size * (1.f - place.pivot)},
          axes * local,
          ToScreen(anchorStart + anchorSize * place.pivot + Vec2(child.LocalPosition()))};
}

Vec2 Placement::ToLocal(Vec2 screenPoint) const {
  // Flat axes have no inverse.
  return IsFlat() ? Vec2(0) : glm::inverse(axes) * (screenPoint - origin);
}

Area Placement::ScreenBox(const Area& local) const {
  const Vec2 half = local.Size() / 2.f;
  // Absolute values make the box hold all corners when turned: a square of 100 at 45 degrees
  // reaches about 70.7 each way.
  const Vec2 reach = glm::abs(axes[0] * half.x) + glm::abs(axes[1] * half.y);
  const Vec2 center = ToScreen(local.Center());
  return {center - reach, center + reach};
}

}  // namespace engine::ui
