/*
 * Re-raises the engine's pointer callbacks as events, so that other objects can follow touches
 * without being pointer handlers themselves. Nothing is stored or filtered on the way; listeners
 * tell fingers apart by the pointer they are given.
 */
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

/// Turns the touches on its object into events. Disable it to stop them.
class InputEventHandler : public engine::Component, public engine::PointerHandler {
 public:
  engine::Event<const engine::Pointer&> PointerDowned;
  engine::Event<const engine::Pointer&> PointerDragged;
  engine::Event<const engine::Pointer&> PointerUpped;
  /// Of every handler.
  static inline engine::Event<const engine::Pointer&> PointerDownStatic;
  static inline engine::Event<const engine::Pointer&> PointerUpStatic;

  void OnPointerDown(const engine::Pointer& pointer) override {
    // The object's own event is raised before the one shared by the handlers; a release keeps the
    // same order, and a drag has no shared event.
    PointerDowned(pointer);
    PointerDownStatic(pointer);
  }
  void OnPointerUp(const engine::Pointer& pointer) override {
    PointerUpped(pointer);
    PointerUpStatic(pointer);
  }
  void OnDrag(const engine::Pointer& pointer) override { PointerDragged(pointer); }
};

namespace Utilities {

class ExtendedInputEventHandler : public InputEventHandler {
 public:
  engine::Event<const engine::Pointer&> PointerEntered;
  engine::Event<const engine::Pointer&> PointerExited;

  void OnPointerEnter(const engine::Pointer& pointer) override { PointerEntered(pointer); }
  void OnPointerExit(const engine::Pointer& pointer) override { PointerExited(pointer); }
};

}  // namespace Utilities
