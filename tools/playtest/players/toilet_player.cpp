#include "engine/core/screen.h"
#include "engine/scene/routine.h"
#include "tools/playtest/player.h"
#include "tools/playtest/players/sight.h"

namespace playtest {

using namespace engine;

// A newcomer squirts gel in rough circles until the bottle goes, then swipes side to side to turn the brush round the
// bowl until it is clean.
Routine PlayToilet(Hand& hand) {
  const Vec2 size = Screen::Size();
  const Vec2 middle = size * Vec2(.5f, .45f);
  co_await wait::Seconds(1);
  // The bottle's dpad is half the screen wide: circles of a little less than that reach round the rim.
  const float loop = size.x * .42f;
  // It watches the bottle, which leaves to the right once the bowl has enough gel.
  const auto bottleIsThere = [&] {
    const Object* bottle = FindShown("Nozzle");
    return bottle && LevelCamera() && OnScreen(*bottle).x < size.x;
  };
  co_await hand.Press(middle);
  for (int step = 0; bottleIsThere(); ++step) {
    const float angle = static_cast<float>(step) * .7f;
    co_await hand.MoveTo(middle + loop * Vec2(std::cos(angle), std::sin(angle)), 900);
    if (step % 14 == 13) {
      co_await hand.Lift();
      co_await hand.Press(middle + Vec2(30, -20));
    }
  }
  hand.Release();
  co_await wait::Seconds(1);
  // The brush's dpad has no bound: a third of the width turns it once round.
  const float turn = size.x / 3;
  for (int stroke = 0;; ++stroke) {
    co_await hand.Press(Vec2(size.x * .3f, middle.y + 40 * static_cast<float>(stroke % 3)));
    co_await hand.MoveTo(Vec2(size.x * .3f + turn * 1.6f, middle.y), 800);
    co_await hand.MoveTo(Vec2(size.x * .3f - turn * .4f, middle.y + 30), 800);
    if (stroke == 0) hand.MarkMidway();
    co_await hand.Lift();
  }
}

PLAYTEST_PLAYER(MiniGameTypes::ToiletCleaning, PlayToilet);

}  // namespace playtest
