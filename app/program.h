#pragma once

#include "app/catalogue.h"
#include "engine/platform/application.h"

namespace app {

/// The whole game, for the engine to run. Tests may give it other mini-games.
engine::Program MakeProgram(Managers::Catalogue catalogue = MakeCatalogue());

}  // namespace app
