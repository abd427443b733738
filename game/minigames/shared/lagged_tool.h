#pragma once

#include "game/core/input/pass_through_input.h"
#include "game/minigames/shared/tool_drag_input.h"

/// Moves a vacuum-like tool over a work surface by relative finger movement. A drag moves a hidden target by its delta
/// times a step, inside a box; every frame the visible model chases that target, with a lag that grows with the frame
/// time. The members differ in their `Rules` and in what they do after following.
///
/// The step reads the target's world position and writes its local one: keep the target's parent at the world origin,
/// unturned and unscaled, or the target jumps.
class LaggedToolController : public engine::Component {
 public:
  /// The length of time that goes into the smoothing time.
  enum class TimeTerm { Frame, Constant, PhysicsStep };
  enum class Follow {
    Damped,  ///< A critically damped step, every frame.
    Linear,  ///< A plain interpolation by the smoothing share, every physics step.
  };
  enum class Plane { XZ, XY };
  struct Rules {
    TimeTerm timeTerm = TimeTerm::Frame;
    Follow follow = Follow::Damped;
    Plane plane = Plane::XZ;
    /// The target is written as a world position on the floor (y = 0) rather than as a local one.
    bool writesWorldOnFloor = false;
    /// Steps go on from the last computed position rather than from where the target is.
    bool stepsFromOwnPosition = false;
  };

  // Set by the scene.
  engine::Ref<ToolDragInput> _inputManager;
  engine::Ref<engine::Object> _targetPosWithoutLerp;
  engine::Ref<engine::Object> CharacterModel;
  float ControlLerpSensitivity = 5;  ///< k of the smoothing time.
  float _stepSize = .05f;            ///< World units per screen unit of drag.
  float _xMin = -1, _xMax = 1;
  float _yMin = -1, _yMax = 1;  ///< The second axis of the plane: z, or y.

  /// 1 - 0.5^(T k) for a time term of T seconds: about 0.056 s at 60 frames a second and k = 5.
  static float SmoothingTime(float seconds, float sensitivity) {
    return 1 - std::pow(.5f, std::max(seconds, 0.f) * sensitivity);
  }

  /// Listens to the input's press, drags and release, and puts the target where the model is.
  void Attach();
  /// Lets go of the input.
  void Dispose();
  /// One follow step of the model toward the target.
  void MoveTargetWithLerp();

 protected:
  explicit LaggedToolController(const Rules& rules) : _rules(rules) {}

  /// The drag step. Members that react to drags call this first.
  virtual void Move(const engine::Pointer& pointer);
  virtual void OnObjectSelected() {}
  virtual void OnObjectRelease() {}
  /// Every frame, ahead of the follow step, whether it follows or not.
  virtual void EachFrame() {}
  /// Before every follow step.
  virtual void BeforeFollow() {}
  /// After every follow step.
  virtual void AfterFollow() {}
  /// Members that wait for a switch before following say so here.
  virtual bool IsFollowing() const { return true; }
  /// The hooks around one step of `MoveTargetWithLerp`.
  void FollowStep();

  engine::Vec3 _charModelPos{0};
  engine::Vec3 vel{0};

 private:
  void OnFrame() override;
  void OnPhysicsStep() override;

  const Rules _rules;
  engine::Ref<ToolDragInput> _attachedTo;
};

/// The air nozzle's member: fed by a pass-through drag input whose press, drags and release carry the pointer. It
/// steps on x and y from its own last position, so its first drag starts near the target parent's origin, and it
/// follows by plain interpolation every physics step, only between `AttachNozzle` and `DetachNozzle`. A drag without a
/// press presses first, so blowing never depends on a pointer-down having been seen.
class AirNozzleController : public LaggedToolController {
 public:
  // Set by the game before `AttachNozzle`.
  engine::Ref<GameMechBehaviours::GameItems::DragInputHandler> _inputHandler;

  /// The hidden target, set by the scene: the nozzle's name for the family's `_targetPosWithoutLerp`, which its drags
  /// move and its model follows.
  engine::Ref<engine::Object>& TargetPosWithoutLerp() { return _targetPosWithoutLerp; }
  bool IsPressed() const { return _isPressed; }

  /// Listens to the press, drags and release, and starts following.
  void AttachNozzle();
  /// Stops listening and following.
  void DetachNozzle();

  /// The press and release reactions. Also run without a pointer, for a demonstration blow.
  void OnPressed(const engine::Pointer* pointer = nullptr);
  void OnReleased(const engine::Pointer* pointer = nullptr);
  /// The drag step.
  void ControlCharacter(const engine::Pointer& pointer);
  /// The follow step, every physics step while attached.
  void ControlCharacterWithLerp();

 protected:
  AirNozzleController()
      : LaggedToolController({.timeTerm = TimeTerm::PhysicsStep,
                              .follow = Follow::Linear,
                              .plane = Plane::XY,
                              .stepsFromOwnPosition = true}) {}

  virtual void OnPress() {}
  virtual void OnRelease() {}

 private:
  void OnPhysicsStep() override;
  bool IsFollowing() const override { return _attachedInput.Get() != nullptr; }

  bool _isPressed = false;
  engine::Ref<GameMechBehaviours::GameItems::DragInputHandler> _attachedInput;
};
