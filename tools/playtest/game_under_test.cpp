#include "tools/playtest/game_under_test.h"

#include "app/program.h"

namespace playtest {

engine::Program GameProgram() { return app::MakeProgram(); }

std::vector<LevelIDs> RecordedLevels() {
  std::vector<LevelIDs> levels;
  for (const Managers::MiniGameTemplate& game : app::MakeCatalogue()) {
    for (int variant = 0; variant < game.variants; ++variant) levels.push_back(MakeLevelID(game.type, variant));
  }
  return levels;
}

}  // namespace playtest
