/*
 * Answers what is on the screen and under a point, and draws it, from a list of elements in
 * drawing order that is collected anew for each query and each drawing. Drawing and the two lists
 * for tools start at the topmost curtain, an opaque image over the whole screen, while hit tests
 * search all the elements from the top down. Layout groups and immediate-mode hooks run apart from
 * this, in Update.
 */
#include "engine/ui/ui_system.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/immediate_gui.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_particles.h"

namespace engine::ui {
namespace {

constexpr float kFaintestVisible = .01f;

template <class T>
T* GraphicOf(const Element& element) {
  return element.kind == Element::Kind::Graphic ? dynamic_cast<T*>(element.component) : nullptr;
}

bool TakesTouch(const Element& element, Vec2 point) {
  if (!element.blocksTouches || !element.clip.Contains(point) || !element.placement.Contains(point)) return false;
  const auto* graphic = GraphicOf<Graphic>(element);
  // A graphic can let touches through by its flag or its shape; a control takes them over its
  // whole rectangle, and other kinds take none.
  return graphic ? graphic->_takesTouches && graphic->Covers(point) : element.kind == Element::Kind::Control;
}

Object* TopmostAt(const std::vector<Element>& elements, Vec2 point) {
  const auto hit =
      std::find_if(elements.rbegin(), elements.rend(), std::bind(TakesTouch, std::placeholders::_1, point));
  return hit == elements.rend() ? nullptr : &hit->component->GetObject();
}

/// An opaque colour over the whole screen: nothing under it can be seen.
bool IsCurtain(const Element& element) {
  const auto* image = GraphicOf<Image>(element);
  return image && !image->_sprite && image->_fill == Image::Fill::Whole && image->_color.a * element.alpha >= 1 &&
         element.placement.IsUpright() && element.VisibleArea().Size() == Screen::Size();
}

std::span<const Element> Uncovered(const std::vector<Element>& elements) {
  const auto curtain = std::find_if(elements.rbegin(), elements.rend(), IsCurtain);
  // The base of a reverse iterator points one past its element, so the extra step keeps the
  // curtain itself: with one at index 3 of 10, the span runs from 3 to 9. It points into the
  // vector, which must outlive it.
  return {curtain == elements.rend() ? elements.begin() : std::next(curtain).base(), elements.end()};
}

std::string LabelOf(const Object& object) {
  for (const Text* text : object.GetAllInActiveChildren<Text>()) {
    if (text->IsEnabled() && !text->_text.empty()) return text->PlainText();
  }
  return {};
}

bool WouldReach(const Object* hit, const Control& control) {
  // Climbs from what was hit towards the control. Another running handler on the way would take
  // the touch first, and running out of parents means that the hit lies outside the control.
  for (; hit && hit != &control.GetObject(); hit = hit->Parent()) {
    const auto* handler = dynamic_cast<const Component*>(hit->Get<PointerHandler>());
    if (handler && handler->IsRunning()) return false;
  }
  return hit != nullptr;
}

}  // namespace

Object* System::HitTest(Vec2 screenPoint) { return TopmostAt(CollectElements(), screenPoint); }

std::vector<System::VisibleText> System::VisibleTexts() {
  const std::vector<Element> elements = CollectElements();
  std::vector<VisibleText> texts;
  for (const Element& element : Uncovered(elements)) {
    const auto* text = GraphicOf<Text>(element);
    if (!text || text->_text.empty() || element.alpha * text->_color.a * text->_style.color.a < kFaintestVisible)
      continue;
    const Area area = element.VisibleArea();  // a text may well spill out of a rectangle of no size
    // An area of zero size passes; one with its sides crossed has nothing left to show.
    if (area.min.x > area.max.x || area.min.y > area.max.y) continue;
    const Area letters = element.placement.ScreenBox(text->DrawnArea(element.placement.area));
    texts.push_back({text->PlainText(), area, Intersection(letters, element.clip)});
  }
  return texts;
}

std::vector<System::VisibleControl> System::VisibleControls() {
  const std::vector<Element> elements = CollectElements();
  std::vector<VisibleControl> controls;
  for (const Element& element : Uncovered(elements)) {
    const Area area = element.VisibleArea();
    if (element.kind != Element::Kind::Control || element.alpha < kFaintestVisible || IsEmpty(area)) continue;
    auto& control = static_cast<Control&>(*element.component);
    // The middle of the visible part is tested, so a control half scrolled out of view can still
    // be reachable.
    const bool isReachable = control.IsInteractable() && WouldReach(TopmostAt(elements, area.Center()), control);
    controls.push_back({control, control.GetObject().Name(), LabelOf(control.GetObject()), area, isReachable});
  }
  return controls;
}

void System::Update() {
  Guarded("laying out the UI", Layout::ArrangeAll);
  ImmediateGui::RunAll();
}

void System::Draw(QuadBatch& batch) {
  const std::vector<Element> elements = CollectElements();
  Brush brush(batch);
  for (const Element& element : Uncovered(elements)) {
    if (element.alpha == 0) continue;
    if (element.kind == Element::Kind::Graphic) brush.Paint(element);
    if (element.kind == Element::Kind::Particles) DrawParticles(brush, element);
  }
  // Clears the clip that the last element may have left, which would otherwise cut off what is
  // drawn into the batch next.
  batch.SetClip(std::nullopt);
}

}  // namespace engine::ui
