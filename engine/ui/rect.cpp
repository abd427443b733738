/*
 * Reads and sets a rectangle's size and screen position through Placement, keeping nothing but
 * what the scene set.
 */
#include "engine/ui/rect.h"

#include "engine/ui/placement.h"

namespace engine::ui {

Vec2 Rect::Size() const {
  // A point anchor adds no extent, so the walk up the parents can be skipped.
  return _anchor.min == _anchor.max ? glm::max(_size, 0.f) : Placement::Of(GetObject()).area.Size();
}

void Rect::Resize(Vec2 size) {
  const Object* parent = GetObject().Parent();
  const bool stretches = parent && _anchor.min != _anchor.max;
  // In a parent 400 wide, asking a fully stretched child for 360 stores -40.
  _size = stretches ? size - Placement::Of(*parent).area.Size() * (_anchor.max - _anchor.min) : size;
}

Area Rect::ScreenArea() const {
  const Placement placement = Placement::Of(GetObject());
  return placement.ScreenBox(placement.area);
}

Vec2 Rect::ScreenPosition() const { return Placement::Of(GetObject()).origin; }

void Rect::SetScreenPosition(Vec2 point) {
  Object& object = GetObject();
  const Placement parent = object.Parent() ? Placement::Of(*object.Parent()) : Placement();
  // Only the difference of the two points counts, so the anchor drops out and z is kept. Under a
  // flat parent both come out zero and nothing moves.
  object.SetLocalPosition(object.LocalPosition() + Vec3(parent.ToLocal(point) - parent.ToLocal(ScreenPosition()), 0));
}

Vec2 Rect::ScreenToLocal(Vec2 point) const { return Placement::Of(GetObject()).ToLocal(point); }

Object& AddRect(Object& parent, std::string name, const Place& place) {
  Object& object = parent.AddChild(std::move(name), Vec3(place.position, 0));
  Rect& rect = object.Add<Rect>();
  rect._anchor = place.anchor;
  rect._pivot = place.pivot;
  rect._size = place.size;
  return object;
}

}  // namespace engine::ui
