#include "engine/core/random.h"
#include "tools/playtest/player.h"
#include "tools/playtest/players/sight.h"

namespace playtest {

using namespace engine;

namespace {

/// A spin's turning and its reveal, with a moment to look.
constexpr float kSpinWatchSeconds = 5;
/// Into a spin, when the won face has flown out: the picture of the middle.
constexpr float kRevealSeconds = 3.3f;

/// A flick across the wheel, from its upper left down to the right, as a person spins a wheel by hand.
Routine Flick(Hand& hand, const Object& wheel) {
  const Vec2 middle = OnScreen(wheel);
  co_await hand.Press(middle + Vec2(-150, 120));
  co_await hand.MoveTo(middle + Vec2(60, 40), 2500);
  co_await hand.MoveTo(middle + Vec2(160, -140), 2500);
  co_await hand.Lift();
}

}  // namespace

// A newcomer spins the free wheel, by its button or by flicking the wheel itself, until the mega wheel comes; then
// takes the offer of a video on some seeds and says no thanks on others. After a video it only watches.
Routine PlayWheel(Hand& hand) {
  Rng rng(static_cast<uint64_t>(Random().Range(0, 1e9f)));
  const bool takesOffer = Random().Int(0, 3) > 0;
  co_await wait::Seconds(1);
  for (;;) {
    if (const Object* mega = FindShown("MegaSpinButton"); mega && FindShown("MegaWheel")) {
      co_await wait::Seconds(.8f);  // reads the offer
      co_await hand.Tap(OnScreen(takesOffer ? *mega : *FindShown("NoThanksButton")));
      co_await wait::Seconds(kSpinWatchSeconds);
    } else if (const Object* spin = FindShown("SpinButton")) {
      const Object* wheel = FindShown("FreeWheel");
      if (wheel && rng.Chance(.5f)) {
        co_await Flick(hand, *wheel);
      } else {
        co_await hand.Tap(OnScreen(*spin));
      }
      co_await wait::Seconds(kRevealSeconds);
      // Impatient, it touches the wheel while the prize is shown, which does nothing.
      hand.MarkMidway();
      if (wheel) co_await hand.Tap(OnScreen(*wheel));
      co_await wait::Seconds(kSpinWatchSeconds - kRevealSeconds);
    } else {
      co_await wait::Seconds(.3f);
    }
  }
}

PLAYTEST_PLAYER(MiniGameTypes::WheelOfFortune, PlayWheel);

}  // namespace playtest
