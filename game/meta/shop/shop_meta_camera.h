// The shop room's camera: panned with one finger, zoomed with two, and flown to each bought object before it evolves.
// Positions are in the world; the room is built to the size that its pan box sets.
#pragma once

#include "engine/input/pointer.h"
#include "engine/render/camera.h"
#include "game/core/utilities/tween_wrapper.h"
#include "game/meta/shop/shop_types.h"

namespace ShopMeta {

class ShopMetaCamera : public engine::Component {
 public:
  static constexpr float _xLeft = -300;
  static constexpr float _xRight = 200;
  static constexpr float _zLeft = -300;
  static constexpr float _zRight = 150;
  static constexpr float _yPos = 388;
  static constexpr float kLeastFieldOfView = 25;
  static constexpr float kMostFieldOfView = 60;

  // Set by the scene.
  /// The distance of the points that scale a finger's travel: larger moves the view further.
  float _movementDepth = .1f;

  /// A flight to a bought object has ended.
  engine::Event<> SequenceCompleted;

  /// At every opening of the room: back where it was made, and listening for flights.
  void Initialize();
  void Reset();
  void Close();

  // From the room's input surface.
  void OnObjectSelected(const engine::Pointer& pointer);
  void OnObjectDragged(const engine::Pointer& pointer);
  void OnObjectReleased(const engine::Pointer& pointer);

  void zoom(float increment);
  void ClampCamera();
  void OnNewSequenceReceived(const AnimationSequence& sequence);
  void ReleaseAllFingers() { _pinching = false; }

  bool IsPinching() const { return _pinching; }
  bool IsFlying() const { return _movingBySequence; }
  engine::Vec3 TargetPosition() const { return _targetMovementPosition; }
  engine::Camera& GetCamera() const { return *_camera; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void SetFieldOfView(float degrees) { _camera->_fieldOfView = degrees; }
  void LandNow();
  void Pan(engine::Vec2 fingerTravel);

  engine::Ref<engine::Camera> _camera;
  bool _pinching = false;
  bool _movingBySequence = false;
  engine::Vec3 _startPos{0};
  float _startFov = 40;
  Utilities::TweenWrapper _zoomTween;
  float _zoomTarget = 40;  // where the running zoom is going
  int64_t _pinchFrame = -1;
  engine::Vec3 _screenWorldBottomLeft{0};
  engine::Vec3 _screenWorldUpperRight{0};
  engine::Vec3 _screenDiagonal{0};
  engine::Vec3 _camRight{0};
  engine::Vec3 _camForward{0};
  float _dpiFactor = 1;
  engine::Vec3 _targetMovementPosition{0};
  Utilities::TweenWrapper _animSeqMoveTween;
  Utilities::TweenWrapper _animSeqFOVTween;
};

}  // namespace ShopMeta
