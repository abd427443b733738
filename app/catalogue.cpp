#include "app/catalogue.h"

#include "game/core/config/game_config.h"

// One include and one line for each game, both in alphabetical order.
#include "game/meta/wheel/wheel_scene.h"
#include "game/minigames/car_seat/car_seat_game.h"
#include "game/minigames/carpet/carpet_game.h"
#include "game/minigames/cheese_puff/cheese_puff_game.h"
#include "game/minigames/compressor/compressor_game.h"
#include "game/minigames/desk_erasing/desk_erasing_game.h"
#include "game/minigames/dish_brushing/dish_brushing_game.h"
#include "game/minigames/dish_washing/dish_washing_game.h"
#include "game/minigames/dishwasher/dishwasher_game.h"
#include "game/minigames/dust_blowing/dust_blowing_game.h"
#include "game/minigames/fan/fan_game.h"
#include "game/minigames/fridge/fridge_game.h"
#include "game/minigames/hand_vacuum/hand_vacuum_game.h"
#include "game/minigames/keyboard_slime/keyboard_slime_game.h"
#include "game/minigames/leaf_sweeping/leaf_sweeping_game.h"
#include "game/minigames/litter_box/litter_box_game.h"
#include "game/minigames/mall/mall_game.h"
#include "game/minigames/mopping/mopping_game.h"
#include "game/minigames/phone_port/phone_port_game.h"
#include "game/minigames/pool/pool_game.h"
#include "game/minigames/roller/roller_game.h"
#include "game/minigames/shirt_soak/shirt_soak_game.h"
#include "game/minigames/sink/sink_game.h"
#include "game/minigames/steering_wheel/steering_wheel_game.h"
#include "game/minigames/sticker_peel/sticker_peel_game.h"
#include "game/minigames/teddy_bear/teddy_bear_game.h"
#include "game/minigames/toilet/toilet_game.h"
#include "game/minigames/tunnel_wash/tunnel_wash_game.h"
#include "game/minigames/tyre/tyre_game.h"
#include "game/minigames/vase/vase_game.h"
#include "game/minigames/window/window_game.h"

