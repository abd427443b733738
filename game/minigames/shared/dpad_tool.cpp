/*
 * Turns dpad events into a gliding object and a leaning camera. Drags and releases only write the
 * target and the ratio, and OnFrame does the moving. Begin records the homes that a release and
 * Finish return to, so it has to run before either.
 */
#include "game/minigames/shared/dpad_tool.h"

#include "engine/core/time.h"

using namespace engine;

void DpadTool::Attach(DpadInput& input) {
  // Drops earlier listeners first, so attaching twice does not deliver each event twice.
  Dispose();
  _input = input;
  input.OnSelected.Add(this, &DpadTool::OnObjectSelected);
  input.OnRelease.Add(this, &DpadTool::OnObjectReleased);
  input.OnDrag.Add(this, [this](Vec3 ratio) {
    if (!_isGameFinished) OnObjectDragged(ratio);
  });
}

void DpadTool::Dispose() {
  if (!_input) return;
  _input->OnSelected.RemoveAll(this);
  _input->OnDrag.RemoveAll(this);
  _input->OnRelease.RemoveAll(this);
}

Vec3 DpadTool::Glide(Vec3 position) {
  return SmoothDamp(position, _targetMovementPosition, velocity, _smoothDampTime, Time::Delta());
}

void LeaningDpadTool::Begin(DpadInput& input) {
  Attach(input);
  _targetMovementPosition = _initialPosition = GetObject().LocalPosition();
  _initialEulerOfCam = _camContainer->LocalEulerAngles();
  _ratio = Vec2(0);
  _isGameFinished = false;
}

Tween LeaningDpadTool::Finish(float seconds) {
  // Set before the tweens start: OnFrame then returns early and does not fight them over the
  // position and the rotation.
  _isGameFinished = true;
  tween::RotateLocal(*_camContainer, Euler(_initialEulerOfCam), seconds);
  return tween::MoveLocal(GetObject(), _initialPosition, seconds);
}

void LeaningDpadTool::OnObjectDragged(Vec2 ratio) {
  _ratio = ratio;
  _targetMovementPosition = Vec3(_box.At(ratio), GetObject().LocalPosition().z);
}

void LeaningDpadTool::OnObjectReleased() {
  _ratio = Vec2(0);
  _targetMovementPosition = _initialPosition;
}

void LeaningDpadTool::OnFrame() {
  constexpr float kLeanRate = 10;
  if (_isGameFinished) return;
  GetObject().SetLocalPosition(Glide(GetObject().LocalPosition()));

  const DpadBox borders{{LeftBorderCamX, LeftBorderCamY}, {RightBorderCamX, RightBorderCamY}};
  // The x ratio is negated, so the yaw runs against the drag: with borders of -10 and 10, a ratio
  // of 0.5 gives -5 degrees.
  const Vec2 lean = borders.At({-_ratio.x, _ratio.y});
  const Quat leaning = Euler(lean.y, lean.x, _initialEulerOfCam.z);
  _camContainer->SetLocalRotation(Nlerp(_camContainer->LocalRotation(), leaning, kLeanRate * Time::Delta()));
}
