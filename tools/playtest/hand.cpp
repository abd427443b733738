#include "tools/playtest/hand.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace playtest {

using namespace engine;

namespace {

Vec2 OnScreen(Vec2 point) { return glm::clamp(point, Vec2(1), Screen::Size() - 1.f); }

}  // namespace

Routine Hand::Press(Vec2 point) {
  if (_isDown) co_await Lift();
  _isDown = true;
  _position = OnScreen(point);
  Input::FeedPress(_finger, _position);
  co_await wait::NextFrame();
}

Routine Hand::MoveTo(Vec2 point, float speed) {
  const Vec3 goal(OnScreen(point), 0);
  while (_position != Vec2(goal)) {
    _position = MoveTowards(Vec3(_position, 0), goal, std::min(speed, kTopSpeed) * Time::UnscaledDelta());
    if (_isDown) Input::FeedMove(_finger, _position);
    co_await wait::NextFrame();
  }
}

Routine Hand::Lift() {
  Release();
  co_await wait::NextFrame();
}

Routine Hand::Tap(Vec2 point) {
  co_await Press(point);
  co_await wait::RealSeconds(.05f);
  co_await Lift();
}

void Hand::Release() {
  if (std::exchange(_isDown, false)) Input::FeedLift(_finger);
}

}  // namespace playtest
