#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/minigames/shared/dpad_input.h"
#include "tools/playtest/player.h"
#include "tools/playtest/players/stick_strokes.h"

namespace playtest {

using namespace engine;

namespace {

bool IsStickAt(Vec2 point) {
  const Object* touched = Input::HandlerAt(point);
  return touched && touched->Get<DpadInput>();
}

}  // namespace

// Rough strokes from side to side, down the glass and up again, lifting the finger after each pass as a person does to
// start afresh; each seed's hand wanders off the rows and changes its pace. The middle picture is taken early in the
// wipe, with the cleaner, the grime and clean glass all showing.
Routine PlayWindow(Hand& hand) {
  constexpr double kMidwaySeconds = 6.8;
  Rng rng(static_cast<uint64_t>(Random().Range(0, 1e9f)));
  const double start = Time::Now();
  bool isMarked = false;
  float side = 1;
  for (int pass = 0;; ++pass) {
    // Near the middle, but not on whatever floats there, such as the key's bubble.
    Vec2 middle = Screen::Size() / 2.f + rng.InCircle() * 60.f;
    for (int tries = 0; !IsStickAt(middle) && tries < 20; ++tries)
      middle = Screen::Size() / 2.f + rng.InCircle() * 160.f;
    co_await hand.Press(middle);
    co_await SweepRows(hand, middle, rng, pass, side, [&] {
      if (!isMarked && Time::Now() - start > kMidwaySeconds) {
        isMarked = true;
        hand.MarkMidway();
      }
    });
    co_await hand.Lift();
    co_await wait::Seconds(rng.Range(.2f, .5f));
  }
}

PLAYTEST_PLAYER(MiniGameTypes::GlassCleaning, PlayWindow);

}  // namespace playtest
