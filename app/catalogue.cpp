/*
 * Holds the table of mini-games and derives from it what other code needs: the list of levels, the
 * list of games with a tool box, and the tool box setting in GameConfig. The derived functions
 * take the table as an argument, so another catalogue gives levels and settings that match it.
 * ConfigureFrom and BuildMainScene both go through ToolBoxGamesOf, so the settings and the scene
 * start from the same games. The order of the rows carries through to both lists.
 */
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

// A new game needs its include and one row. Rows are sorted by the MiniGameTypes name and includes
// by path, so one game can stand at different places in the two: Glimwashing is built by
// BuildCarSeatGame from car_seat. Here each row with true also names an icon function, and the
// rows with false leave it out; keep the two together when a game gains or loses its tool box. The
// variant count is the number of levels the game gets, so raise it only once the game can be built
// for the extra variant.
Managers::Catalogue MakeCatalogue() {
  // The type, its number of variants, the function that builds it, whether it offers the tool box, and the function
  // that draws one of its tool icons alone.
  // clang-format off
  return {
      {MiniGameTypes::BlowClean, 1, BlowClean::BuildDustBlowingGame, true, BlowClean::DustBlowingToolIcon},
      {MiniGameTypes::BrushingDishes, 2, MiniGame::BrushingDishes_Minigame::BrushingDishes_Scripts::BuildDishBrushingGame, true, MiniGame::BrushingDishes_Minigame::BrushingDishes_Scripts::DishBrushingToolIcon},
      {MiniGameTypes::CarpetGame, 2, Minigame::CarpetGame::BuildCarpetGame, true, Minigame::CarpetGame::CarpetToolIcon},
      {MiniGameTypes::CheesyPuff, 1, MiniGame::CheesyPuff_Minigame::CheesyPuff_Scripts::BuildCheesePuffGame, false},
      {MiniGameTypes::CleanClassroom, 2, MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts::BuildDeskErasingGame, true, MiniGame::EraseDesk_MiniGame::EraseDesk_Scripts::DeskErasingToolIcon},
      {MiniGameTypes::CollectGarbage, 2, CollectGarbage::BuildLeafSweepingGame, true, CollectGarbage::LeafSweepingToolIcon},
      {MiniGameTypes::CompressorCleaner, 1, MiniGame::CompressorCleaner::CompressorCleaner_Scripts::BuildCompressorGame, true, MiniGame::CompressorCleaner::CompressorCleaner_Scripts::CompressorToolIcon},
      {MiniGameTypes::FanCleaning, 1, Minigame::FanCleaning::BuildFanGame, false},
      {MiniGameTypes::FitInTheDishwasher, 2, FitInTheDishwasher::BuildDishwasherGame, false},
      {MiniGameTypes::GlassCleaning, 1, GlassCleaning::BuildWindowGame, true, GlassCleaning::WindowToolIcon},
      {MiniGameTypes::Glimwashing, 2, MiniGame::Glimwasher_Minigame::Glimwasher_Scripts::BuildCarSeatGame, false},
      {MiniGameTypes::HandheldCleaner, 2, MiniGame::VacuumCleaner_Minigame::VacuumCleaner_Scripts::BuildHandVacuumGame, true, MiniGame::VacuumCleaner_Minigame::VacuumCleaner_Scripts::HandVacuumToolIcon},
      {MiniGameTypes::KeyboardCleaning, 1, Minigame::KeyboardCleaning::BuildKeyboardSlimeGame, true, Minigame::KeyboardCleaning::KeyboardSlimeToolIcon},
      {MiniGameTypes::LitterBox, 1, MiniGame::LitterBox_Minigame::LitterBox_Scripts::BuildLitterBoxGame, false},
      {MiniGameTypes::MallCleaning, 1, MiniGame::MallCleaning_Minigame::MallCleaning_Scripts::BuildMallGame, true, MiniGame::MallCleaning_Minigame::MallCleaning_Scripts::MallToolIcon},
      {MiniGameTypes::MopUp, 1, MopUp::BuildMoppingGame, false},
      {MiniGameTypes::PhoneCleaning, 2, Minigame::CleanPhone::BuildPhonePortGame, false},
      {MiniGameTypes::PoolCleaning, 1, MiniGame::PoolCleaning::PoolCleaning_Scripts::BuildPoolGame, false},
      {MiniGameTypes::PumpTheSink, 1, PumpTheSink::BuildSinkGame, true, PumpTheSink::SinkToolIcon},
      {MiniGameTypes::RefrigeratorCleaning, 2, MiniGame::RefrigeratorCleaning_Minigame::RefrigeratorCleaning_Scripts::BuildFridgeGame, false},
      {MiniGameTypes::RollAndClean, 2, MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts::BuildRollerGame, true, MiniGame::RollAndClean_MiniGame::RollAndClean_Scripts::RollerToolIcon},
      {MiniGameTypes::SteerWheelClean, 1, MiniGame::SteeringWheelClean_Minigame::SteeringWheelClean_Scripts::BuildSteeringWheelGame, true, MiniGame::SteeringWheelClean_Minigame::SteeringWheelClean_Scripts::SteeringWheelToolIcon},
      {MiniGameTypes::StickerPeelAndClean, 3, MiniGame::PeelAndClean::PeelAndClean_Scripts::BuildStickerPeelGame, false},
      {MiniGameTypes::TeddyBear, 1, MiniGame::TeddyBear_Minigame::TeddyBear_Scripts::BuildTeddyBearGame, true, MiniGame::TeddyBear_Minigame::TeddyBear_Scripts::TeddyBearToolIcon},
      {MiniGameTypes::TirvoSpotlume, 1, MiniGame::TirvoSpotlume_MiniGame::TirvoSpotlume_Scripts::BuildShirtSoakGame, false},
      {MiniGameTypes::ToiletCleaning, 1, MiniGame::ToiletCleaning_MiniGame::ToiletCleaning_Scripts::BuildToiletGame, true, MiniGame::ToiletCleaning_MiniGame::ToiletCleaning_Scripts::ToiletToolIcon},
      {MiniGameTypes::TunnelWashing, 1, MiniGame::TunnelWashing_Minigame::TunnelWashing_Scripts::BuildTunnelWashGame, false},
      {MiniGameTypes::TyreCleaning, 3, TierCleaning::BuildTyreGame, true, TierCleaning::TyreToolIcon},
      {MiniGameTypes::VaseClean, 1, VaseClean::BuildVaseGame, false},
      {MiniGameTypes::WashingDishes, 2, MiniGame::WashingDishes_Minigame::WashingDishes_Scripts::BuildDishWashingGame, false},
      {MiniGameTypes::WheelOfFortune, 3, MiniGame::WheelOfFortune_Minigame::WheelOfFortune_Scripts::BuildWheelOfFortuneGame, false},
  };
  // clang-format on
}

