// A game in the catalogue is played only where "LevelOrder" names its levels: a new game must join the shipped orders
// too, or the shipped game never reaches it.
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/enum_names.h"
#include "engine/platform/folders.h"
#include "game/core/config/game_config.h"
#include "tests/support/engine_test.h"
#include "tools/playtest/game_under_test.h"

namespace playtest {
namespace {

using namespace engine;

/// The built-in order, which stands in for a remote one that does not arrive, has no level of these.
constexpr MiniGameTypes kNotInTheBuiltInOrder[] = {MiniGameTypes::Glimwashing, MiniGameTypes::TeddyBear,
                                                   MiniGameTypes::WheelOfFortune};

using ShippedLevelOrder = testing_support::EngineTest;

TEST_F(ShippedLevelOrder, TheRemoteOrderPlaysEveryLevelOfTheCatalogue) {
  const auto remote = nlohmann::json::parse(std::ifstream(FindResourcesFolder() / "remote-config.json"));
  GameConfig::LevelOrderParser(remote.at("LevelOrder").get<std::string>());
  ASSERT_THAT(TakeLogged(LogType::Error), testing::IsEmpty());
  const std::vector<LevelIDs> order = GameConfig::LevelOrder();
  for (const LevelIDs level : RecordedLevels()) {
    EXPECT_THAT(order, testing::Contains(level))
        << LevelName(level) << " is in the catalogue, but the \"LevelOrder\" of resources/remote-config.json never "
        << "plays it";
  }
}

TEST_F(ShippedLevelOrder, TheBuiltInOrderPlaysEveryGameOfTheCatalogue) {
  const std::vector<LevelIDs> order = GameConfig::BuiltInLevelOrder();
  for (const MiniGameTypes game : RecordedGames()) {
    const bool isPlayed = std::ranges::count(order, game, TypeOf) > 0;
    EXPECT_EQ(isPlayed, std::ranges::count(kNotInTheBuiltInOrder, game) == 0)
        << EnumName(game)
        << (isPlayed ? " is played by the built-in level order in GameConfig: take it off kNotInTheBuiltInOrder"
                     : " is in the catalogue, but the built-in level order in GameConfig never plays it");
  }
}

}  // namespace
}  // namespace playtest
