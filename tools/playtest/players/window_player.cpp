#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "tools/playtest/players/players.h"

namespace playtest {

using namespace engine;

// Rough strokes from side to side, down the glass and up again, lifting the finger after each pass as a person does to
// start afresh; each seed's hand wanders off the rows and changes its pace. The middle picture is taken early in the
// wipe, with the cleaner, the grime and clean glass all showing.
Routine PlayWindow(Hand& hand) {
  constexpr double kMidwaySeconds = 6.8;
  constexpr float kReach = 205;
  constexpr float kRows[] = {.85f, .5f, .15f, -.2f, -.55f, -.85f};
  Rng rng(static_cast<uint64_t>(Random().Range(0, 1e9f)));
  const double start = Time::Now();
  bool isMarked = false;
  float side = 1;
  for (int pass = 0;; ++pass) {
    const Vec2 middle = Screen::Size() / 2.f + rng.InCircle() * 60.f;
    co_await hand.Press(middle);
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
    co_await hand.Lift();
    co_await wait::Seconds(rng.Range(.2f, .5f));
  }
}

}  // namespace playtest