// Walks the rows in order and numbers each game's variants from 0. MakeCatalogue's first rows give
// BlowClean 0, BrushingDishes 0, BrushingDishes 1, CarpetGame 0 and so on. The place of a level in
// the list thus depends on the rows before it: one more variant of BlowClean would move
// BrushingDishes 0 from index 1 to 2.
std::vector<LevelIDs> LevelsOf(const Managers::Catalogue& catalogue) {
  std::vector<LevelIDs> levels;
  for (const Managers::MiniGameTemplate& game : catalogue) {
    // A row with 0 variants adds no level, though it can still appear in ToolBoxGamesOf.
    for (int variant = 0; variant < game.variants; ++variant) levels.push_back(MakeLevelID(game.type, variant));
  }
  return levels;
}

// Goes by the hasToolBox flag alone and gives a game once per row, however many variants it has:
// BrushingDishes has two levels but one entry here. An empty catalogue gives an empty list.
std::vector<MiniGameTypes> ToolBoxGamesOf(const Managers::Catalogue& catalogue) {
  std::vector<MiniGameTypes> games;
  for (const Managers::MiniGameTemplate& game : catalogue) {
    if (game.hasToolBox) games.push_back(game.type);
  }
  return games;
}

// MakeProgram calls this before the engine gets the start-up hooks, so the value is in place when
// they run. The games are passed on as group names, not as types, in the order of the rows. With
// no tool box games it sets an empty list.
void ConfigureFrom(const Managers::Catalogue& catalogue) {
  GameConfig::Games toolBoxGroups;
  // The temporary list lives until the end of this statement, long enough for transform to read it
  // through; back_inserter grows the empty result.
  std::ranges::transform(ToolBoxGamesOf(catalogue), std::back_inserter(toolBoxGroups), GroupName);
  GameConfig::SetToolsetUsingGames(std::move(toolBoxGroups));
}

}  // namespace app
