#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "tools/playtest/players/players.h"

namespace playtest {

using namespace engine;

// Rough strokes from side to side, down the wheel and up again, through both stages. The picture of the middle is
// taken in the rinse, when a person sees foam, mud and clean rubber all at once.
Routine PlayTyre(Hand& hand) {
  constexpr double kMidwaySeconds = 8.6;
  constexpr float kReach = 205;
  constexpr float kRows[] = {.85f, .5f, .15f, -.2f, -.55f, -.85f};
  const Vec2 middle = Screen::Size() / 2.f;
  co_await hand.Press(middle);
  const double start = Time::Now();
  bool isMarked = false;
  float side = 1;
  for (int pass = 0;; ++pass) {
    for (const float row : kRows) {
      const Vec2 end = Vec2(std::sqrt(1 - row * row), pass % 2 ? -row : row) * kReach;
      co_await hand.MoveTo(middle + end * Vec2(side, 1), 600);
      side = -side;
      co_await hand.MoveTo(middle + end * Vec2(side, 1), 600);
      if (!isMarked && Time::Now() - start > kMidwaySeconds) {
        isMarked = true;
        hand.MarkMidway();
      }
    }
  }
}

}  // namespace playtest
