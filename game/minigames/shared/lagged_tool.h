#pragma once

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
  /// Before every follow step.
  virtual void BeforeFollow() {}
  /// After every follow step.
  virtual void AfterFollow() {}
  /// Members that wait for a switch before following say so here.
  virtual bool IsFollowing() const { return true; }

  engine::Vec3 _charModelPos{0};
  engine::Vec3 vel{0};

 private:
  void OnFrame() override;
  void OnPhysicsStep() override;

  const Rules _rules;
  engine::Ref<ToolDragInput> _attachedTo;
};

/// A tool that follows only once its game has switched it on, and whose running hum sharpens with the finger's
/// sideways speed. Press and release say when the hum plays.
class HummingLaggedTool : public LaggedToolController {
 public:
  static constexpr float kTopDeltaX = 40;  ///< Screen units of sideways drag that give the sharpest hum.

  /// Listens to the input and starts following.
  void OnInitialize(ToolDragInput& inputManager);

  /// d of a drag's sideways movement: its size up to 40, and 1 where it is none.
  static float HumDelta(float deltaX);

  bool IsEnabled() const { return _enabled; }
  bool IsHumming() const { return _continuousPlaying; }

 protected:
  /// `intensity` of the running hum, 0 to 1.
  HummingLaggedTool(const Rules& rules, float intensity) : LaggedToolController(rules), _intensity(intensity) {}

  void BeforeFollow() override;
  bool IsFollowing() const override { return _enabled; }

  bool _continuousPlaying = false;
  float _deltaX = 0;

 private:
  const float _intensity;
  bool _enabled = false;
};
