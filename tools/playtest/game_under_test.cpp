/*
 * Links the commands to the application, taking the program from it and building a fresh catalogue
 * for each list of levels or games.
 */
#include "tools/playtest/game_under_test.h"

#include "app/catalogue.h"
#include "app/program.h"

namespace playtest {

engine::Program GameProgram() { return app::MakeProgram(); }

std::vector<LevelIDs> RecordedLevels() { return app::LevelsOf(app::MakeCatalogue()); }

std::vector<MiniGameTypes> RecordedGames() {
  std::vector<MiniGameTypes> games;
  std::ranges::transform(app::MakeCatalogue(), std::back_inserter(games), &Managers::MiniGameTemplate::type);
  return games;
}

}  // namespace playtest
