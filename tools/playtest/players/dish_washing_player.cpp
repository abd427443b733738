#include "engine/core/screen.h"
#include "engine/scene/routine.h"
#include "tools/playtest/player.h"
#include "tools/playtest/players/sight.h"

namespace playtest {

using namespace engine;

// A newcomer holds a finger on the dish under the tap and rubs back and forth, lifting now and then to look.
Routine PlayDishWashing(Hand& hand) {
  co_await wait::Seconds(.5f);
  for (int round = 0;; ++round) {
    const Object* spot = FindShown("Placeholder");
    const Vec2 middle = spot ? OnScreen(*spot) : Screen::Size() * .5f;
    const Vec2 start = middle + Vec2(round % 2 ? 60 : -60, round % 3 * 30 - 30);
    co_await hand.Press(start);
    for (int rub = 0; rub < 6; ++rub) {
      co_await hand.MoveTo(start + Vec2(rub % 2 ? -40 : 220, rub % 2 ? -30 : 140), 800);
    }
    co_await hand.Lift();
    if (round == 0) hand.MarkMidway();
    co_await wait::Seconds(.25f);
  }
}

PLAYTEST_PLAYER(MiniGameTypes::WashingDishes, PlayDishWashing);

}  // namespace playtest
