#include "tools/playtest/game_under_test.h"

#include "app/catalogue.h"
#include "app/program.h"

namespace playtest {

engine::Program GameProgram() { return app::MakeProgram(); }

std::vector<LevelIDs> RecordedLevels() { return app::LevelsOf(app::MakeCatalogue()); }

}  // namespace playtest
