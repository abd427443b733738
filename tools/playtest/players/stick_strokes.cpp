/*
 * Drives a finger that is already down through six rows of a disc, two moves to a row; pressing
 * and lifting are left to the caller.
 */
#include "tools/playtest/players/stick_strokes.h"

namespace playtest {

using namespace engine;

Routine SweepRows(Hand& hand, Vec2 middle, Rng& rng, int pass, float& side, std::function<void()> afterStroke) {
  constexpr float kReach = 205;
  constexpr float kRows[] = {.85f, .5f, .15f, -.2f, -.55f, -.85f};
  for (const float row : kRows) {
    const float wobble = rng.Range(-.06f, .06f);
    // Row .85 reaches sqrt(1 - .7225), about .53 of kReach, to each side.
    const Vec2 end = Vec2(std::sqrt(1 - row * row), (pass % 2 ? -row : row) + wobble) * rng.Range(.93f, 1.07f) * kReach;
    co_await hand.MoveTo(middle + end * Vec2(side, 1), rng.Range(480, 720));
    side = -side;
    co_await hand.MoveTo(middle + end * Vec2(side, 1), rng.Range(480, 720));
    afterStroke();
  }
}

}  // namespace playtest
