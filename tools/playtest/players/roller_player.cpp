#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "tools/playtest/player.h"
#include "tools/playtest/players/sight.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float kLean = 115;          // how far the thumb pushes the stick, in screen units
constexpr float kWobbleDegrees = 14;  // a thumb is never quite on line
constexpr float kLookSeconds = .25f;  // between two glances at the screen

/// The lump of dirt nearest to the roller on the screen, and the roller; none once the floor looks clean.
std::optional<std::pair<Vec2, Vec2>> LookAtScreen() {
  Object* roller = FindShown("Roller");
  Object* dirt = FindShown("Dirt");
  if (!LevelCamera() || !roller || !dirt || dirt->ChildCount() == 0) return std::nullopt;
  const Vec2 from = OnScreen(*roller);
  std::optional<Vec2> nearest;
  for (const Object* piece : dirt->Children()) {
    const Vec2 at = OnScreen(*piece);
    if (!nearest || glm::distance(at, from) < glm::distance(*nearest, from)) nearest = at;
  }
  return std::pair{from, *nearest};
}

}  // namespace

// Thumb down low on the screen, and pushed toward whatever crumb looks closest, with a wobble and a lift now and then.
Routine PlayRoller(Hand& hand) {
  Rng rng(static_cast<uint64_t>(Random().Range(0, 1e9f)));  // each seed its own thumb
  const Vec2 thumb(Screen::Size().x / 2, 640);
  int startCount = -1;
  while (true) {
    co_await hand.Press(thumb + rng.InCircle() * 40.f);
    const Vec2 down = hand.Position();
    const float strokeSeconds = rng.Range(2, 5);
    for (float held = 0; held < strokeSeconds; held += kLookSeconds) {
      const auto seen = LookAtScreen();
      if (!seen) break;
      const Object* dirt = FindShown("Dirt");
      if (startCount < 0) startCount = dirt->ChildCount();
      if (dirt->ChildCount() * 2 < startCount) hand.MarkMidway();
      const Vec2 way = Normalize(seen->second - seen->first);
      const float wobble = glm::radians(rng.Range(-kWobbleDegrees, kWobbleDegrees));
      const Vec2 aim(way.x * std::cos(wobble) - way.y * std::sin(wobble),
                     way.x * std::sin(wobble) + way.y * std::cos(wobble));
      co_await hand.MoveTo(down + aim * kLean, 1200);
      co_await wait::Seconds(kLookSeconds);
    }
    co_await hand.Lift();
    co_await wait::Seconds(rng.Range(.15f, .4f));
  }
}

PLAYTEST_PLAYER(MiniGameTypes::RollAndClean, PlayRoller);

}  // namespace playtest
