#include "engine/core/screen.h"
#include "tools/playtest/player.h"

namespace playtest {

using namespace engine;

// Pokes the screen until the level answers, then nudges the stick down with small wiggles, to run the brush over the
// vase row by row to the foot, and up again. It lifts between strokes and puts the finger back where it was, so the
// stick goes on from there.
Routine PlayVase(Hand& hand) {
  constexpr float kNudge = 100;
  const Vec2 start = Screen::Size() * Vec2(.5f, .4f);
  for (int poke = 0; poke < 8; ++poke) {
    co_await hand.Press(start);
    co_await hand.MoveTo(start + Vec2(0, -12), 300);
    co_await hand.MoveTo(start, 300);
    co_await hand.Lift();
  }
  for (int pass = 0;; ++pass) {
    const float way = pass % 2 ? 1.f : -1.f;
    for (int stroke = 0; stroke < 12; ++stroke) {
      co_await hand.Press(stroke == 0 && pass == 0 ? start : hand.Position());
      for (int wiggle = 0; wiggle < 8; ++wiggle) {
        const float side = wiggle % 2 ? 30.f : -30.f;
        co_await hand.MoveTo(start + Vec2(side, way * kNudge), 500);
        if (pass == 0 && stroke == 0 && wiggle == 5) hand.MarkMidway();
      }
      co_await hand.Lift();
    }
  }
}

PLAYTEST_PLAYER(MiniGameTypes::VaseClean, PlayVase);

}  // namespace playtest
