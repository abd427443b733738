/*
 * Measures the tool's motion since the last frame, eases a lean and a press toward it, and writes
 * the result as the model's local pose.
 */
#include "game/minigames/shared/tool_feel.h"

#include "engine/core/time.h"

using namespace engine;

void ToolFeel::OnAfterFrame() {
  const Vec3 position = GetObject().Position();
  const Vec3 moved = position - _last;
  _last = position;
  // The lower bound keeps a frame of zero length from dividing by zero.
  const float dt = std::max(Time::Delta(), 1e-4f);
  const Vec2 velocity(glm::dot(moved, _across) / dt, glm::dot(moved, _along) / dt);
  const float speed = glm::length(velocity);
  // The lean stops at 12 degrees, which 2.4 units a second already asks for.
  _lean = glm::mix(_lean, glm::clamp(velocity * 5.f, -12.f, 12.f), .2f);
  _press = glm::mix(_press, _isPressed && _isPressed() ? 1.f : 0.f, .3f);
  _wobble += dt * speed * 9;
  const float wobble = std::sin(_wobble) * std::min(speed, 2.f) * 1.5f;
  _model->SetLocalPosition({0, (1 - _press) * _lift, 0});
  _model->SetLocalEulerAngles({_lean.y, wobble, -_lean.x});
  // At the default squash a full press gives a height of .84 and a width of 1.048.
  _model->SetLocalScale(Vec3(1 + _squash * .3f * _press, 1 - _squash * _press, 1 + _squash * .3f * _press));
}
