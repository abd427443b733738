#include "tools/playtest/player.h"

#include "tools/playtest/players/players.h"

namespace playtest {

Player PlayerFor(MiniGameTypes type) {
  switch (type) {
    case MiniGameTypes::TunnelWashing:
      return PlayTunnelWash;
    case MiniGameTypes::TyreCleaning:
      return PlayTyre;
    case MiniGameTypes::VaseClean:
      return PlayVase;
    default:
      return nullptr;
  }
}

}  // namespace playtest
