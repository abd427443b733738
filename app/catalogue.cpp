#include "app/catalogue.h"

// One include and one line for each game, both in alphabetical order.
#include "game/minigames/dishwasher/dishwasher_game.h"
#include "game/minigames/roller/roller_game.h"
#include "game/minigames/tyre/tyre_game.h"

namespace app {

Managers::Catalogue MakeCatalogue() {
  // The type, its number of variants, and the function that builds it.
  // clang-format off
  return {
      {MiniGameTypes::FitInTheDishwasher, 2, FitInTheDishwasher::BuildDishwasherGame},
      {MiniGameTypes::RollAndClean, 2, MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts::BuildRollerGame},
      {MiniGameTypes::TyreCleaning, 3, TierCleaning::BuildTyreGame},
  };
  // clang-format on
}

}  // namespace app