namespace app {

Managers::Catalogue MakeCatalogue() {
  // The type, its number of variants, the function that builds it, whether it offers the tool box, and its title.
  // clang-format off
  return {
      {MiniGameTypes::BlowClean, 1, BlowClean::BuildDustBlowingGame, true, "Blow the Keyboard", BlowClean::DustBlowingToolIcon},
      {MiniGameTypes::BrushingDishes, 2, MiniGame::BrushingDishes_Minigame::BrushingDishes_Scripts::BuildDishBrushingGame, true, "Brush The Dishes!", MiniGame::BrushingDishes_Minigame::BrushingDishes_Scripts::DishBrushingToolIcon},
      {MiniGameTypes::CarpetGame, 2, Minigame::CarpetGame::BuildCarpetGame, true, "Clean The Carpet", Minigame::CarpetGame::CarpetToolIcon},
      {MiniGameTypes::CheesyPuff, 1, MiniGame::CheesyPuff_Minigame::CheesyPuff_Scripts::BuildCheesePuffGame, false, "Clean The Cheese Puffs!"},
      {MiniGameTypes::CleanClassroom, 2, MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts::BuildDeskErasingGame, true, "Erase The Writings!", MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts::DeskErasingToolIcon},
      {MiniGameTypes::CollectGarbage, 2, CollectGarbage::BuildLeafSweepingGame, true, "", CollectGarbage::LeafSweepingToolIcon},
      {MiniGameTypes::CompressorCleaner, 1, MiniGame::CompressorCleaner::CompressorCleaner_Scripts::BuildCompressorGame, true, "Clean The Dust", MiniGame::CompressorCleaner::CompressorCleaner_Scripts::CompressorToolIcon},
      {MiniGameTypes::FanCleaning, 1, Minigame::FanCleaning::BuildFanGame, false, "Refresh The Air"},
      {MiniGameTypes::FitInTheDishwasher, 2, FitInTheDishwasher::BuildDishwasherGame, false, "Place The Dishes"},
      {MiniGameTypes::GlassCleaning, 1, GlassCleaning::BuildWindowGame, true, "Clean the Window", GlassCleaning::WindowToolIcon},
      {MiniGameTypes::Glimwashing, 2, MiniGame::Glimwasher_Minigame::Glimwasher_Scripts::BuildCarSeatGame, false, "Clean The Car"},
      {MiniGameTypes::HandheldCleaner, 2, MiniGame::VacuumCleaner_Minigame::VacuumCleaner_Scripts::BuildHandVacuumGame, true, "Clean The Garbages", MiniGame::VacuumCleaner_Minigame::VacuumCleaner_Scripts::HandVacuumToolIcon},
      {MiniGameTypes::KeyboardCleaning, 1, Minigame::KeyboardCleaning::BuildKeyboardSlimeGame, true, "Clean the Keyboard", Minigame::KeyboardCleaning::KeyboardSlimeToolIcon},
      {MiniGameTypes::LitterBox, 1, MiniGame::LitterBox_Minigame::LitterBox_Scripts::BuildLitterBoxGame, false, "Shake The Excess!"},
      {MiniGameTypes::MallCleaning, 1, MiniGame::MallCleaning_Minigame::MallCleaning_Scripts::BuildMallGame, true, "Clean The Mall", MiniGame::MallCleaning_Minigame::MallCleaning_Scripts::MallToolIcon},
      {MiniGameTypes::MopUp, 1, MopUp::BuildMoppingGame, false, "Mop The Floor"},
      {MiniGameTypes::PhoneCleaning, 2, Minigame::CleanPhone::BuildPhonePortGame, false, "Clean the Phone"},
      {MiniGameTypes::PoolCleaning, 1, MiniGame::PoolCleaning::PoolCleaning_Scripts::BuildPoolGame, false, "Clean The Pool!"},
      {MiniGameTypes::PumpTheSink, 1, PumpTheSink::BuildSinkGame, true, "Pump the Sink", PumpTheSink::SinkToolIcon},
      {MiniGameTypes::RefrigeratorCleaning, 2, MiniGame::RefrigeratorCleaning_Minigame::RefrigeratorCleaning_Scripts::BuildFridgeGame, false, "Clean The Refrigerator!"},
      {MiniGameTypes::RollAndClean, 2, MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts::BuildRollerGame, true, "Roll And Clean", MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts::RollerToolIcon},
      {MiniGameTypes::SteerWheelClean, 1, MiniGame::SteeringWheelClean_Minigame::SteeringWheelClean_Scripts::BuildSteeringWheelGame, true, "Polish The Steer!", MiniGame::SteeringWheelClean_Minigame::SteeringWheelClean_Scripts::SteeringWheelToolIcon},
      {MiniGameTypes::StickerPeelAndClean, 3, MiniGame::PeelAndClean::PeelAndClean_Scripts::BuildStickerPeelGame, false, "Peel Stickers & Clean The Laptop!"},
      {MiniGameTypes::TeddyBear, 1, MiniGame::TeddyBear_Minigame::TeddyBear_Scripts::BuildTeddyBearGame, true, "Clean It!", MiniGame::TeddyBear_Minigame::TeddyBear_Scripts::TeddyBearToolIcon},
      {MiniGameTypes::TirvoSpotlume, 1, MiniGame::TirvoSpotlume_MiniGame::TirvoSpotlume_Scripts::BuildShirtSoakGame, false, "Wash Your Tshirt!"},
      {MiniGameTypes::ToiletCleaning, 1, MiniGame::ToiletCleaning_MiniGame::ToiletCleaning_Scripts::BuildToiletGame, true, "Clean The Toilet!", MiniGame::ToiletCleaning_MiniGame::ToiletCleaning_Scripts::ToiletToolIcon},
      {MiniGameTypes::TunnelWashing, 1, MiniGame::TunnelWashing_Minigame::TunnelWashing_Scripts::BuildTunnelWashGame, false, "Wash Your Car!"},
      {MiniGameTypes::TyreCleaning, 3, TierCleaning::BuildTyreGame, true, "Wash the Car", TierCleaning::TyreToolIcon},
      {MiniGameTypes::VaseClean, 1, VaseClean::BuildVaseGame, false, "Clean the Vase"},
      {MiniGameTypes::WashingDishes, 2, MiniGame::WashingDishes_Minigame::WashingDishes_Scripts::BuildDishWashingGame, false, "Wash The Dishes!"},
      {MiniGameTypes::WheelOfFortune, 3, MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts::BuildWheelOfFortuneGame, false, ""},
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

std::vector<MiniGameTypes> ToolBoxGamesOf(const Managers::Catalogue& catalogue) {
  std::vector<MiniGameTypes> games;
  for (const Managers::MiniGameTemplate& game : catalogue) {
    if (game.hasToolBox) games.push_back(game.type);
  }
  return games;
}

void ConfigureFrom(const Managers::Catalogue& catalogue) {
  GameConfig::MiniGameSettings titles;
  for (const Managers::MiniGameTemplate& game : catalogue) titles[GroupName(game.type)] = game.title;
  GameConfig::SetMiniGameDescriptions(std::move(titles));
  GameConfig::Games toolBoxGroups;
  std::ranges::transform(ToolBoxGamesOf(catalogue), std::back_inserter(toolBoxGroups), GroupName);
  GameConfig::SetToolsetUsingGames(std::move(toolBoxGroups));
}

}  // namespace app
