#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/routine.h"
#include "game/minigames/shared/dpad_input.h"
#include "tools/playtest/player.h"

namespace playtest {

using namespace engine;

namespace {

/// Near the middle, where a press lands on the game rather than on the floating coin bubble.
Vec2 PlaceToPress(Vec2 middle) {
  for (const Vec2& aside : {Vec2(0), Vec2(0, 260), Vec2(0, -260), Vec2(300, 0), Vec2(-300, 0)}) {
    const Object* touched = Input::HandlerAt(middle + aside);
    if (touched && touched->Get<DpadInput>()) return middle + aside;
  }
  return middle;
}

}  // namespace

// Dunks with a look at the stains in between, wiggling a little while holding the shirt down, each a stroke of its
// own.
Routine PlayShirtSoak(Hand& hand) {
  const float radius = Screen::Width() / 3;
  for (int dunk = 0;; ++dunk) {
    const Vec2 start = PlaceToPress(Screen::Size() / 2.f);
    co_await hand.Press(start);
    co_await hand.MoveTo(start + Vec2(10, -.75f * radius), 900);
    for (int wiggle = 0; wiggle < 4; ++wiggle) {
      co_await hand.MoveTo(start + Vec2(wiggle % 2 ? -30 : 30, -.8f * radius), 120);
    }
    co_await hand.MoveTo(start + Vec2(-20, .5f * radius), 900);
    co_await hand.Lift();
    co_await wait::Seconds(.6f);
    if (dunk == 0) hand.MarkMidway();  // a look at the half-soaked stains
  }
}

PLAYTEST_PLAYER(MiniGameTypes::TirvoSpotlume, PlayShirtSoak);

}  // namespace playtest
