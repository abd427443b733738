#include "engine/core/random.h"
#include "engine/core/time.h"
#include "tools/playtest/player.h"
#include "tools/playtest/players/sight.h"

namespace playtest {

using namespace engine;

// Spots a piece of spoiled food by its stink, pulls it off the shelf, swings it over the bin and lets go; a miss is
// simply tried again.
Routine PlayFridge(Hand& hand) {
  Rng rng(static_cast<uint64_t>(Random().Range(0, 1e9f)));
  bool isFirst = true;
  while (true) {
    Object* spoiled = FindShown("SpoiledFood");
    const Object* bin = FindShown("Can");
    std::vector<Object*> waiting;
    for (Object* child : spoiled ? spoiled->Children() : std::vector<Object*>{}) {
      if (child->IsActiveInHierarchy() && child->LocalPosition().z > 0) waiting.push_back(child);
    }
    if (waiting.empty() || !bin || !LevelCamera()) {
      co_await wait::Seconds(.3f);
      continue;
    }
    Object& food = *rng.Pick(waiting);
    co_await wait::Seconds(rng.Range(.4f, .9f));  // finding it
    co_await hand.Press(OnScreen(food) + Vec2(0, 30) + rng.InCircle() * 14.f);
    co_await wait::Seconds(.12f);
    // Out and over the bin's mouth, aimed by eye, and dropped from a little above it.
    const Vec2 mouth = OnScreen(*bin) + Vec2(0, 330);
    co_await hand.MoveTo(hand.Position() + Vec2(rng.Range(-60, 60), rng.Range(40, 120)), rng.Range(600, 900));
    co_await hand.MoveTo(mouth + rng.InCircle() * 40.f, rng.Range(1000, 1500));
    co_await wait::Seconds(.1f);
    if (food.IsActiveInHierarchy()) co_await hand.MoveTo(hand.Position() + (mouth - OnScreen(food)) * .8f, 700);
    co_await wait::Seconds(.1f);
    co_await hand.Lift();
    if (std::exchange(isFirst, false)) hand.MarkMidway();
    co_await wait::Seconds(.5f);
  }
}

PLAYTEST_PLAYER(MiniGameTypes::RefrigeratorCleaning, PlayFridge);

}  // namespace playtest
