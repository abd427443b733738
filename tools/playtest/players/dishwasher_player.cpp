#include "engine/core/random.h"
#include "engine/core/time.h"
#include "tools/playtest/player.h"
#include "tools/playtest/players/sight.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float kFloorHeight = .3f;  // what lies lower than this still waits on the floor

}  // namespace

// Picks up whichever dish waits on the floor, carries it over the ghost that shows where it goes, and lets go.
Routine PlayDishwasher(Hand& hand) {
  Rng rng(static_cast<uint64_t>(Random().Range(0, 1e9f)));
  bool isFirst = true;
  while (true) {
    Object* waiting = FindShown("Waiting");
    Object* dish = nullptr;
    for (Object* child : waiting ? waiting->Children() : std::vector<Object*>{}) {
      if (child->IsActiveInHierarchy() && child->Name() == "Dish" && child->Position().y < kFloorHeight) dish = child;
    }
    if (!dish || !LevelCamera()) {
      co_await wait::Seconds(.3f);
      continue;
    }
    co_await wait::Seconds(rng.Range(.3f, .7f));  // finding it
    co_await hand.Press(OnScreen(*dish) + rng.InCircle() * 12.f);
    co_await wait::Seconds(.15f);
    const Object* ghost = FindShown("Ghost");
    if (!ghost) {
      co_await hand.Lift();
      continue;
    }
    // Toward the ghost, then a correction or two by eye.
    co_await hand.MoveTo(OnScreen(*ghost) + rng.InCircle() * 30.f, rng.Range(900, 1400));
    for (int look = 0; look < 2; ++look) {
      co_await wait::Seconds(.1f);
      co_await hand.MoveTo(hand.Position() + (OnScreen(*ghost) - OnScreen(*dish)) + rng.InCircle() * 6.f, 700);
    }
    co_await wait::Seconds(.1f);
    co_await hand.Lift();
    if (std::exchange(isFirst, false)) hand.MarkMidway();
  }
}

PLAYTEST_PLAYER(MiniGameTypes::FitInTheDishwasher, PlayDishwasher);

}  // namespace playtest
