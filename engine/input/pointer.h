#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

/// One finger, or the mouse while its button is held. The record is live: it follows the finger, and a `Ref` to it
/// empties after the frame in which the finger lifts. Screen units, origin bottom left.
struct Pointer : Tracked {
  int id = 0;  ///< Never negative.
  Vec2 position;
  Vec2 delta;  ///< Since the last frame: zero in a still frame.
  Vec2 pressPosition;
};

/// Implemented by components that want to be touched: on UI, or on an object with a collider. The object that is hit,
/// or else its nearest ancestor with a running handler, gets the events, in each of its running handlers. UI comes
/// first, then colliders, from the topmost camera down.
class PointerHandler {
 public:
  virtual void OnPointerDown(const Pointer&) {}
  /// Drag and up go to the pressed object, wherever the finger is. At most one drag a frame, and only if it moved.
  virtual void OnDrag(const Pointer&) {}
  /// A cancelled touch delivers an up too.
  virtual void OnPointerUp(const Pointer&) {}
  /// After the up, if the finger lifted over the object that it pressed.
  virtual void OnPointerClick(const Pointer&) {}
  /// A finger touched down on the object (before the down) or slid onto it; and lifted or slid off.
  virtual void OnPointerEnter(const Pointer&) {}
  virtual void OnPointerExit(const Pointer&) {}

 protected:
  ~PointerHandler() = default;
};

}  // namespace engine
