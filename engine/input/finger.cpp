/*
 * Turns one finger's movements into calls on pointer handlers. HandlerAt climbs from the picked
 * object to the nearest one with a running handler; Deliver compares that with the pressed and
 * hovered objects and sends the hooks that follow. In a frame BeginFrame comes first, then MoveTo
 * or End, then Deliver. Hooks may hand the finger over in the middle of this, so the targets are
 * read again between calls.
 */
#include "engine/input/finger.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

PointerHandler* RunningHandler(const Object& object, int index) {
  Component& component = object.ComponentAt(index);
  return component.IsRunning() ? dynamic_cast<PointerHandler*>(&component) : nullptr;
}

std::function<Object*(Vec2)>& Picker() {
  // Finds nothing, so that HandlerAt can be called before SetPicker.
  static std::function<Object*(Vec2)> picker = [](Vec2) -> Object* { return nullptr; };
  return picker;
}

/// Stops if a handler points `target` elsewhere.
void Send(const Ref<Object>& target, void (PointerHandler::*hook)(const Pointer&), const Pointer& pointer) {
  const Object* object = target.Get();
  if (!object) return;
  // The target is a reference to the finger's own Ref in most calls, so a HandOver from within a
  // hook shows here at once. The count is taken beforehand: a component that a hook adds misses
  // this event.
  for (int i = 0, count = object->ComponentCount(); i < count && target == object; ++i) {
    PointerHandler* handler = RunningHandler(*object, i);
    if (!handler) continue;
    try {
      (handler->*hook)(pointer);
    } catch (...) {
      Log::CurrentException(object->Path());
    }
  }
}

}  // namespace

void Input::SetPicker(std::function<Object*(Vec2)> picker) { Picker() = std::move(picker); }

Object* Input::HandlerAt(Vec2 screenPoint) {
  for (Object* object = Picker()(screenPoint); object; object = object->Parent()) {
    for (int i = 0; i < object->ComponentCount(); ++i) {
      if (RunningHandler(*object, i)) return object;
    }
  }
  return nullptr;
}

Finger::Finger(int id, Vec2 position) {
  _pointer.id = id;
  _pointer.position = _pointer.pressPosition = position;
}

void Finger::BeginFrame() {
  _lastFramePosition = _pointer.position;
  _pointer.delta = {};
  _phase = TouchPhase::Stationary;
}

void Finger::MoveTo(Vec2 position) {
  _pointer.position = position;
  // Measured from where the frame began, so several moves add up: from 10 to 14 to 20 gives 10,
  // and going back to 10 leaves the finger Stationary.
  _pointer.delta = position - _lastFramePosition;
  _phase = _pointer.delta == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
}

void Finger::Deliver() {
  if (IsNew()) {
    _pressed = _lastPressed = Input::HandlerAt(_pointer.position);
    Hover(_pressed.Get());
    Send(_pressed, &PointerHandler::OnPointerDown, _pointer);
    return;
  }
  const bool hasMoved = _pointer.delta != Vec2(0);
  // A lift looks again even without movement, since the object may have moved from under the
  // finger and the click below depends on _hovered.
  if (hasMoved || (_phase == TouchPhase::Ended && _pressed)) Hover(Input::HandlerAt(_pointer.position));
  if (hasMoved) Send(_pressed, &PointerHandler::OnDrag, _pointer);
  if (IsDown()) return;

  // Cleared before the up is sent; the local Ref still names the object for the click.
  const Ref<Object> pressed = std::exchange(_pressed, nullptr);
  Send(pressed, &PointerHandler::OnPointerUp, _pointer);
  if (_phase == TouchPhase::Ended && _mayClick && pressed == _hovered) {
    Send(pressed, &PointerHandler::OnPointerClick, _pointer);
  }
  Hover(nullptr);
}

void Finger::HandOver(Object& to) {
  if (_pressed == &to) return;
  // Never set again, so this finger clicks nothing more, not even the object that it goes to.
  _mayClick = false;
  _lastPressed = &to;
  // The new object is in place before the old one hears its up, so a hook that hands over again
  // works from the current state.
  Send(std::exchange(_pressed, &to), &PointerHandler::OnPointerUp, _pointer);
}

void Finger::Hover(Object* object) {
  if (_hovered == object) return;
  Send(std::exchange(_hovered, object), &PointerHandler::OnPointerExit, _pointer);
  Send(_hovered, &PointerHandler::OnPointerEnter, _pointer);
}

}  // namespace engine
