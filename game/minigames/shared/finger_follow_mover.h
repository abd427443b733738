#pragma once

#include <optional>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "game/core/input/pass_through_input.h"
#include "game/minigames/shared/finger_follow_input.h"

/// A tool that is a physics body chasing the finger over the floor. The finger's screen point is taken to a level
/// plane; the first step of a touch keeps the offset to the tool, and each later step sets the velocity that would
/// close the rest of the way in one physics step, capped per level axis and damped. The tool then turns toward its
/// motion. Each member of the family holds only its differences.
class FingerFollowMover : public engine::Component {
 public:
  /// The plane that the finger's point lies on. Put the floor here, and the tool moves about as far as the finger.
  static constexpr float kFingerPlaneY = -10;

  // Set by the scene.
  float Dampening = -1;          ///< Per second; negative for none. Members that force a rate overwrite it.
  float RotationDampening = -1;  ///< Per second, for turning; negative for a factor of 1.
  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::Ref<engine::Camera> _camera;
  float _maxVelocity;  ///< Of each level axis, world units a second.

  /// The follow step toward a screen point.
  void Move(engine::Vec2 screenPosition);
  /// 1 when `dampening` is negative, else 1 - e^(-dampening x deltaTime).
  static float GetDampenFactor(float dampening, float deltaTime);

 protected:
  struct Traits {
    float maxVelocity;
    /// Written into `Dampening` at every step; empty leaves the setting.
    std::optional<float> forcedDampening;
  };
  explicit FingerFollowMover(const Traits& traits)
      : _maxVelocity(traits.maxVelocity), _forcedDampening(traits.forcedDampening) {}

  /// Degrees about x of the turn's target.
  virtual float TurnPitch() const { return 0; }
  /// How far this step turns toward the target, from the heading difference in degrees.
  virtual float TurnBlend(float headingDifference) const;
  /// The velocity has just been set.
  virtual void OnVelocitySet(float /*speed*/) {}

  /// The gap that the last step closed toward; zero before any.
  engine::Vec3 _lastGap{0};
  bool _centerTaken = false;
  engine::Vec3 _posDifference{0};

  /// Turns toward the heading of `gap`, with this member's pitch and blend.
  void Turn(engine::Vec3 gap);

 private:
  const std::optional<float> _forcedDampening;
};

/// The members that keep the latest drag and step toward it in physics steps, listening to a `FingerFollowInput`.
class PointerFollowMover : public FingerFollowMover {
 public:
  // Set by the scene.
  engine::Ref<FingerFollowInput> _inputManager;

  /// Starts listening to the input.
  void OnInitialize();
  /// Stops listening, and so stops following.
  void Dispose();

 protected:
  using FingerFollowMover::FingerFollowMover;

  void OnPhysicsStep() override;
  /// Whether this physics step follows the finger: by default, while it drags and has moved since the last frame.
  virtual bool StepsNow() const;

  virtual void OnObjectSelected(const engine::Pointer& pointer);
  virtual void OnObjectReleased(const engine::Pointer& pointer);

  engine::Vec3 _pointerPosition{0};  ///< Screen units, z = 0.
  engine::Ref<const engine::Pointer> _pointerEventData;
  bool _dragging = false;
  bool _continuousPlaying = false;

 private:
  void OnObjectDragged(const engine::Pointer& pointer);
  void OnEndDrag(const engine::Pointer&) { _dragging = false; }
};

/// Hums while held, more sharply the faster it goes: the mall cleaner and the mop.
class HummingMover : public PointerFollowMover {
 protected:
  HummingMover() : PointerFollowMover({.maxVelocity = 750, .forcedDampening = 10}) {}

  void OnObjectSelected(const engine::Pointer& pointer) override;
  void OnObjectReleased(const engine::Pointer& pointer) override;
  void OnVelocitySet(float speed) override;
};

namespace MopUp {

/// The mop's input.
class MopUpInput : public FingerFollowInput {};

/// The mop: it hums like the mall cleaner, and leans forward as it goes.
class MopMover : public HummingMover {
 public:
  /// Keeps the input and the camera, and starts listening.
  void Initialize(MopUpInput& inputManager, engine::Camera& camera);
  /// Stops the hum and every haptic, then stops listening.
  void Dispose();

 protected:
  float TurnPitch() const override { return -30; }
};

}  // namespace MopUp

/// The pool net: it follows at every physics step while dragged, leaning forward; otherwise it leans back toward its
/// last way. A press dips it toward the water, a release lifts it.
class CollectorLeanController : public PointerFollowMover {
 public:
  static constexpr float kPressedHeight = 11.5f;
  static constexpr float kReleasedHeight = 13;
  static constexpr float kDraggedPitch = -200;
  static constexpr float kRestingPitch = -260;

  CollectorLeanController() : PointerFollowMover({.maxVelocity = 750}) {}

  bool IsPressed() const { return _onClick; }

 protected:
  void OnStart() override { OnInitialize(); }
  void OnPhysicsStep() override;
  void OnObjectSelected(const engine::Pointer& pointer) override;
  void OnObjectReleased(const engine::Pointer& pointer) override;
  float TurnPitch() const override { return _dragging ? kDraggedPitch : kRestingPitch; }
  float TurnBlend(float headingDifference) const override;

 private:
  bool _onClick = false;
  engine::Tween _heightTween;
};

namespace CollectGarbage {

class CollectLeavesBaseMagnet;

/// The broom: it steps on the press and on every drag, throws up bits as it sweeps, and switches the bin on at its
/// first press.
class CollectLeavesBroomMover : public FingerFollowMover {
 public:
  /// Seconds between two of the haptics that sweeping plays.
  static constexpr float kVibrateWait = .5f;

  CollectLeavesBroomMover() : FingerFollowMover({.maxVelocity = 1500, .forcedDampening = 10}) {}

  // Set by the scene.
  engine::Ref<GameMechBehaviours::GameItems::DragInputHandler> _collectHairsInputManager;
  engine::Ref<engine::Particles> _particleSystem1;  ///< Two puffs at every drag.
  engine::Ref<engine::Particles> _particleSystem2;
  engine::Ref<engine::Particles> _particleSystem3;  ///< Leaf bits, while the broom's magnet holds leaves.
  engine::Ref<CollectLeavesBaseMagnet> _baseMagnet;

  /// Set by the broom's magnet once it holds a leaf.
  bool _playHairParticle = false;

  /// Starts listening to the input.
  void Initialize();
  /// Stops listening, and so stops following.
  void Dispose();

 private:
  void OnObjectSelected(const engine::Pointer& pointer);
  void OnObjectDragged(const engine::Pointer& pointer);
  void OnObjectReleased(const engine::Pointer&) { _centerTaken = false; }

  bool _vibrating = false;
  engine::Tween _vibrateWaitTween;
};

}  // namespace CollectGarbage
