#include "app/catalogue.h"

// One include and one line for each game, both in alphabetical order.
#include "game/minigames/fan/fan_game.h"
#include "game/minigames/mall/mall_game.h"
#include "game/minigames/tyre/tyre_game.h"

namespace app {

Managers::Catalogue MakeCatalogue() {
  // The type, its number of variants, and the function that builds it.
  // clang-format off
  return {
      {MiniGameTypes::FanCleaning, 1, Minigame::FanCleaning::BuildFanGame},
      {MiniGameTypes::MallCleaning, 1, MiniGame::MallCleaning_Minigame::MallCleaning_Scripts::BuildMallGame},
      {MiniGameTypes::TyreCleaning, 3, TierCleaning::BuildTyreGame},
  };
  // clang-format on
}

}  // namespace app
