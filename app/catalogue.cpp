#include "app/catalogue.h"

// One include and one line for each game, both in alphabetical order.
#include "game/minigames/dishwasher/dishwasher_game.h"
#include "game/minigames/fan/fan_game.h"
#include "game/minigames/hand_vacuum/hand_vacuum_game.h"
#include "game/minigames/leaf_sweeping/leaf_sweeping_game.h"
#include "game/minigames/litter_box/litter_box_game.h"
#include "game/minigames/mall/mall_game.h"
#include "game/minigames/phone_port/phone_port_game.h"
#include "game/minigames/roller/roller_game.h"
#include "game/minigames/shirt_soak/shirt_soak_game.h"
#include "game/minigames/sticker_peel/sticker_peel_game.h"
#include "game/minigames/tunnel_wash/tunnel_wash_game.h"
#include "game/minigames/tyre/tyre_game.h"
#include "game/minigames/vase/vase_game.h"

namespace app {

Managers::Catalogue MakeCatalogue() {
  // The type, its number of variants, and the function that builds it.
  // clang-format off
  return {
      {MiniGameTypes::CollectGarbage, 2, CollectGarbage::BuildLeafSweepingGame},
      {MiniGameTypes::FanCleaning, 1, Minigame::FanCleaning::BuildFanGame},
      {MiniGameTypes::FitInTheDishwasher, 2, FitInTheDishwasher::BuildDishwasherGame},
      {MiniGameTypes::HandheldCleaner, 2, MiniGame::VacuumCleaner_Minigame::VacuumCleaner_Scripts::BuildHandVacuumGame},
      {MiniGameTypes::LitterBox, 1, MiniGame::LitterBox_Minigame::LitterBox_Scripts::BuildLitterBoxGame},
      {MiniGameTypes::MallCleaning, 1, MiniGame::MallCleaning_Minigame::MallCleaning_Scripts::BuildMallGame},
      {MiniGameTypes::PhoneCleaning, 2, Minigame::CleanPhone::BuildPhonePortGame},
      {MiniGameTypes::RollAndClean, 2, MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts::BuildRollerGame},
      {MiniGameTypes::StickerPeelAndClean, 3, MiniGame::PeelAndClean::PeelAndClean_Scripts::BuildStickerPeelGame},
      {MiniGameTypes::TirvoSpotlume, 1, MiniGame::TirvoSpotlume_MiniGame::TirvoSpotlume_Scripts::BuildShirtSoakGame},
      {MiniGameTypes::TunnelWashing, 1, MiniGame::TunnelWashing_Minigame::TunnelWashing_Scripts::BuildTunnelWashGame},
      {MiniGameTypes::TyreCleaning, 3, TierCleaning::BuildTyreGame},
      {MiniGameTypes::VaseClean, 1, VaseClean::BuildVaseGame},
  };
  // clang-format on
}

std::vector<LevelIDs> LevelsOf(const Managers::Catalogue& catalogue) {
  std::vector<LevelIDs> levels;
  for (const Managers::MiniGameTemplate& game : catalogue) {
    for (int variant = 0; variant < game.variants; ++variant) levels.push_back(MakeLevelID(game.type, variant));
  }
  return levels;
}

}  // namespace app
