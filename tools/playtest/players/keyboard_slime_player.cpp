#include "engine/core/screen.h"
#include "engine/scene/routine.h"
#include "tools/playtest/player.h"
#include "tools/playtest/players/sight.h"

namespace playtest {

using namespace engine;

// A newcomer grabs the slime and pulls it about, side to side and up and down, lifting now and then; once it has
// soaked the keyboard clean, holding on peels it off.
Routine PlayKeyboardSlime(Hand& hand) {
  for (int round = 0;; ++round) {
    const Object* lump = FindShown("Lump");
    const Object* peel = FindShown("Peel");
    const Object* slime = lump ? lump : peel;
    const Vec2 middle = slime ? OnScreen(*slime) : Screen::Size() * Vec2(.5f, .5f);
    const Vec2 start = middle + Vec2(round % 3 * 25 - 25, round % 2 * 30 - 15);
    co_await hand.Press(start);
    const float reach = 220 + 40.f * static_cast<float>(round % 3);
    for (const Vec2& way : {Vec2(1, .1f), Vec2(-1, -.08f), Vec2(.05f, 1), Vec2(-.06f, -1)}) {
      co_await hand.MoveTo(start + way * reach, 900);
      co_await hand.MoveTo(start - way * (reach * .3f), 900);
    }
    co_await hand.MoveTo(start, 700);
    co_await hand.Lift();
    if (round == 1) hand.MarkMidway();
    co_await wait::Seconds(.3f);
  }
}

PLAYTEST_PLAYER(MiniGameTypes::KeyboardCleaning, PlayKeyboardSlime);

}  // namespace playtest
