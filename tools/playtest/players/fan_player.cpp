#include "engine/core/screen.h"
#include "engine/scene/routine.h"
#include "tools/playtest/player.h"

namespace playtest {

using namespace engine;

// A newcomer tries a tap first, sees the fan stir, then holds on, wobbling a little, until the room is fresh.
Routine PlayFan(Hand& hand) {
  const Vec2 middle = Screen::Size() * Vec2(.5f, .45f);
  co_await hand.Tap(middle);
  co_await wait::Seconds(1);
  co_await hand.Press(middle + Vec2(40, -30));
  for (int wobble = 0;; ++wobble) {
    co_await hand.MoveTo(middle + Vec2(wobble % 2 ? 60 : -60, 20), 200);
    if (wobble == 4) hand.MarkMidway();
  }
}

PLAYTEST_PLAYER(MiniGameTypes::FanCleaning, PlayFan);

}  // namespace playtest
