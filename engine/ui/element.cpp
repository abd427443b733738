/*
 * Flattens the running canvases into one list in drawing order. CollectElements sorts the
 * canvases, CollectCanvas gathers what each inherits from the objects above it, and Collect walks
 * down depth first, an object's own components before its children. The element is passed by
 * value, so alpha, clip and touch blocking build up along a branch without leaking to its
 * siblings.
 */
#include "engine/ui/element.h"

#include "engine/core/screen.h"
#include "engine/render/particles.h"
#include "engine/ui/roster.h"
#include "engine/ui/scroll_view.h"

namespace engine::ui {
namespace {

// Groups compound: .5 inside .5 gives .25, and once one lets touches through, nothing below can
// block them again.
void ApplyGroup(const Object& object, Element& element) {
  const auto* group = object.Get<Group>();
  if (!group || !group->IsEnabled()) return;
  element.alpha *= Clamp01(group->_alpha);
  element.blocksTouches &= group->_blocksTouches;
}

void Collect(const Object& object, Element element, std::vector<Element>& elements) {
  if (element.placement.IsFlat()) return;
  ApplyGroup(object, element);
  bool clips = false;
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Component* component = element.component = &object.ComponentAt(i);
    if (!component->IsRunning() || typeid(*component) == typeid(Rect)) continue;
    if (dynamic_cast<Graphic*>(component)) {
      element.kind = Element::Kind::Graphic;
    } else if (dynamic_cast<Control*>(component)) {
      element.kind = Element::Kind::Control;
      clips |= dynamic_cast<ScrollView*>(component) != nullptr;
    } else if (dynamic_cast<Particles*>(component)) {
      element.kind = Element::Kind::Particles;
    } else {
      clips |= dynamic_cast<Clipper*>(component) != nullptr;
      continue;
    }
    elements.push_back(element);
  }
  // Done after the loop, so the object's own components keep the outer clip and only its children
  // are cut. The area is already intersected with that clip, so nested clips can only narrow it.
  if (clips) element.clip = element.VisibleArea();
  if (IsEmpty(element.clip)) return;

  const Placement placement = element.placement;
  for (int i = 0; i < object.ChildCount(); ++i) {
    const Object& child = object.Child(i);
    // A child with its own canvas is collected from the roster instead; walking into it here would
    // list it twice.
    if (!child.IsActive() || child.Get<Canvas>()) continue;
    element.placement = placement.OfChild(child);
    Collect(child, element, elements);
  }
}

void CollectCanvas(const Canvas& canvas, std::vector<Element>& elements) {
  const Object& object = canvas.GetObject();
  Element element{.canvas = &canvas, .placement = Placement::Of(object), .clip = {{0, 0}, Screen::Size()}};
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    if (const auto* outer = above->Get<Canvas>(); outer && !outer->IsEnabled()) return;
    ApplyGroup(*above, element);
  }
  Collect(object, element, elements);
}

/// Sorts as a depth-first walk of the scene would.
std::vector<int> TreePath(const Object* object) {
  std::vector<int> path;
  for (; object; object = object->Parent()) path.insert(path.begin(), object->SiblingIndex());
  return path;
}

}  // namespace

Canvas::Canvas(int order) : _order(order) { Roster<Canvas>::Enrol(*this); }

std::vector<Element> CollectElements() {
  std::vector<Canvas*> canvases = Roster<Canvas>::Running();
  std::ranges::sort(canvases, [](const Canvas* a, const Canvas* b) {
    return a->_order != b->_order ? a->_order < b->_order : TreePath(&a->GetObject()) < TreePath(&b->GetObject());
  });
  std::vector<Element> elements;
  elements.reserve(128);
  for (const Canvas* canvas : canvases) CollectCanvas(*canvas, elements);
  return elements;
}

}  // namespace engine::ui
