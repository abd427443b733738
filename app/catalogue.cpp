#include "app/catalogue.h"

// One include and one line for each game, both in alphabetical order.
#include "game/minigames/hand_vacuum/hand_vacuum_game.h"
#include "game/minigames/litter_box/litter_box_game.h"
#include "game/minigames/tyre/tyre_game.h"

namespace app {

Managers::Catalogue MakeCatalogue() {
  // The type, its number of variants, and the function that builds it.
  // clang-format off
  return {
      {MiniGameTypes::HandheldCleaner, 2, MiniGame::VacuumCleaner_Minigame::VacuumCleaner_Scripts::BuildHandVacuumGame},
      {MiniGameTypes::LitterBox, 1, MiniGame::LitterBox_Minigame::LitterBox_Scripts::BuildLitterBoxGame},
      {MiniGameTypes::TyreCleaning, 3, TierCleaning::BuildTyreGame},
  };
  // clang-format on
}

}  // namespace app
