#include "tools/playtest/player.h"

#include "tools/playtest/players/players.h"

namespace playtest {

Player PlayerFor(MiniGameTypes type) {
  switch (type) {
    case MiniGameTypes::TunnelWashing:
      return PlayTunnelWash;
    case MiniGameTypes::TyreCleaning:
      return PlayTyre;
    default:
      return nullptr;
  }
}

}  // namespace playtest
