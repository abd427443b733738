#include "engine/motion/routine.h"
#include "engine/platform/screen.h"
#include "tools/playtest/players/players.h"

namespace playtest {

using namespace engine;

// Dunks with a look at the stains in between, wiggling a little while holding the shirt down, each a stroke of its own.
Routine PlayShirtSoak(Hand& hand) {
  const float radius = Screen::Width() / 3;
  const Vec2 middle = Screen::Size() / 2.f;
  for (int dunk = 0;; ++dunk) {
    co_await hand.Press(middle);
    co_await hand.MoveTo(middle + Vec2(10, -.75f * radius), 900);
    for (int wiggle = 0; wiggle < 4; ++wiggle) {
      co_await hand.MoveTo(middle + Vec2(wiggle % 2 ? -30 : 30, -.8f * radius), 120);
    }
    co_await hand.MoveTo(middle + Vec2(-20, .5f * radius), 900);
    co_await hand.Lift();
    co_await wait::Seconds(.6f);
    if (dunk == 0) hand.MarkMidway();  // a look at the half-soaked stains
  }
}

}  // namespace playtest
