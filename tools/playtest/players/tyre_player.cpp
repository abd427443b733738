#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "tools/playtest/players/players.h"

namespace playtest {

using namespace engine;

// Rough strokes from side to side, down the wheel and up again, through both stages; each seed's hand wanders a little
// off the rows and changes its pace. The picture of the middle is taken in the rinse, when a person sees foam, mud and
// clean rubber all at once.
Routine PlayTyre(Hand& hand) {
  constexpr double kMidwaySeconds = 7.9;
  constexpr float kReach = 205;
  constexpr float kRows[] = {.85f, .5f, .15f, -.2f, -.55f, -.85f};
  Rng rng(static_cast<uint64_t>(Random().Range(0, 1e9f)));
  const Vec2 middle = Screen::Size() / 2.f + rng.InCircle() * 60.f;
  co_await hand.Press(middle);
  const double start = Time::Now();
  bool isMarked = false;
  float side = 1;
  for (int pass = 0;; ++pass) {
    for (const float row : kRows) {
      const float wobble = rng.Range(-.06f, .06f);
      const Vec2 end =
          Vec2(std::sqrt(1 - row * row), (pass % 2 ? -row : row) + wobble) * rng.Range(.93f, 1.07f) * kReach;
      co_await hand.MoveTo(middle + end * Vec2(side, 1), rng.Range(480, 720));
      side = -side;
      co_await hand.MoveTo(middle + end * Vec2(side, 1), rng.Range(480, 720));
      if (!isMarked && Time::Now() - start > kMidwaySeconds) {
        isMarked = true;
        hand.MarkMidway();
      }
    }
  }
}

}  // namespace playtest
