#pragma once

#include "game/core/input/player_input_base.h"

/// Raises the driving finger's press, drags and release as events; a hand-over to another finger is silent. Most
/// games' input classes are no more than a name for it:
///
///     class MopInput : public PassThroughInput {
///      public:
///       MopInput() : PassThroughInput(Fingers::Many) {}
///     };
class PassThroughInput : public PlayerInputBase {
 public:
  enum class Fingers { One, Many };

  explicit PassThroughInput(Fingers fingers) { MultiTouchSupport = fingers == Fingers::Many; }

  engine::Event<const engine::Pointer&> OnSelected;
  engine::Event<const engine::Pointer&> OnDrag;
  /// The same drag as (delta x, delta y, 0).
  engine::Event<engine::Vec3> OnDragDelta;
  engine::Event<const engine::Pointer&> OnRelease;

 protected:
  void OnObjectSelected(const engine::Pointer& pointer) override { OnSelected(pointer); }
  void OnObjectDragged(const engine::Pointer& pointer) override {
    OnDrag(pointer);
    OnDragDelta(engine::Vec3(pointer.delta, 0));
  }
  void OnObjectReleased(const engine::Pointer& pointer) override { OnRelease(pointer); }
};

namespace GameMechBehaviours::GameItems {

/// The pass-through that games share, with the number of fingers left to the scene.
class DragInputHandler : public PassThroughInput {
 public:
  DragInputHandler() : PassThroughInput(Fingers::Many) {}

  // Set by the scene.
  bool _multiTouchSupport = true;

  engine::Event<const engine::Pointer&>& PointerDownInput = OnSelected;
  engine::Event<const engine::Pointer&>& DragInput = OnDrag;
  engine::Event<const engine::Pointer&>& PointerUpInput = OnRelease;

 private:
  void InitOnActivate() override { MultiTouchSupport = _multiTouchSupport; }
};

}  // namespace GameMechBehaviours::GameItems
