#include "engine/core/random.h"
#include "engine/core/time.h"
#include "tools/playtest/player.h"
#include "tools/playtest/players/sight.h"

namespace playtest {

using namespace engine;

// Taps the dusty patches on the carpet, one after another in no fixed order, at the pace of someone watching the
// beater land before tapping again.
Routine PlayCarpet(Hand& hand) {
  Rng rng(static_cast<uint64_t>(Random().Range(0, 1e9f)));
  int taps = 0;
  while (true) {
    Object* carpet = FindShown("Carpet");
    std::vector<Object*> spots;
    for (Object* child : carpet ? carpet->Children() : std::vector<Object*>{}) {
      if (child->Name() == "DustSpot") spots.push_back(child);
    }
    if (spots.empty() || !LevelCamera()) {
      co_await wait::Seconds(.3f);
      continue;
    }
    co_await wait::Seconds(rng.Range(.45f, .8f));
    co_await hand.Tap(OnScreen(*rng.Pick(spots)) + rng.InCircle() * 25.f);
    if (++taps == 6) hand.MarkMidway();
  }
}

PLAYTEST_PLAYER(MiniGameTypes::CarpetGame, PlayCarpet);

}  // namespace playtest
