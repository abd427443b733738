#include "engine/core/screen.h"
#include "tools/playtest/player.h"

namespace playtest {

using namespace engine;

// Holds the stick down so that the brush rides on the car, rocking the finger as a person does, and now and then lifts
// it and presses it down again. The finger stays low on the screen, clear of the bubbles that float over the middle.
Routine PlayTunnelWash(Hand& hand) {
  constexpr float kDown = 400;
  const Vec2 start = Screen::Size() * Vec2(.55f, .4f);
  for (int stroke = 0;; ++stroke) {
    if (stroke % 9 == 0) {
      co_await hand.Press(start + Vec2(stroke % 2 ? 40.f : -40.f, 0));
      co_await hand.MoveTo(hand.Position() - Vec2(0, kDown), 900);
    }
    const float side = stroke % 2 ? 1.f : -1.f;
    co_await hand.MoveTo(start + Vec2(side * 90, -kDown - 20), 350);
    if (stroke == 9) hand.MarkMidway();
    if (stroke % 9 == 8) co_await hand.Lift();
  }
}

PLAYTEST_PLAYER(MiniGameTypes::TunnelWashing, PlayTunnelWash);

}  // namespace playtest
