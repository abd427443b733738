#pragma once

#include "game/core/input/player_input_base.h"

/// The driving finger's screen point on press and drag, and its release, for a tool that goes where the finger is.
class ClothInputManager : public PlayerInputBase {
 public:
  /// (x, y, 0), screen units.
  engine::Event<engine::Vec3> OnSelected;
  engine::Event<engine::Vec3> OnDrag;
  engine::Event<> OnRelease;

  /// The horizontal movement of this frame's drag, in screen units; 0 in a frame without one.
  float DeltaX = 0;

 protected:
  void InitOnActivate() override { MultiTouchSupport = true; }
  void OnObjectSelected(const engine::Pointer& pointer) override { OnSelected(engine::Vec3(pointer.position, 0)); }
  void OnObjectDragged(const engine::Pointer& pointer) override {
    DeltaX = pointer.delta.x;
    OnDrag(engine::Vec3(pointer.position, 0));
  }
  void OnObjectReleased(const engine::Pointer&) override {
    DeltaX = 0;
    OnRelease();
  }

 private:
  // Drags come before the frame's hooks, so a still finger reads 0 from the next frame on.
  void OnAfterFrame() override { DeltaX = 0; }
};
