#include "app/catalogue.h"

// One include and one line for each game, both in alphabetical order.
#include "game/minigames/tunnel_wash/tunnel_wash_game.h"
#include "game/minigames/tyre/tyre_game.h"
#include "game/minigames/vase/vase_game.h"

namespace app {

Managers::Catalogue MakeCatalogue() {
  // The type, its number of variants, and the function that builds it.
  // clang-format off
  return {
      {MiniGameTypes::TunnelWashing, 1, MiniGame::TunnelWashing_Minigame::TunnelWashing_Scripts::BuildTunnelWashGame},
      {MiniGameTypes::TyreCleaning, 3, TierCleaning::BuildTyreGame},
      {MiniGameTypes::VaseClean, 1, VaseClean::BuildVaseGame},
  };
  // clang-format on
}

}  // namespace app
