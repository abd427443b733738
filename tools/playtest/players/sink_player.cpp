#include "engine/core/screen.h"
#include "engine/scene/routine.h"
#include "tools/playtest/player.h"

namespace playtest {

using namespace engine;

// A newcomer waits for the plunger to arrive, then rubs up and down over the sink, pausing now and then to watch the
// water, until it drains.
Routine PlaySink(Hand& hand) {
  const Vec2 size = Screen::Size();
  const Vec2 middle = size * Vec2(.5f, .5f);
  const float reach = size.y * .12f;
  co_await wait::Seconds(1.2f);
  for (int stroke = 0;; ++stroke) {
    co_await hand.Press(middle + Vec2(-30 + 15 * (stroke % 4), reach));
    for (int rub = 0; rub < 4; ++rub) {
      co_await hand.MoveTo(middle + Vec2(20 * (rub % 2), -reach), 700);
      co_await hand.MoveTo(middle + Vec2(-20 * (rub % 2), reach), 700);
      if (stroke == 0 && rub == 1) hand.MarkMidway();
    }
    co_await hand.Lift();
    co_await wait::Seconds(.4f);
  }
}

PLAYTEST_PLAYER(MiniGameTypes::PumpTheSink, PlaySink);

}  // namespace playtest
