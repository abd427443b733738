#pragma once

#include "engine/paint/counters.h"
#include "engine/scene/component.h"
#include "game/core/input/pass_through_input.h"

/// A tool that relative finger movement pushes about a plane of the scene. Each drag sets a hidden target one step
/// beyond where the tool stands (so a fast swipe never runs far ahead of it), clamped to a box; the tool then closes on
/// the target by a share that grows with the frame time. Each member says which world axis the finger's vertical
/// movement drives, names its clamp pair, and decides when and how it moves.
class DragStepMover : public engine::Component {
 public:
  // Set by the scene.
  float _stepSize = .1f;  ///< World units per screen unit of finger movement.
  float _smooth = 1;      ///< Per second: the share of the way to the target covered is frame time x this, at most 1.
  float MinX = -1;        ///< World x of the clamp box.
  float MaxX = 1;

 protected:
  /// World y (1) or world z (2).
  virtual int SecondAxis() const = 0;
  /// The clamp pair of that axis, lowest first.
  virtual engine::Vec2 SecondRange() const = 0;

  /// Puts the target where the tool is.
  void ResetTarget();
  /// Sets the target from the tool's present world position and a drag's movement (dx, dy) in screen units.
  void StepTarget(engine::Vec3 movement);
  /// One frame's way from the tool's world position toward the target, with the engine's present frame time.
  engine::Vec3 Approach() const;

  engine::Vec3 _targetMovementPosition{0};
  bool _isGameFinished = false;
};

/// A drag-step mover that cleans a surface with a painter, and finishes once the surface's change counter falls below
/// the paint bias. A counter that has not been measured yet reads 0, so it never finishes before then.
class PaintedDragStepMover : public DragStepMover {
 public:
  // Set by the scene.
  float _paintBias = 5000;                      ///< Texels still dirty below which the job is done.
  engine::Ref<engine::ChangeCounter> _counter;  ///< Over the surface that the tool cleans.
  engine::Ref<engine::Object> _paintObject;     ///< Paints while active.

  engine::Event<> OnFinished;

 protected:
  bool IsBelowPaintBias() const { return _counter->IsMeasured() && _counter->Count() < _paintBias; }
};

/// A member whose finger's vertical movement drives world y or world z, as the surface stands up or lies flat, and
/// which closes on its target once a frame rather than at each drag.
class FramedDragStepMover : public PaintedDragStepMover {
 public:
  enum class Axis { Y, Z };

  // Set by the scene.
  float MinYZ = -1;  ///< World y or z, as the axis says.
  float MaxYZ = 1;

 protected:
  virtual Axis SecondAxisChoice() const = 0;

 private:
  int SecondAxis() const override { return SecondAxisChoice() == Axis::Y ? 1 : 2; }
  engine::Vec2 SecondRange() const override { return {MinYZ, MaxYZ}; }
};

/// A member that moves only at a drag, and then eases the rest of the way with critically damped smoothing.
class DampedDragStepMover : public PaintedDragStepMover {
 public:
  // Set by the scene.
  float MinZ = -1;  ///< World z of the clamp box.
  float MaxZ = 1;
  float _smoothDampTime = .075f;  ///< Seconds.

 protected:
  /// Moves the tool one drag's way: the share toward the target, then a damped step toward `goal` over `smoothTime`.
  void DampedStep(engine::Vec3 goal, float smoothTime);

  engine::Vec3 _finalPosition{0};
  engine::Vec3 velocity{0};

 private:
  int SecondAxis() const override { return 2; }
  engine::Vec2 SecondRange() const override { return {MinZ, MaxZ}; }
};

namespace BlowClean {

class DustBlowerMagnet;

/// The air blower: jumps a frame's way on each drag, and glides after its target with critically damped smoothing
/// every frame. A press blows (its particles, a hum, and its magnet on); a release stops.
class DustBlowerMover : public DragStepMover {
 public:
  // Set by the scene.
  float MinZ = -1;  ///< World z of the clamp box.
  float MaxZ = 1;
  float _smoothDampTime = .075f;                ///< Seconds.
  engine::Ref<engine::Object> _particleObject;  ///< The air, shown while pressed.

  /// Listens to `input`, pushes with `magnet`, and puts the target where the blower stands.
  void Initialize(PassThroughInput& input, DustBlowerMagnet& magnet);
  /// Stops listening; the air goes off.
  void Dispose();

 private:
  int SecondAxis() const override { return 2; }
  engine::Vec2 SecondRange() const override { return {MinZ, MaxZ}; }
  void OnFrame() override;

  void OnObjectDragged(engine::Vec3 movement);
  void OnObjectSelected(const engine::Pointer& pointer);
  void OnObjectReleased(const engine::Pointer& pointer);

  engine::Ref<PassThroughInput> _input;
  engine::Ref<DustBlowerMagnet> _magnet;
  engine::Vec3 _finalPosition{0};
  engine::Vec3 velocity{0};
  bool _isAttached = false;
};

}  // namespace BlowClean
