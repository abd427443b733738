/*
 * Scrolls a content rectangle up and down by finger or wheel, with a glide after release and a
 * spring at the ends. The content's local y is the offset itself, so nothing else has to be kept
 * in step with it. Pointer calls record the grip and move the content; OnAfterFrame measures speed
 * while a finger holds it, and glides or springs back once it is free.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/placement.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {
namespace {

constexpr float kClaimDistance = 24;
constexpr float kUnitsPerNotch = 160;
constexpr float kOverpull = .35f;  // how much of a drag past the end the content follows
constexpr float kSlowestGlide = 10;
constexpr float kLongestStep = .05f;

// Rates of decay, a second.
constexpr float kVelocityMemory = 20;
constexpr float kGlideFriction = 2.5f;
constexpr float kSpringBack = 16;

}  // namespace

float ScrollView::Offset() const { return _content ? _content->GetObject().LocalPosition().y : 0; }

float ScrollView::MaxOffset() const {
  // Content 1500 high in a view of 600 can move 900; shorter content cannot move at all.
  return _content ? std::max(_content->Size().y - Placement::Of(GetObject()).area.Size().y, 0.f) : 0;
}

void ScrollView::SetOffset(float offset) {
  offset = std::clamp(offset, 0.f, MaxOffset());
  // Shifts the grip by the same step, so a finger held down carries on from the new offset. This
  // must come before MoveContent, which changes what Offset returns.
  _grip += offset - Offset();
  _lastOffset = offset;
  _velocity = 0;
  MoveContent(offset);
}

void ScrollView::Claim(const Pointer& pointer) {
  const bool hasTravelled = std::abs(pointer.position.y - pointer.pressPosition.y) > kClaimDistance;
  // With nothing to scroll, or a finger already held, the pointer stays with the control that has
  // it.
  if (!hasTravelled || _finger || !IsRunning() || !IsInteractable() || MaxOffset() == 0) return;
  Input::HandOver(pointer, GetObject());
  // Grips at the present position, not where the press began, so the content does not jump by the
  // distance already travelled.
  OnPointerDown(pointer);
}

void ScrollView::OnCreate() { Input::WheelTurned.Add(this, &ScrollView::OnWheel); }

void ScrollView::OnDisable() {
  _finger.reset();
  _velocity = 0;
}

void ScrollView::OnPointerDown(const Pointer& pointer) {
  if (_finger || !IsInteractable()) return;
  _finger = pointer.id;
  _grip = Offset() - LocalHeightOf(pointer.position);
  _lastOffset = Offset();
  _velocity = 0;
}

void ScrollView::OnDrag(const Pointer& pointer) {
  if (_finger != pointer.id || MaxOffset() == 0) return;
  const float pulled = _grip + LocalHeightOf(pointer.position);
  // With a maximum of 900, a pull to 1000 shows 900 + .35 * 100 = 935.
  MoveContent(Lerp(std::clamp(pulled, 0.f, MaxOffset()), pulled, kOverpull));
}

void ScrollView::OnPointerUp(const Pointer& pointer) {
  if (_finger == pointer.id) _finger.reset();
}

void ScrollView::OnWheel(Vec2 point, float notches) {
  if (!IsRunning() || !IsInteractable()) return;
  const Object* hit = System::HitTest(point);
  // Each view hears the wheel, so this check lets just one of several nested views answer.
  if (hit && hit->GetInParents<ScrollView>() == this) SetOffset(Offset() - notches * kUnitsPerNotch);
}

void ScrollView::OnAfterFrame() {
  const float seconds = std::min(Time::UnscaledDelta(), kLongestStep);
  if (seconds <= 0) return;
  const float offset = Offset();
  if (_finger) {
    const float speed = (offset - std::exchange(_lastOffset, offset)) / seconds;
    // Blends by elapsed time, not by frame. A finger that rests before lifting lets the velocity
    // die away, so no glide follows.
    _velocity = Lerp(speed, _velocity, std::exp(-kVelocityMemory * seconds));
    return;
  }
  const float glided = offset + _velocity * seconds;
  const float inside = std::clamp(glided, 0.f, MaxOffset());
  // The part beyond the end shrinks each frame, and the velocity is then damped far harder than in
  // a free glide.
  const float excess = (glided - inside) * std::exp(-kSpringBack * seconds);
  _velocity *= std::exp(-(excess == 0 ? kGlideFriction : 2 * kSpringBack) * seconds);
  if (std::abs(_velocity) < kSlowestGlide) _velocity = 0;
  // Less than half a unit beyond the end settles exactly on it, since the decay alone would never
  // reach zero.
  MoveContent(std::abs(excess) < .5f ? inside : inside + excess);
}

void ScrollView::MoveContent(float offset) {
  if (!_content) return;
  Object& content = _content->GetObject();
  content.SetLocalPosition({content.LocalPosition().x, offset, 0});
}

float ScrollView::LocalHeightOf(Vec2 screenPoint) const { return Placement::Of(GetObject()).ToLocal(screenPoint).y; }

ScrollView& AddScrollView(Object& parent, std::string name, const Place& place) {
  Object& object = AddRect(parent, std::move(name), place);
  ScrollView& view = object.Add<ScrollView>();
  // Anchor and pivot are both at the top, so offset 0 shows the start and added height extends
  // downwards. The content begins with no height, so nothing scrolls until it gets some.
  view._content = AddRect(object, "Content", {.anchor = kAlongTop, .pivot = {.5f, 1}}).Get<Rect>();
  return view;
}

}  // namespace engine::ui
