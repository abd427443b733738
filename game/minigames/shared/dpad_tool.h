#pragma once

#include "game/minigames/shared/dpad_input.h"

/// The rectangle that a dpad's ratio spans. Since the ratio is at most 1 long, a tool reaches the ellipse inside it.
struct DpadBox {
  engine::Vec2 min{-1};
  engine::Vec2 max{1};

  engine::Vec2 At(engine::Vec2 ratio) const { return (min + max) / 2.f + ratio * glm::abs(max - min) / 2.f; }
};

/// The height that a lifting tool's ratio points to: from `middle` toward `upper` for a positive ratio, else toward
/// `lower`, by its size.
inline float DpadLift(float middle, float upper, float lower, float ratio) {
  return engine::Lerp(middle, ratio > 0 ? upper : lower, std::abs(ratio));
}

/// A tool that a dpad steers. A drag only sets a target; every frame the tool glides toward that.
class DpadTool : public engine::Component {
 public:
  // Set by the scene.
  float _smoothDampTime = .075f;

  /// Lets go of the input.
  void Dispose();

 protected:
  void Attach(DpadInput& input);

  virtual void OnObjectSelected() {}
  /// Not called once the tool has finished.
  virtual void OnObjectDragged(engine::Vec2 ratio) = 0;
  virtual void OnObjectReleased() {}

  /// This frame's step from `position` toward the target, in whichever space both are in.
  engine::Vec3 Glide(engine::Vec3 position);

  engine::Vec3 _targetMovementPosition{0};
  bool _isGameFinished = false;

 private:
  engine::Ref<DpadInput> _input;
  engine::Vec3 velocity{0};
};

/// A dpad tool that moves in a box on its parent's xy plane, leans the camera, and goes home when let go.
class LeaningDpadTool : public DpadTool {
 public:
  // Set by the scene.
  DpadBox _box;
  engine::Ref<engine::Object> _camContainer;
  float LeftBorderCamX = 0;  ///< Degrees of yaw.
  float RightBorderCamX = 0;
  float LeftBorderCamY = 0;  ///< Degrees of pitch.
  float RightBorderCamY = 0;

 protected:
  /// Attaches, with the tool's and the camera's present places as their homes.
  void Begin(DpadInput& input);
  /// Stops following, and takes the tool and the camera home. Returns the tool's tween.
  engine::Tween Finish(float seconds);

  void OnObjectDragged(engine::Vec2 ratio) override;
  void OnObjectReleased() override;
  void OnFrame() override;

 private:
  engine::Vec3 _initialPosition{0};
  engine::Vec3 _initialEulerOfCam{0};
  engine::Vec2 _ratio{0};
};
