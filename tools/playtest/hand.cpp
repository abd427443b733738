#include "tools/playtest/hand.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "game/core/mini_game_system_manager.h"

namespace playtest {

using namespace engine;

namespace {

constexpr double kPatienceSeconds = 3;

Vec2 OnScreen(Vec2 point) { return glm::clamp(point, Vec2(1), Screen::Size() - 1.f); }

/// Whether something in front of the running game, such as a bubble floating by or a popup on its way out, would take
/// a press there.
bool IsCovered(Vec2 point) {
  const Object* reached = Input::HandlerAt(point);
  const Ref game = Managers::MiniGameSystemManager::CurrentMiniGameManager();
  return reached && game && !reached->IsUnder(game->GetObject());
}

}  // namespace

Routine Hand::Press(Vec2 point) {
  if (_isDown) co_await Lift();
  _position = OnScreen(point);
  // A person who means to hold the game waits for the way to clear, rather than pressing on what is passing.
  for (const double end = Time::UnscaledNow() + kPatienceSeconds; IsCovered(_position) && Time::UnscaledNow() < end;) {
    co_await wait::NextFrame();
  }
  _isDown = true;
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
