#include "engine/platform/screen.h"
#include "tools/playtest/players/players.h"

namespace playtest {

using namespace engine;

// Holds the stick down so that the brush rides on the car, rocking the finger as a person does, and now and then lifts
// it and presses it down again.
Routine PlayTunnelWash(Hand& hand) {
  constexpr float kDown = 420;
  const Vec2 middle = Screen::Size() / 2.f;
  co_await hand.Press(middle);
  co_await hand.MoveTo(middle - Vec2(0, kDown), 700);
  for (int stroke = 0;; ++stroke) {
    const float side = stroke % 2 ? 1.f : -1.f;
    co_await hand.MoveTo(middle + Vec2(side * 90, -kDown - 20), 350);
    if (stroke == 9) hand.MarkMidway();
    if (stroke % 9 == 8) {
      co_await hand.Lift();
      co_await hand.Press(middle + Vec2(side * 40, -60));
      co_await hand.MoveTo(middle + Vec2(side * 40, -60 - kDown), 900);
    }
  }
}

}  // namespace playtest
