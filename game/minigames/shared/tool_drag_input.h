#pragma once

#include "game/core/input/player_input_base.h"

/// The driving finger's press, drags and release, for a tool that a drag moves by steps. A hand-over to another finger
/// is silent. Each game's input is this with its own number of fingers.
class ToolDragInput : public PlayerInputBase {
 public:
  // Set by the scene; copied into `MultiTouchSupport` at every activation.
  bool _multiTouchSupport = true;

  engine::Event<> OnSelected;
  engine::Event<const engine::Pointer&> OnDrag;
  engine::Event<> OnReleased;

  /// The horizontal movement of the last drag, in screen units.
  float DeltaX = 0;

 protected:
  explicit ToolDragInput(bool multiTouchSupport) : _multiTouchSupport(multiTouchSupport) {}

  void InitOnActivate() override { MultiTouchSupport = _multiTouchSupport; }
  void OnObjectSelected(const engine::Pointer&) override { OnSelected(); }
  void OnObjectDragged(const engine::Pointer& pointer) override {
    OnDrag(pointer);
    DeltaX = pointer.delta.x;
  }
  void OnObjectReleased(const engine::Pointer&) override { OnReleased(); }
};

/// What the vacuums of several games listen to.
class VacuumInputManager : public ToolDragInput {
 public:
  VacuumInputManager() : ToolDragInput(true) {}
};
