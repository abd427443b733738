#include "app/catalogue.h"

// One include and one line for each game, both in alphabetical order.
#include "game/minigames/tunnel_wash/tunnel_wash_game.h"
#include "game/minigames/tyre/tyre_game.h"

namespace app {

Managers::Catalogue MakeCatalogue() {
  // The type, its number of variants, and the function that builds it.
  // clang-format off
  return {
      {MiniGameTypes::TunnelWashing, 1, MiniGame::TunnelWashing_Minigame::TunnelWashing_Scripts::BuildTunnelWashGame},
      {MiniGameTypes::TyreCleaning, 3, TierCleaning::BuildTyreGame},
  };
  // clang-format on
}

}  // namespace app
