// The eraser that rubs the scribbles off a desk or a blackboard.
#pragma once

#include <vector>

#include "engine/render/particles.h"
#include "game/core/input/player_input_base.h"
#include "game/minigames/shared/drag_step_mover.h"

namespace MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts {

enum class EraserType { DeskEraser, BoardEraser };
/// The world axis that the finger's vertical movement drives: y on a standing board, z on a desk.
enum class PositionSet { AxisY, AxisZ };

/// Relays the driving finger of the touch surface to the eraser.
class EraseDeskInputManager : public PlayerInputBase {
 public:
  /// The press's movement (dx, dy, 0), in screen units.
  engine::Event<engine::Vec3> OnSelected;
  /// The drag's movement (dx, dy, 0) in screen units, and dx again.
  engine::Event<engine::Vec3, float> OnDrag;
  engine::Event<> OnRelease;

 private:
  void InitOnActivate() override { MultiTouchSupport = true; }
  void OnObjectSelected(const engine::Pointer& pointer) override { OnSelected(engine::Vec3(pointer.delta, 0)); }
  void OnObjectDragged(const engine::Pointer& pointer) override {
    OnDrag(engine::Vec3(pointer.delta, 0), pointer.delta.x);
  }
  void OnObjectReleased(const engine::Pointer&) override { OnRelease(); }
};

/// Follows the finger once it has taken its place, sheds crumbs while it moves, and leaves when the surface is clean.
/// Ignores every touch until `Enable`.
class EraseDeskEraserBehaviour : public FramedDragStepMover {
 public:
  /// Crumbs a second from the desk eraser while it moves.
  static constexpr float kCrumbRate = 100;

  EraseDeskEraserBehaviour();

  // Set by the scene.
  engine::Ref<engine::ChangeCounter>& _changeCounter = _counter;  ///< Over the scribbled surface.
  engine::Ref<engine::Object>& _painter = _paintObject;           ///< Rubs while pressed.
  /// The crumbs. The board eraser's should shed by distance moved, as they are only switched on and off.
  std::vector<engine::Ref<engine::Particles>> _particles;
  engine::Ref<engine::Object> _targetBoardEraserLocation;  ///< Where the board eraser meets the board.
  EraseDesk_Scripts::PositionSet PositionSet = EraseDesk_Scripts::PositionSet::AxisZ;
  EraseDesk_Scripts::EraserType EraserType = EraseDesk_Scripts::EraserType::DeskEraser;

  void Initialize(EraseDeskInputManager& input);
  /// The painter on.
  void Activate();
  /// Lets go of the input; later touches are ignored.
  void Deactivate();
  /// Brings the eraser to its place; it follows the finger once there.
  void SetReadyForScene();
  /// Switches the crumbs on, shedding `percentage` x `rate` a second.
  void HandleParticlesEmission(float percentage, float rate);
  void SetParticles(bool isactive);

  bool IsReadyToErase() const { return Enable; }
  bool IsPressed() const { return _continuousPlaying; }
  float CurrentRate() const { return _currentRate; }

 private:
  Axis SecondAxisChoice() const override { return PositionSet == PositionSet::AxisY ? Axis::Y : Axis::Z; }
  void OnFrame() override;

  void OnObjectSelected(engine::Vec3 movement);
  void OnObjectDragged(engine::Vec3 movement, float dx);
  void OnObjectRelease();
  void Finish();
  bool IsIgnoringInput() const { return !Enable || _isGameFinished; }

  engine::Ref<EraseDeskInputManager> _brushInputManager;
  bool Enable = false;
  bool _continuousPlaying = false;
  float _currentRate = 0;
};

}  // namespace MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts
