/*
 * Moves the finger by relative steps, taking a new grip when the goal falls out of bounds; the
 * bounds are tested before moving, so a stroke is not cut short midway.
 */
#include "tools/playtest/players/push.h"

#include "engine/core/screen.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float kEdge = 60;

}  // namespace

Routine Push(Hand& hand, Vec2 step, Vec2 restart, float speed) {
  Vec2 finger = hand.Position() + step;
  if (glm::any(glm::lessThan(finger, Vec2(kEdge))) || glm::any(glm::greaterThan(finger, Screen::Size() - kEdge))) {
    co_await hand.Lift();
    co_await hand.Press(restart);
    finger = restart + step;
  }
  co_await hand.MoveTo(finger, speed);
}

Routine Regrip(Hand& hand, Vec2 step, const Reach& reach, float speed) {
  Vec2 goal = hand.Position() + step;
  // Clamping alters just a goal outside the box, so one exactly on its border needs no new grip.
  if (goal != glm::clamp(goal, reach.low, reach.high)) {
    co_await hand.Lift();
    co_await wait::Seconds(reach.pauseSeconds);
    co_await hand.Press(reach.grip);
    goal = glm::clamp(reach.grip + step, reach.low, reach.high);
  }
  co_await hand.MoveTo(goal, speed);
}

}  // namespace playtest
