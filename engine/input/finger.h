// Internal to the input module.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace engine {

/// One finger from its press to its lift, and the objects that it is dealing with.
class Finger {
 public:
  Finger(int id, Vec2 position);

  const Pointer& GetPointer() const { return _pointer; }
  Touch AsTouch() const { return {_pointer.id, _pointer.position, _pointer.delta, _phase}; }
  Object* LastPressed() const { return _lastPressed.Get(); }
  bool IsNew() const { return _phase == TouchPhase::Began; }
  bool IsDown() const { return _phase != TouchPhase::Ended && _phase != TouchPhase::Canceled; }

  void BeginFrame();
  void MoveTo(Vec2 position);
  void End(TouchPhase phase) { _phase = phase; }

  /// Tells the handlers what it did in this frame.
  void Deliver();
  void HandOver(Object& to);

 private:
  void Hover(Object* object);

  Pointer _pointer;
  Vec2 _lastFramePosition;
  TouchPhase _phase = TouchPhase::Began;
  Ref<Object> _pressed;
  Ref<Object> _lastPressed;  // outlasts the lift
  Ref<Object> _hovered;
  bool _mayClick = true;
};

}  // namespace engine
