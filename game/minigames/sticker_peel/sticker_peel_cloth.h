// The cloth that wipes the device once every sticker is off.
#pragma once

#include "game/core/input/player_input_base.h"
#include "game/minigames/shared/drag_step_mover.h"

namespace MiniGame::PeelAndClean::PeelAndClean_Scripts {

/// Relays the driving finger of the touch surface to the cloth.
class PeelAndCleanClothInput : public PlayerInputBase {
 public:
  /// The press's screen position (x, y, 0).
  engine::Event<engine::Vec3> OnSelected;
  /// The drag's movement (dx, dy, 0) in screen units, and dy again.
  engine::Event<engine::Vec3, float> OnDrag;
  engine::Event<> OnRelease;

 private:
  void OnObjectSelected(const engine::Pointer& pointer) override { OnSelected(engine::Vec3(pointer.position, 0)); }
  void OnObjectDragged(const engine::Pointer& pointer) override {
    OnDrag(engine::Vec3(pointer.delta, 0), pointer.delta.y);
  }
  void OnObjectReleased(const engine::Pointer&) override { OnRelease(); }
};

/// Moves over the device's world x and z at each drag, and reports once when the screen is clean.
class PeelAndCleanClothController : public PaintedDragStepMover {
 public:
  // Set by the scene.
  float MinY = -1;  ///< World z, as the finger's vertical movement drives the cloth across the table.
  float MaxY = 1;
  engine::Ref<engine::ChangeCounter>& Color = _counter;  ///< Over the dirty screen.

  void Initialize(PeelAndCleanClothInput& input);
  /// Shows the cloth and lets its input in.
  void Activate();
  /// Lets go of the input and puts the cloth away.
  void Deactivate();

  bool IsPressed() const { return _continuousPlaying; }

 private:
  int SecondAxis() const override { return 2; }
  engine::Vec2 SecondRange() const override { return {MinY, MaxY}; }

  void OnObjectSelected(engine::Vec3 screenPosition);
  void OnObjectDragged(engine::Vec3 movement, float dy);
  void OnObjectRelease();

  engine::Ref<PeelAndCleanClothInput> _input;
  bool _continuousPlaying = false;
  bool _hasRaisedFinished = false;
};

}  // namespace MiniGame::PeelAndClean::PeelAndClean_Scripts
