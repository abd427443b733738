#include "engine/core/screen.h"
#include "tools/playtest/player.h"

namespace playtest {

using namespace engine;

// Rough strokes from side to side along the phone's edge, a little higher or lower each time, lifting between them.
Routine PlayPhonePort(Hand& hand) {
  constexpr float kReach = 235;  // a little past the dpad's radius, as a person overshoots
  constexpr float kRows[] = {0, .3f, -.3f, .12f, -.15f};
  const Vec2 middle = Screen::Size() / 2.f + Vec2(0, -200);
  for (int pass = 0;; ++pass) {
    const float row = kRows[pass % std::size(kRows)] * kReach;
    co_await hand.Press(middle);
    for (const float side : {-1.f, 1.f, -1.f}) {
      co_await hand.MoveTo(middle + Vec2(side * kReach, row), 700);
      if (pass == 0 && side > 0) hand.MarkMidway();
    }
    co_await hand.MoveTo(middle, 700);
    co_await hand.Lift();
  }
}

PLAYTEST_PLAYER(MiniGameTypes::PhoneCleaning, PlayPhonePort);

}  // namespace playtest
