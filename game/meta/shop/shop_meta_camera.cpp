#include "game/meta/shop/shop_meta_camera.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/meta/shop/shop_meta_minigame.h"

namespace ShopMeta {

using namespace engine;

namespace {

constexpr float kFlightHeight = 300;
constexpr float kFlightSeconds = .5f;
constexpr float kZoomSeconds = .1f;
constexpr float kPinchDivisor = -10;  // spreading the fingers narrows the view

}  // namespace

void ShopMetaCamera::OnCreate() {
  _camera = GetObject().Get<Camera>();
  _startPos = GetObject().Position();
  _startFov = _camera->_fieldOfView;
  _targetMovementPosition = _startPos;
}

// The upper corner is given in screen units as viewport coordinates, so the diagonal's x is the width seen at
// `_movementDepth` times the screen's width, and the factor is that width: the depth sets how far the view pans.
void ShopMetaCamera::OnStart() {
  const Vec2 screen = Screen::Size();
  _screenWorldBottomLeft = _camera->ViewportToWorld({0, 0, _movementDepth});
  _screenWorldUpperRight = _camera->ViewportToWorld({screen.x, screen.y, _movementDepth});
  _screenDiagonal = _screenWorldUpperRight - _screenWorldBottomLeft;
  _dpiFactor = _screenDiagonal.x / screen.x;
  const Object& self = GetObject();
  _camRight = Normalize(self.Right()) * _dpiFactor;
  _camForward = Normalize(Vec3(self.Forward().x, 0, self.Forward().z)) * _dpiFactor;
}

void ShopMetaCamera::OnFrame() {
  if (!_movingBySequence) GetObject().SetPosition(_targetMovementPosition);
}

void ShopMetaCamera::Initialize() {
  GetObject().SetPosition(_startPos);
  SetFieldOfView(_startFov);
  Reset();
  ShopMetaMinigame::NewSequenceReceived.Add(this, &ShopMetaCamera::OnNewSequenceReceived);
}

void ShopMetaCamera::Reset() {
  _animSeqMoveTween.Cancel(false);
  _animSeqFOVTween.Cancel(false);
  _pinching = _movingBySequence = false;
  _targetMovementPosition = GetObject().Position();
}

void ShopMetaCamera::Close() {
  _zoomTween.Cancel(false);
  ShopMetaMinigame::NewSequenceReceived.Remove(this, &ShopMetaCamera::OnNewSequenceReceived);
}

void ShopMetaCamera::LandNow() {
  _animSeqMoveTween.Cancel(true);
  _animSeqFOVTween.Cancel(true);
}

void ShopMetaCamera::OnObjectSelected(const Pointer&) {
  if (_movingBySequence) return LandNow();
  const size_t touches = Input::Touches().size();
  if (touches > 1) {
    _pinching = true;
  } else if (touches == 1) {
    _targetMovementPosition = GetObject().Position();
  }
}

void ShopMetaCamera::OnObjectDragged(const Pointer& pointer) {
  if (_movingBySequence) return;
  const auto touches = Input::Touches();
  if (_pinching && touches.size() > 1) {
    // Each moving finger reports the same frame's spread; it zooms once.
    if (std::exchange(_pinchFrame, Time::FrameCount()) == Time::FrameCount()) return;
    const Touch& first = touches[0];
    const Touch& second = touches[1];
    const float before = glm::length((first.position - first.delta) - (second.position - second.delta));
    const float now = glm::length(first.position - second.position);
    return zoom((now - before) / kPinchDivisor);
  }
  if (_pinching) {
    _pinching = false;
    return;
  }
  Pan(touches.empty() ? pointer.delta : touches[0].delta);
}

void ShopMetaCamera::Pan(Vec2 fingerTravel) {
  _targetMovementPosition = GetObject().Position() - .5f * (_camRight * fingerTravel.x + _camForward * fingerTravel.y);
  ClampCamera();
}

void ShopMetaCamera::OnObjectReleased(const Pointer&) {
  if (_movingBySequence) return;
  if (Input::Touches().size() == 2) _pinching = false;
  _targetMovementPosition = GetObject().Position();
}

// A pinch zooms a little in every frame, each step before the last has moved: the steps add up from where the last
// one was going, or a finger that keeps moving would hold the view still.
void ShopMetaCamera::zoom(float increment) {
  const float from = _camera->_fieldOfView;
  const float base = _zoomTween.HasActiveTween() ? _zoomTarget : from;
  _zoomTween.Cancel(false);
  _zoomTarget = std::clamp(base + increment, kLeastFieldOfView, kMostFieldOfView);
  _zoomTween = tween::Value(*this, from, _zoomTarget, kZoomSeconds, [this](float degrees) {
                 SetFieldOfView(degrees);
               }).Unscaled();
}

void ShopMetaCamera::ClampCamera() {
  _targetMovementPosition.x = std::clamp(_targetMovementPosition.x, _xLeft, _xRight);
  _targetMovementPosition.z = std::clamp(_targetMovementPosition.z, _zLeft, _zRight);
  _targetMovementPosition.y = _yPos;
}

void ShopMetaCamera::OnNewSequenceReceived(const AnimationSequence& sequence) {
  if (_movingBySequence) return;
  _pinching = false;
  _movingBySequence = true;
  _zoomTween.Cancel(false);  // the flight sets the view's angle
  LandNow();
  const Vec3 end = sequence.GoToPosition + kUp * kFlightHeight;
  const float fieldOfView = sequence.FiledOfView;
  _animSeqMoveTween = tween::Move(GetObject(), end, kFlightSeconds).Unscaled().OwnedBy(*this).OnComplete([this, end] {
    GetObject().SetPosition(end);
    _targetMovementPosition = end;
    _movingBySequence = false;
    SequenceCompleted();
  });
  _animSeqFOVTween = tween::Value(*this, _camera->_fieldOfView, fieldOfView, kFlightSeconds,
                                  [this](float degrees) { SetFieldOfView(degrees); })
                         .Unscaled()
                         .OnComplete([this, fieldOfView] { SetFieldOfView(fieldOfView); });
}

}  // namespace ShopMeta
