#include "engine/platform/screen.h"
#include "tools/playtest/players/players.h"

namespace playtest {

using namespace engine;

// Rough strokes from side to side, down the wheel and up again, through both stages.
Routine PlayTyre(Hand& hand) {
  constexpr float kReach = 205;
  constexpr float kRows[] = {.85f, .5f, .15f, -.2f, -.55f, -.85f};
  const Vec2 middle = Screen::Size() / 2.f;
  co_await hand.Press(middle);
  float side = 1;
  for (int pass = 0;; ++pass) {
    for (const float row : kRows) {
      const Vec2 end = Vec2(std::sqrt(1 - row * row), pass % 2 ? -row : row) * kReach;
      co_await hand.MoveTo(middle + end * Vec2(side, 1), 600);
      side = -side;
      co_await hand.MoveTo(middle + end * Vec2(side, 1), 600);
      if (pass == 0 && row == kRows[2]) hand.MarkMidway();
    }
  }
}

}  // namespace playtest
