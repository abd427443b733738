#include "tools/playtest/player.h"

#include "tools/playtest/players/players.h"

namespace playtest {

Player PlayerFor(MiniGameTypes type) {
  switch (type) {
    case MiniGameTypes::RollAndClean:
      return PlayRoller;
    case MiniGameTypes::TyreCleaning:
      return PlayTyre;
    case MiniGameTypes::FitInTheDishwasher:
      return PlayDishwasher;
    default:
      return nullptr;
  }
}

}  // namespace playtest
