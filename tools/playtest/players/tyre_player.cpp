#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "tools/playtest/player.h"
#include "tools/playtest/players/stick_strokes.h"

namespace playtest {

using namespace engine;

// Rough strokes from side to side, down the wheel and up again, through both stages; each seed's hand wanders a little
// off the rows and changes its pace. The picture of the middle is taken in the rinse, when a person sees foam, mud and
// clean rubber all at once.
Routine PlayTyre(Hand& hand) {
  constexpr double kMidwaySeconds = 7.9;
  Rng rng(static_cast<uint64_t>(Random().Range(0, 1e9f)));
  const Vec2 middle = Screen::Size() / 2.f + rng.InCircle() * 60.f;
  co_await hand.Press(middle);
  const double start = Time::Now();
  bool isMarked = false;
  float side = 1;
  for (int pass = 0;; ++pass) {
    co_await SweepRows(hand, middle, rng, pass, side, [&] {
      if (!isMarked && Time::Now() - start > kMidwaySeconds) {
        isMarked = true;
        hand.MarkMidway();
      }
    });
  }
}

PLAYTEST_PLAYER(MiniGameTypes::TyreCleaning, PlayTyre);

}  // namespace playtest
